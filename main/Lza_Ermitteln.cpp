// The run: start, the evaluation-kind switches, and the two modes.
//
// The run opens its message log, connects, takes its five arguments (cut to
// 12, 5, 12, 5 and 8 characters), loads the switches and then works in one
// of two modes: range mode evaluates every order operation of the (order,
// operation) range, each once per work place with booking messages for it
// and once per work place that lost its messages but still holds records of
// earlier runs, so that a rerun after a correction of the bookings leaves
// what today's bookings give (an operation left with no such work place has
// its total rebuilt when a failed run left one); marker mode evaluates the
// object of every "LZA" marker, clears the operation's work places that lost
// their messages as range mode does, and deletes the object's marker
// afterwards. A range given backwards is refused as a wrong argument count
// is. Both read the parameter row of kind 3 first and write it back at the
// end. No failure stops a mode but the end of the database session (lost;
// shut out by another program's lock on a whole table, on SQLite the file;
// or its disk full), after which nothing can succeed: the mode ends after
// the object that met it, the end logged once (by the run itself where the
// step that met it logs nothing), the markers left for the next run.
// Failures go to the log, and the run always ends with 0. Runs of one
// installation take turns: a run holds an exclusive lock on the folder of
// the configuration file from the argument check to the end of its mode, and
// a second run waits for it.
#include "main/Lza_Ermitteln.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Cfg.h"
#include "base/Datum.h"
#include "base/Msg.h"
#include "db/DbDb.h"
#include "db/DbMel/Err.h"
#include "db/DbMel/Mel.h"
#include "db/DbMel/Mrk.h"
#include "db/DbMel/Nza.h"
#include "db/Dbstd/App.h"
#include "db/Dbstd/Nzp.h"
#include "evaluation/Lza_Melden.h"
#include "evaluation/Lza_Objekt.h"
#include "evaluation/Nza_Dauer.h"
#include "evaluation/Nzm.h"
#include "sql/Dateisperre.h"
#include "sql/Status.h"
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

// The evaluation kind of the run's own parameter row, read at the start of a
// mode and written back at its end.
constexpr int32_t kNzpLauf = 3;

// The kinds of log records the run writes: failures, with data and empty
// lines when a request asks for them; warnings and CMSG records are not.
constexpr int32_t kLogMaske = DMSG | SMSG | FMSG;

// A job record: cleared, stamped with the current local date and time.
MelSatz auftrag()
{
    MelSatz job{};
    char datum[15], zeit[7];
    Get_DatumZeit(datum, zeit, kDzJahrMonatTagUndZeit);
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

// Whether (order from, operation from) comes after (order to, operation to),
// compared as range mode compares them: as texts, the order first.
bool bereichVerkehrt()
{
    int auftrag = std::strcmp(g_AuftragVon, g_AuftragBis);
    return auftrag > 0 || (auftrag == 0 && std::strcmp(g_ArbeitsgangVon, g_ArbeitsgangBis) > 0);
}

// Evaluates the job's order operation once per work place with booking
// messages for it since the date bound, each name added to `apls`; with
// auswerten false the names are only collected. Returns 0 or the negative
// status of the list's step that failed (logged).
int32_t mitMeldungen(MelSatz& job, std::vector<std::string>& apls, bool auswerten)
{
    int32_t st = Mel_AplLst_MA_Open(job.KeyApk, job.KeyApp, g_Datumsgrenze);
    if (st != 0)
        return Lza_LeseFehler("Mel_AplLst_MA_Open", kCursorOpen, st);
    // One job record for every work place of the operation: only KeyApl changes.
    while (!Db_SitzungAmEnde() && (st = Mel_AplLst_MA_Read(job.KeyApl)) == 0) {
        apls.emplace_back(job.KeyApl);
        if (auswerten)
            Lza_M_A_Ermitteln(job);
    }
    cursorEnde("Mel_AplLst_MA_Read", st);
    int32_t ende = Mel_AplLst_MA_Close();
    return st < 0 ? st : ende;
}

// A work place whose messages went (moved to another work place by a
// correction, or deleted) still holds what earlier runs wrote for it. Its
// evaluation finds no message: it removes those records and rebuilds the
// operation's total from the work places that remain. Evaluates every work
// place of the job's operation with such records that is not in `apls`,
// adding its name. Returns 0 or the negative status of the list's step that
// failed (logged).
int32_t ohneMeldungen(MelSatz& job, std::vector<std::string>& apls)
{
    int32_t st = Nza_AplLst_Open(job.KeyApk, job.KeyApp, kProgramm, Nzm_Art5Aktiv());
    if (st != 0)
        return Lza_LeseFehler("Nza_AplLst_Open", kCursorOpen, st);
    while (!Db_SitzungAmEnde() && (st = Nza_AplLst_Read(job.KeyApl)) == 0) {
        if (std::find(apls.begin(), apls.end(), job.KeyApl) == apls.end()) {
            apls.emplace_back(job.KeyApl);
            Lza_M_A_Ermitteln(job);
        }
    }
    cursorEnde("Nza_AplLst_Read", st);
    int32_t ende = Nza_AplLst_Close();
    return st < 0 ? st : ende;
}

void parameterZurueck(NzpSatz& p)
{
    if (Db_SitzungAmEnde())
        return;  // nothing more can be written
    p.NzpAan = 0;
    p.NzpVfh = 0;
    p.NzpNfh = 0;
    Nzm_ParameterSchreiben(p);
}

}  // namespace

