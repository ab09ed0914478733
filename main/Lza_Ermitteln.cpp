// The run: start, the evaluation-kind switches, and the two modes.
//
// The run opens its message log, connects, takes its five arguments (cut to
// 12, 5, 12, 5 and 8 characters), loads the switches and then works in one
// of two modes: range mode evaluates every order operation of the (order,
// operation) range, each once per work place with booking messages for it;
// marker mode evaluates the object of every "LZA" marker and deletes the
// object's marker afterwards. Both read the parameter row of kind 3 first and
// write it back at the end. No failure stops a mode but the loss of the
// database session, after which nothing can succeed: the mode ends after the
// object that met it, the loss logged once, the markers left for the next
// run. Failures go to the log, and the run always ends with 0. Runs of one
// installation take turns: a run holds an exclusive lock on the folder of the
// configuration file from the argument check to the end of its mode, and a
// second run waits for it.
#include "main/Lza_Ermitteln.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "base/Cfg.h"
#include "base/Datum.h"
#include "base/Msg.h"
#include "db/DbDb.h"
#include "db/DbMel/Err.h"
#include "db/DbMel/Mel.h"
#include "db/DbMel/Mrk.h"
#include "db/Dbstd/App.h"
#include "db/Dbstd/Nzp.h"
#include "evaluation/Lza_Melden.h"
#include "evaluation/Lza_Objekt.h"
#include "evaluation/Nza_Dauer.h"
#include "evaluation/Nzm.h"
#include "sql/Dateisperre.h"
#include "sql/Text.h"

