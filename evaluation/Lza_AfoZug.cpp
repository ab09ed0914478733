/*
 * Runs one evaluation step while its order operation's turn is held, then releases the turn.
 */
#include "evaluation/Lza_AfoZug.h"

#include "db/DbDb.h"
#include "evaluation/Lza_Melden.h"

void Lza_AfoZug(MelSatz job, const char* funktion, void (*arbeit)(MelSatz job))
{
    // The turn is keyed by order and operation alone, so all work places of the operation share
    // it.
    int32_t st = Db_AfoSperren(job.KeyApk, job.KeyApp);
    if (st != 0) {
        Lza_Melden(funktion, "Db_AfoSperren", st);
        return;
    }
    arbeit(job);
    Db_AfoFreigeben(job.KeyApk, job.KeyApp);
}