int32_t Lza_Ermitteln(int argc, const char* const* argv)
{
    Msg_Init(kLogMaske, "./Msg/Morquelin.Txt");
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
    bool merker = std::strcmp(g_AuftragVon, "000000000000") == 0 &&
                  std::strcmp(g_AuftragBis, "000000000000") == 0;
    if (!merker && bereichVerkehrt()) {
        // A range whose first operation lies behind its last selects nothing:
        // a mistake of the caller, which must not pass for a run that had
        // nothing to do.
        Lza_Melden("Lza_Ermitteln", "Bereich Von > Bis", 0);
        return 0;
    }
    int sperre = laufSperren();
    // Without the switch of kind 5 the run would rewrite every object without
    // its interruption records, or leave them stale.
    if (Nzm_ArtenLesen() == 0) {
        if (merker)
            Lza_MerkerErmitteln();
        else
            Lza_BereichErmitteln();
    }
    Lza_EndeMelden("Lza_Ermitteln");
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
        if (st < 0 && art == kNzmArten[kNzmPosArt5]) {
            // Kind 5 decides whether interruption records are written: not
            // knowing it is not the same as its being off. The other kinds
            // decide nothing, so their rows cannot stop the run.
            Lza_Melden("Nzm_ArtenLesen", "Nzp_PKeyReadk", st);
            return st;
        }
        if (st != 0)
            continue;  // no row valid today, or none that can be read: switched off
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
        while (!Db_SitzungAmEnde() && (st = App_VonBisSts_Read(app)) == 0)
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
    // The rows that stay are deleted by the next run: their failure is not
    // looked at, unless it ended the session's work, which it then tells, or
    // met a lock of another session on the operation's rows held past the
    // bound, which is told as every such wait is.
    int32_t del = Err_LZADel(app.AppApk, app.AppApp);
    if (del < 0 && Db_SitzungAmEnde()) {
        Lza_Melden("Lza_AfoErmitteln", "Err_LZADel", del);
        return del;
    }
    if (del == sql::kZeitueberschreitung)
        Lza_Melden("Lza_AfoErmitteln", "Err_LZADel", del);

    std::vector<std::string> apls;
    int32_t st = mitMeldungen(job, apls, true);
    if (st < 0 || Db_SitzungAmEnde())
        return st < 0 ? st : Db_EndeStatus();
    st = ohneMeldungen(job, apls);
    // Neither messages nor records at any work place: a total of the
    // operation may still be left by a run that failed.
    if (st == 0 && apls.empty() && !Db_SitzungAmEnde())
        Nza_M_A_LaufzeitGesamtErneuern(job);
    return st < 0 ? st : Db_EndeStatus();
}

void Lza_MerkerErmitteln()
{
    NzpSatz p;
    Nzm_ParameterLesen(p);
    MrkSatz m{};
    Text_Setzen(m.MrkKng, "LZA");
    int32_t st = Mrk_Kng_Open(m.MrkKng);
    if (st == 0) {
        while (!Db_SitzungAmEnde() && (st = Mrk_Kng_Read(m)) == 0) {
            MelSatz job = auftrag();
            Text_Setzen(job.KeyApk, m.MrkApk);
            Text_Setzen(job.KeyApp, m.MrkApp);
            Text_Setzen(job.KeyApl, m.MrkApl);
            // The marker goes only when its object was evaluated without a
            // failure; otherwise the next marker run evaluates it again.
            Db_FehlerBeobachten();
            Lza_M_A_Ermitteln(job);
            // The operation's other work places whose messages went are
            // cleared as range mode clears them, so that its total is what
            // today's bookings give. After a failure the marker stays, and
            // the next run does both again.
            std::vector<std::string> apls{job.KeyApl};
            if (Db_ErsterFehler() == 0 && mitMeldungen(job, apls, false) == 0 && !Db_SitzungAmEnde())
                ohneMeldungen(job, apls);
            Text_Setzen(job.KeyApl, m.MrkApl);
            int32_t fehler = Db_ErsterFehler();
            // After the end of the session the run's end record tells it.
            if (fehler == 0)
                Get_MerkLoeschen(job);
            else if (!Db_SitzungAmEnde())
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
    p.NzpAkz = kNzpLauf;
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