namespace {

// The command-line values, set once at start.
char g_AuftragVon[13];
char g_ArbeitsgangVon[6];
char g_AuftragBis[13];
char g_ArbeitsgangBis[6];
char g_Fuenfter[9];  // required, but nothing depends on it

// Range mode considers booking messages dated on or after this day.
char g_Datumsgrenze[9];

constexpr int32_t kStatusAusgelassen = 10;  // operations in this status are left out

// A job record: cleared, stamped with the current local date and time.
MelSatz auftrag()
{
    MelSatz job{};
    char datum[15], zeit[7];
    Get_DatumZeit(datum, zeit, 3);
    Text_Setzen(job.KeyDat, datum);
    Text_Setzen(job.KeyUhr, zeit);
    return job;
}

// Runs of one installation take turns, as they always did; the turn of each
// order operation (Lza_M_A_Ermitteln) keeps the evaluations of runs of other
// installations apart. The turn is an exclusive flock on the folder of the
// configuration file, which every run of an installation reads: not on the
// file itself, which lza-config replaces by renaming a new one into place,
// so that a run started after the change would lock the new file while the
// running one holds the old. The system drops the lock when the process
// ends, however it ends. A run that cannot open the folder goes on without
// it. Returns the descriptor or -1.
int laufSperren()
{
    std::string ordner = std::filesystem::path(CFG_DATEI).parent_path().string();
    int fd = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (sql::Datei_Sperren(fd, sql::kOhneGrenze, 0) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void laufFreigeben(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

// A cursor loop ends at 1403; a failed read ends it too early, and the mode
// loses every object behind it.
void cursorEnde(const char* funktion, int32_t st)
{
    if (st < 0)
        Lza_Melden(funktion, kCursorRead, st);
}

void parameterZurueck(NzpSatz& p)
{
    if (Db_VerbindungVerloren())
        return;  // nothing more can be written
    p.NzpAan = 0;
    p.NzpVfh = 0;
    p.NzpNfh = 0;
    Nzm_ParameterSchreiben(p);
}

}  // namespace

int32_t Lza_Ermitteln(int argc, const char* const* argv)
{
    Msg_Init(7, "./Msg/Morquelin.Txt");
    int32_t st = dbConnect();
    if (st != 0) {
        Lza_Melden("dbConnect", "Fehlerhafter Connect mit der DB ", st);
        return 0;
    }
    return Lza_Verarbeiten(argc, argv);
}

int32_t Lza_Verarbeiten(int argc, const char* const* argv)
{
    if (argc != 6) {
        Lza_Melden("Lza_Ermitteln", "Anzahl Parameter <> 6", argc);
        return 0;
    }
    Text_Setzen(g_AuftragVon, argv[1]);
    Text_Setzen(g_ArbeitsgangVon, argv[2]);
    Text_Setzen(g_AuftragBis, argv[3]);
    Text_Setzen(g_ArbeitsgangBis, argv[4]);
    Text_Setzen(g_Fuenfter, argv[5]);
    Text_Setzen(g_Datumsgrenze, "19800101");
    int sperre = laufSperren();
    // Every evaluation depends on the switches: without them the run would
    // write records of the wrong kinds and leave others stale.
    if (Nzm_ArtenLesen() == 0) {
        if (std::strcmp(g_AuftragVon, "000000000000") == 0 && std::strcmp(g_AuftragBis, "000000000000") == 0)
            Lza_MerkerErmitteln();
        else
            Lza_BereichErmitteln();
    }
    laufFreigeben(sperre);
    return 0;
}

int32_t Nzm_ArtenLesen()
{
    std::memset(Nzm_ArtAktiv, 0, sizeof Nzm_ArtAktiv);
    std::memset(Nzm_ArtMrk, 0, sizeof Nzm_ArtMrk);
    for (int32_t art : {1, 2, 3, 4, 7, 5, 9}) {
        NzpSatz p{};
        p.NzpAkz = art;
        int32_t st = Nzp_PKeyReadk(p);
        if (st < 0) {
            // Not knowing a switch is not the same as its being off.
            Lza_Melden("Nzm_ArtenLesen", "Nzp_PKeyReadk", st);
            return st;
        }
        if (st != 0)
            continue;  // no row valid today: the kind counts as switched off
        for (int i = 0; i < 7; ++i) {
            if (kNzmArten[i] == art) {
                Nzm_ArtAktiv[i] = p.NzpAak == 1 ? 1 : 0;
                Nzm_ArtMrk[i] = p.NzpMrk == 1 ? 1 : 0;
            }
        }
    }
    return 0;
}

void Lza_BereichErmitteln()
{
    NzpSatz p;
    Nzm_ParameterLesen(p);
    int32_t st = App_VonBisSts_Open(g_AuftragVon, g_ArbeitsgangVon, g_AuftragBis,
                                    g_ArbeitsgangBis, kStatusAusgelassen);
    if (st == 0) {
        AppSatz app;
        while (!Db_VerbindungVerloren() && (st = App_VonBisSts_Read(app)) == 0)
            Lza_AfoErmitteln(app);
        cursorEnde("App_VonBisSts_Read", st);
        App_VonBisSts_Close();
    } else {
        Lza_Melden("App_VonBisSts_Open", kCursorOpen, st);
    }
    parameterZurueck(p);
}

int32_t Lza_AfoErmitteln(AppSatz app)
{
    MelSatz job = auftrag();
    Text_Setzen(job.KeyApk, app.AppApk);
    Text_Setzen(job.KeyApp, app.AppApp);
    Err_LZADel(app.AppApk, app.AppApp);
    int32_t st = Mel_AplLst_MA_Open(app.AppApk, app.AppApp, g_Datumsgrenze);
    if (st != 0) {
        Lza_Melden("Mel_AplLst_MA_Open", kCursorOpen, st);
        return st;
    }
    // One job record for every work place of the operation: only KeyApl changes.
    while (!Db_VerbindungVerloren() && (st = Mel_AplLst_MA_Read(job.KeyApl)) == 0)
        Lza_M_A_Ermitteln(job);
    cursorEnde("Mel_AplLst_MA_Read", st);
    return Mel_AplLst_MA_Close();
}

void Lza_MerkerErmitteln()
{
    NzpSatz p;
    Nzm_ParameterLesen(p);
    MrkSatz m{};
    Text_Setzen(m.MrkKng, "LZA");
    int32_t st = Mrk_Kng_Open(m.MrkKng);
    if (st == 0) {
        while (!Db_VerbindungVerloren() && (st = Mrk_Kng_Read(m)) == 0) {
            MelSatz job = auftrag();
            Text_Setzen(job.KeyApk, m.MrkApk);
            Text_Setzen(job.KeyApp, m.MrkApp);
            Text_Setzen(job.KeyApl, m.MrkApl);
            // The marker goes only when its object was evaluated without a
            // failure; otherwise the next marker run evaluates it again.
            Db_FehlerBeobachten();
            Lza_M_A_Ermitteln(job);
            int32_t fehler = Db_ErsterFehler();
            if (fehler == 0)
                Get_MerkLoeschen(job);
            else
                Lza_Melden("Lza_MerkerErmitteln", "Merker bleibt stehen", fehler);
        }
        cursorEnde("Mrk_Kng_Read", st);
        Mrk_Kng_Close();
    } else {
        Lza_Melden("Mrk_Kng_Open", kCursorOpen, st);
    }
    parameterZurueck(p);
}

void Get_MerkLoeschen(MelSatz job)
{
    MrkSatz k{};
    Text_Setzen(k.MrkKng, "LZA");
    Text_Setzen(k.MrkApl, job.KeyApl);
    Text_Setzen(k.MrkApk, job.KeyApk);
    Text_Setzen(k.MrkApp, job.KeyApp);
    Text_Setzen(k.MrkPnr, "00000000");
    k.MrkBnr = 0;
    // Only the object's marker of person "00000000" and number 0 goes; one
    // with another person or number comes again in the next run.
    if (Mrk_PKeyReadk(k) != 0)
        return;
    int32_t st = Mrk_PKeyDel(k);
    if (st != 0)
        Lza_Melden("Get_MerkLoeschen", "Mrk_PKeyDel", st);
}

void Nzm_ParameterLesen(NzpSatz& parameter)
{
    NzpSatz p{};
    p.NzpAkz = 3;
    int32_t st = Nzp_PKeyReadk(p);
    parameter = p;
    if (st != 0)
        Lza_Melden("Nzm_Parameter", "Nzp_PKeyReadk", st);
}

void Nzm_ParameterSchreiben(NzpSatz parameter)
{
    Text_Setzen(parameter.NzpAus, kProgramm);
    int32_t st = Nzp_PKeyUpd(parameter);
    if (st != 0)
        Lza_Melden("Nzm_Parameter", "Nzp_PKeyUpd", st);
}

void Fehler_AuftragAfo(MelSatz job)
{
    ErrSatz e{};
    Text_Setzen(e.ErrBer, "BDE");
    Text_Setzen(e.ErrFun, "LZA");
    std::snprintf(e.ErrEdt, sizeof e.ErrEdt, "%8s%6s", job.KeyDat, job.KeyUhr);
    Text_Setzen(e.ErrApk, job.KeyApk);
    Text_Setzen(e.ErrApp, job.KeyApp);
    Text_Setzen(e.ErrApl, job.KeyApl);
    e.ErrFnr = 7011;
    int32_t st = Err_PKeyIns(e);
    if (st != 0)
        Lza_Melden("Fehler_AuftragAfo", "Err_PKeyIns", st);
}
