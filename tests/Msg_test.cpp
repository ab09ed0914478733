// Tests of the message log: record bytes, kind mask, rotation, rotation
// names, waiting for another writer, cut texts, and the records that the log
// cannot take, which go to standard error (a missing folder, a link, a failed
// rename, a write that fails part-way, standard error itself failing).
//
// The clock is fixed at 2024-03-05 07:08:09 UTC with TZ=UTC, so every record
// carries "05.03.24" and "07:08:09". Other writers are child processes that
// hold the log's lock.

#include "base/Msg.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Uhr.h"
#include "support/TestAuswertung.h"

namespace {

namespace fs = std::filesystem;

constexpr std::time_t kJetzt = 1709622489;  // 2024-03-05 07:08:09 UTC

std::string Lesen(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void Schreiben(const std::string& pfad, const std::string& inhalt)
{
    std::ofstream f(pfad, std::ios::binary);
    f << inhalt;
}

// The bytes of one record at the fixed clock, without data block or trailer.
std::string Satz(const std::string& art, const std::string& message, const std::string& funktion,
                 const std::string& code)
{
    return TestLog_Satz("05.03.24", "07:08:09", art, message, funktion, code);
}

std::string FSatz(int32_t code)
{
    return Satz("FMSG ", "Nza_PKeyIns", "Lza_Schreiben", std::to_string(code));
}

void FMelden(int32_t code)
{
    Msg_Melden(code, "Lza_Schreiben", "Nza_PKeyIns", FMSG);
}

// The line before records on standard error when the log `name` cannot be
// written for errno e.
std::string Grund(const std::string& name, int e)
{
    return "lza: cannot write the message log " + name + " (" + std::strerror(e) + "); the record follows\n";
}

// Catches what the process writes to standard error from its making to Text().
class StandardfehlerFang {
public:
    explicit StandardfehlerFang(const std::string& datei) : datei_(datei)
    {
        std::fflush(stderr);
        alt_ = ::dup(STDERR_FILENO);
        int fd = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (alt_ >= 0 && fd >= 0) ::dup2(fd, STDERR_FILENO);
        if (fd >= 0) ::close(fd);
    }
    ~StandardfehlerFang() { Zurueck(); }

    std::string Text()
    {
        Zurueck();
        return Lesen(datei_);
    }

private:
    void Zurueck()
    {
        if (alt_ < 0) return;
        ::dup2(alt_, STDERR_FILENO);
        ::close(alt_);
        alt_ = -1;
    }

    std::string datei_;
    int alt_ = -1;
};

// A child process that takes the log's lock, tells the parent, holds the lock
// for haltMs, then appends "anhang" (if any) and moves the file to
// "verschieben" (if any) before it lets go.
struct FremderSchreiber {
    pid_t Pid = -1;

    void Starten(const std::string& pfad, int haltMs, const char* anhang = nullptr,
                 const char* verschieben = nullptr)
    {
        int rohr[2];
        ASSERT_EQ(::pipe(rohr), 0);
        Pid = ::fork();
        ASSERT_GE(Pid, 0);
        if (Pid == 0) {
            ::close(rohr[0]);
            int fd = ::open(pfad.c_str(), O_RDWR | O_CREAT | O_APPEND, 0644);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
            char c = 'x';
            if (::write(rohr[1], &c, 1) != 1) ::_exit(1);
            ::usleep(static_cast<useconds_t>(haltMs) * 1000);
            if (anhang != nullptr &&
                ::write(fd, anhang, std::strlen(anhang)) != static_cast<ssize_t>(std::strlen(anhang)))
                ::_exit(1);
            if (verschieben != nullptr && ::rename(pfad.c_str(), verschieben) != 0) ::_exit(1);
            ::_exit(0);
        }
        ::close(rohr[1]);
        char c = 0;
        ASSERT_EQ(::read(rohr[0], &c, 1), 1) << "child did not get the lock";
        ::close(rohr[0]);
    }

    void Beenden()
    {
        if (Pid <= 0) return;
        int status = 0;
        ASSERT_EQ(::waitpid(Pid, &status, 0), Pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        Pid = -1;
    }
};

long MsSeit(std::chrono::steady_clock::time_point beginn)
{
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - beginn)
                                 .count());
}

class MsgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        char vorlage[] = "/tmp/msg_test_XXXXXX";
        ASSERT_NE(::mkdtemp(vorlage), nullptr);
        ordner_ = vorlage;
        log_ = ordner_ + "/msg.dat";
        alt_ = ordner_ + "/msg.old";
        Msg_TestZuruecksetzen();
        Uhr_Festlegen(kJetzt);
    }

    void TearDown() override
    {
        Msg_TestZuruecksetzen();
        Uhr_Frei();
        std::error_code fehler;
        fs::remove_all(ordner_, fehler);
    }

    std::string ordner_;
    std::string log_;
    std::string alt_;
};

TEST_F(MsgTest, RecordIsByteExact)
{
    Msg_Init(7, log_.c_str());
    MsgSatz satz;
    satz.Funktion = "Lza_Ermitteln()";
    satz.Message = "Nzp_PKeyReadk";
    satz.MsgArt = FMSG;
    satz.ErrorCode = -1;
    Msg_Schreiben(&satz);
    Msg_Melden(1403, "Nza_Summe(SA_E)", "Nza_PKeyIns", FMSG);

    const std::string erwartet =
        "\xFE\r\n"
        "System-Date: 05.03.24\r\n"
        "System-Time: 07:08:09\r\n"
        "MsgArt_____: FMSG \r\n"
        "Message____: Nzp_PKeyReadk\r\n"
        "Funktion___: Lza_Ermitteln()\r\n"
        "ErrorCode__: -1\r\n"
        "\xFE\r\n"
        "System-Date: 05.03.24\r\n"
        "System-Time: 07:08:09\r\n"
        "MsgArt_____: FMSG \r\n"
        "Message____: Nza_PKeyIns\r\n"
        "Funktion___: Nza_Summe(SA_E)\r\n"
        "ErrorCode__: 1403\r\n";
    EXPECT_EQ(Lesen(log_), erwartet);
}

TEST_F(MsgTest, DateAndTimeFollowTheClock)
{
    Msg_Init(7, log_.c_str());
    Uhr_Festlegen(kJetzt + 86400 * 300 + 3600 * 15 + 61);  // 2024-12-30 22:09:10
    FMelden(0);
    const std::string inhalt = Lesen(log_);
    EXPECT_NE(inhalt.find("System-Date: 30.12.24\r\nSystem-Time: 22:09:10\r\n"), std::string::npos)
        << inhalt;
}

TEST_F(MsgTest, KindMask)
{
    struct Fall {
        int32_t Maske;
        int32_t Art;
        std::string Erwartet;  // whole file; empty: nothing written
    };
    const std::string daten = "\r\n";            // DMSG passes: empty block, CR LF
    const std::string leerzeilen = "\r\n\r\n";   // SMSG passes
    const Fall faelle[] = {
        {7, FMSG, Satz("FMSG ", "M", "F", "5")},
        {7, WMSG, ""},
        {7, CMSG, ""},
        {7, 0, ""},
        {7, FMSG | WMSG, Satz("FMSG WMSG ", "M", "F", "5")},
        {7, WMSG | CMSG | FMSG, Satz("FMSG WMSG CMSG ", "M", "F", "5")},
        {31, 31, Satz("DMSG SMSG FMSG WMSG CMSG ", "M", "F", "5") + daten + leerzeilen},
        {8, WMSG, Satz("WMSG ", "M", "F", "5")},
        {4, DMSG | SMSG | FMSG, Satz("DMSG SMSG FMSG ", "M", "F", "5")},
        {0, FMSG, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE("mask " + std::to_string(f.Maske) + " kind " + std::to_string(f.Art));
        fs::remove(log_);
        Msg_Init(f.Maske, log_.c_str());
        Msg_Melden(5, "F", "M", f.Art);
        if (f.Erwartet.empty()) {
            EXPECT_FALSE(fs::exists(log_));
        } else {
            EXPECT_EQ(Lesen(log_), f.Erwartet);
        }
    }
}

TEST_F(MsgTest, DataBlockAndTrailerFollowOnlyWhenTheirKindPasses)
{
    const char daten[] = {'A', 'B', '\0', '\xFE', 'C'};
    Msg_Init(7, log_.c_str());

    MsgSatz satz;
    satz.Funktion = "F";
    satz.Message = "M";
    satz.ErrorCode = 2;
    satz.Daten = daten;
    satz.DatenLaenge = sizeof daten;

    satz.MsgArt = DMSG | SMSG | FMSG;
    Msg_Schreiben(&satz);
    satz.MsgArt = FMSG;  // data present but not asked for
    Msg_Schreiben(&satz);
    satz.MsgArt = DMSG;
    satz.Daten = nullptr;  // no block: only its line end
    Msg_Schreiben(&satz);

    const std::string erwartet = Satz("DMSG SMSG FMSG ", "M", "F", "2") +
                                 std::string(daten, sizeof daten) + "\r\n" + "\r\n\r\n" +
                                 Satz("FMSG ", "M", "F", "2") + Satz("DMSG ", "M", "F", "2") + "\r\n";
    EXPECT_EQ(Lesen(log_), erwartet);
}

TEST_F(MsgTest, NothingIsWrittenBeforeInit)
{
    const fs::path vorher = fs::current_path();
    fs::current_path(ordner_);
    FMelden(1);
    EXPECT_FALSE(fs::exists("msg.dat"));
    EXPECT_TRUE(fs::is_empty(ordner_));

    Msg_Init(7);  // no name: "msg.dat" in the working directory
    FMelden(1);
    fs::current_path(vorher);
    EXPECT_EQ(Lesen(log_), FSatz(1));
}

TEST_F(MsgTest, MissingFolderSendsTheRecordsToStandardError)
{
    const std::string name = ordner_ + "/Msg/Morquelin.Txt";
    Msg_Init(7, name.c_str());
    {
        StandardfehlerFang fang(ordner_ + "/stderr");
        FMelden(1);
        Msg_Melden(9, "F", "M", WMSG);  // outside the mask: nothing anywhere
        FMelden(2);
        EXPECT_EQ(fang.Text(), Grund(name, ENOENT) + FSatz(1) + FSatz(2));
    }
    EXPECT_FALSE(fs::exists(ordner_ + "/Msg"));

    // Once the folder is there, records go to it.
    fs::create_directory(ordner_ + "/Msg");
    StandardfehlerFang fang(ordner_ + "/stderr");
    FMelden(3);
    EXPECT_EQ(fang.Text(), "");
    EXPECT_EQ(Lesen(name), FSatz(3));
}

// The line of the reason comes before the first record that goes to
// standard error, and again when the reason changes or a record reached the
// log in between. The log is left as it was by every failure.
TEST_F(MsgTest, ReasonLineComesAgainWhenTheReasonChanges)
{
    const std::string ordner = ordner_ + "/Msg";
    const std::string name = ordner + "/Morquelin.Txt";
    const std::string ziel = ordner_ + "/ziel";
    auto leeren = [&] {
        fs::remove_all(ordner);
        fs::create_directory(ordner);
    };
    const struct {
        const char* Wie;
        std::function<void()> Vorher;
        int Fehler;         // 0: the record reaches the log
        bool ZeileErwartet;
    } schritte[] = {
        {"no folder", [&] { fs::remove_all(ordner); }, ENOENT, true},
        {"still no folder", [] {}, ENOENT, false},
        {"a folder as the log", [&] { leeren(); fs::create_directory(name); }, EISDIR, true},
        {"a link as the log", [&] { leeren(); fs::create_symlink(ziel, name); }, ELOOP, true},
        {"a pipe as the log", [&] { leeren(); ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); }, ESPIPE, true},
        {"a log that works", [&] { leeren(); }, 0, false},
        {"no folder again", [&] { fs::remove_all(ordner); }, ENOENT, true},
        // The same reason as the last line, but a record reached the log since.
        {"a log that works again", [&] { leeren(); }, 0, false},
        {"no folder once more", [&] { fs::remove_all(ordner); }, ENOENT, true},
    };
    Schreiben(ziel, "target\r\n");
    Msg_Init(7, name.c_str());
    int32_t code = 0;
    for (const auto& s : schritte) {
        SCOPED_TRACE(s.Wie);
        s.Vorher();
        StandardfehlerFang fang(ordner_ + "/stderr");
        FMelden(++code);
        const std::string text = fang.Text();
        if (s.Fehler == 0) {
            EXPECT_EQ(text, "");
            EXPECT_EQ(Lesen(name), FSatz(code));
        } else {
            EXPECT_EQ(text, (s.ZeileErwartet ? Grund(name, s.Fehler) : "") + FSatz(code));
        }
    }
    EXPECT_EQ(Lesen(ziel), "target\r\n");
}

// The log file as a symbolic link is never written through, whether its
// target exists or not; Msg_ZeileAnhaengen refuses such a file too. A
// linked folder is fine.
TEST_F(MsgTest, LinkAsTheLogFileIsRefused)
{
    const std::string ziel = ordner_ + "/ziel";
    const std::string fehlt = ordner_ + "/fehlt";
    Schreiben(ziel, "target\r\n");
    for (const std::string& z : {ziel, fehlt}) {
        SCOPED_TRACE(z);
        fs::remove(log_);
        fs::create_symlink(z, log_);
        Msg_Init(7, log_.c_str());
        StandardfehlerFang fang(ordner_ + "/stderr");
        FMelden(1);
        // The same reason as before: the line is not repeated.
        EXPECT_EQ(fang.Text(), (z == ziel ? Grund(log_, ELOOP) : "") + FSatz(1));
        EXPECT_EQ(Msg_ZeileAnhaengen(log_.c_str(), "x", 1), ELOOP);
        EXPECT_TRUE(fs::is_symlink(log_));
    }
    EXPECT_EQ(Lesen(ziel), "target\r\n");
    EXPECT_FALSE(fs::exists(fehlt));

    fs::create_directory(ordner_ + "/echt");
    fs::create_directory_symlink(ordner_ + "/echt", ordner_ + "/verlinkt");
    const std::string name = ordner_ + "/verlinkt/msg.dat";
    Msg_Init(7, name.c_str());
    FMelden(2);
    EXPECT_EQ(Lesen(ordner_ + "/echt/msg.dat"), FSatz(2));
}

// A write that fails part-way, in a child whose file size is limited (as a
// full file system fails it): the file is cut back to where the record
// began, for Msg_Schreiben and Msg_ZeileAnhaengen alike, and the record goes
// to standard error.
TEST_F(MsgTest, RecordThatDoesNotFitIsTakenBack)
{
    // Earlier records, so that the limit leaves room for standard error.
    Msg_Init(7, log_.c_str());
    std::string vorher;
    for (int32_t i = 1; i <= 4; ++i) {
        FMelden(i);
        vorher += FSatz(i);
    }
    const std::string zeilen = ordner_ + "/zeilen.txt";
    ASSERT_EQ(Msg_ZeileAnhaengen(zeilen.c_str(), "eins", 4), 0);
    const std::string fehler = ordner_ + "/stderr";
    const rlim_t limit = vorher.size() + 20;  // the first line and a half of a record

    pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        int fd = ::open(fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const struct rlimit grenze = {limit, limit};
        if (fd < 0 || ::dup2(fd, STDERR_FILENO) < 0 || ::signal(SIGXFSZ, SIG_IGN) == SIG_ERR ||
            ::setrlimit(RLIMIT_FSIZE, &grenze) != 0)
            ::_exit(100);
        FMelden(5);
        std::string lang(limit, 'z');
        ::_exit(Msg_ZeileAnhaengen(zeilen.c_str(), lang.data(), static_cast<int32_t>(lang.size())));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), EFBIG);
    EXPECT_EQ(Lesen(log_), vorher);
    EXPECT_EQ(Lesen(zeilen), "eins\r\n");
    EXPECT_EQ(Lesen(fehler), Grund(log_, EFBIG) + FSatz(5));

    // The next record follows the last whole one.
    FMelden(6);
    EXPECT_EQ(Lesen(log_), vorher + FSatz(6));
}

// Standard error that cannot be written (closed, or a pipe whose reader has
// gone) is ignored: the process goes on, SIGPIPE or not.
TEST_F(MsgTest, StandardErrorThatFailsIsIgnored)
{
    const std::string name = ordner_ + "/Msg/Morquelin.Txt";
    for (bool rohr : {true, false}) {
        SCOPED_TRACE(rohr ? "a pipe without reader" : "closed");
        pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            int r[2];
            if (::pipe(r) != 0 || ::signal(SIGPIPE, SIG_DFL) == SIG_ERR) ::_exit(100);
            ::close(r[0]);
            if (rohr ? ::dup2(r[1], STDERR_FILENO) < 0 : ::close(STDERR_FILENO) != 0) ::_exit(100);
            Msg_Init(7, name.c_str());
            FMelden(1);
            FMelden(2);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << (WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status)) : "");
    }
}

// Rotation: a process's first 3001 records go to the log, the 3002nd moves it.
struct RotationsFall {
    const char* Name;
    bool AltVorhanden;   // a rotation file exists before
    bool LogVorhanden;   // the log holds records of an earlier process
};

class MsgRotationTest : public MsgTest, public ::testing::WithParamInterface<RotationsFall> {};

TEST_P(MsgRotationTest, ThirtyHundredAndSecondRequestRotates)
{
    const RotationsFall& fall = GetParam();
    const std::string frueher = fall.LogVorhanden ? FSatz(-99) : std::string();
    if (fall.LogVorhanden) Schreiben(log_, frueher);
    if (fall.AltVorhanden) Schreiben(alt_, "rotation of an earlier run\r\n");

    Msg_Init(7, log_.c_str());
    std::string erwartet = frueher;
    for (int32_t i = 1; i <= 3001; ++i) {
        FMelden(i);
        erwartet += FSatz(i);
    }
    ASSERT_EQ(Lesen(log_), erwartet);
    EXPECT_EQ(fs::exists(alt_), fall.AltVorhanden);

    FMelden(3002);
    EXPECT_EQ(Lesen(alt_), erwartet);
    EXPECT_EQ(Lesen(log_), FSatz(3002));
}

INSTANTIATE_TEST_SUITE_P(Faelle, MsgRotationTest,
                         ::testing::Values(RotationsFall{"NoRotationFile", false, false},
                                           RotationsFall{"OldRotationFile", true, false},
                                           RotationsFall{"EarlierLog", true, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MsgTest, FailedRenameSendsTheRecordToStandardErrorAndKeepsTheCount)
{
    // A non-empty folder under the rotation name can be neither deleted nor
    // replaced by the log.
    fs::create_directory(alt_);
    Schreiben(alt_ + "/x", "x");

    Msg_Init(7, log_.c_str());
    std::string erwartet;
    for (int32_t i = 1; i <= 3001; ++i) {
        FMelden(i);
        erwartet += FSatz(i);
    }
    {
        StandardfehlerFang fang(ordner_ + "/stderr");
        FMelden(3002);
        EXPECT_EQ(fang.Text(), "lza: cannot move the message log " + log_ + " to " + alt_ + " (" +
                                   std::strerror(EISDIR) + "); the record follows\n" + FSatz(3002));
    }
    EXPECT_EQ(Lesen(log_), erwartet);

    // The count still stands above the limit: the next request rotates.
    fs::remove_all(alt_);
    FMelden(3003);
    EXPECT_EQ(Lesen(alt_), erwartet);
    EXPECT_EQ(Lesen(log_), FSatz(3003));
}

// A link under the rotation name is replaced by the log, not written
// through: its target stays as it was.
TEST_F(MsgTest, RotationReplacesALinkUnderTheRotationName)
{
    const std::string ziel = ordner_ + "/ziel";
    Schreiben(ziel, "target\r\n");
    fs::create_symlink(ziel, alt_);
    Msg_Init(7, log_.c_str());
    std::string erwartet;
    for (int32_t i = 1; i <= 3001; ++i) {
        FMelden(i);
        erwartet += FSatz(i);
    }
    FMelden(3002);
    EXPECT_FALSE(fs::is_symlink(alt_));
    EXPECT_EQ(Lesen(alt_), erwartet);
    EXPECT_EQ(Lesen(log_), FSatz(3002));
    EXPECT_EQ(Lesen(ziel), "target\r\n");
}

TEST_F(MsgTest, RemovedLogIsNotRotatedOverTheOldRotation)
{
    Msg_Init(7, log_.c_str());
    for (int32_t i = 1; i <= 3001; ++i) FMelden(i);
    Schreiben(alt_, "earlier rotation\r\n");
    fs::remove(log_);  // e.g. an operator took it away between two records

    FMelden(3002);
    EXPECT_EQ(Lesen(log_), FSatz(3002));
    EXPECT_EQ(Lesen(alt_), "earlier rotation\r\n");

    // The count began again with that record.
    for (int32_t i = 3003; i <= 6002; ++i) FMelden(i);
    EXPECT_EQ(Lesen(alt_), "earlier rotation\r\n");
    FMelden(6003);
    EXPECT_EQ(Lesen(log_), FSatz(6003));
}

TEST(MsgRotationsname, Table)
{
    const std::string lang60(60, 'n');
    const std::string ordner62 = std::string(61, 'd') + "/";
    struct Fall {
        std::string Name;
        std::string Rotation;
    };
    const Fall faelle[] = {
        {"msg.dat", "msg.old"},
        {".\\Msg\\Morquelin.Txt", ".\\Msg\\Morquelin.old"},
        {"./Msg/Morquelin.Txt", "./Msg/Morquelin.old"},
        {"Msg/Morquelin", "Msg/Morquelin.old"},
        {"log.d/msg", "log.d/msg.old"},
        {"log.d\\msg", "log.d\\msg.old"},
        {"a.b/c.d.e", "a.b/c.d.old"},
        {"msg.", "msg.old"},
        {".profile", ".old"},
        {"msg", "msg.old"},
        {"msg.old", "msg.old.old"},  // never the log's own name
        // Too long for 64 characters: the stem gives way.
        {"x/" + lang60, "x/" + std::string(58, 'n') + ".old"},
        {"x/" + lang60 + ".t", "x/" + std::string(58, 'n') + ".old"},
        // No room even for ".old" after the folder: no rotation.
        {ordner62 + "ab", ""},
        {std::string(60, 'n') + ".old", ""},
    };
    for (const Fall& f : faelle) {
        char rotation[Msg_NameLaenge + 1];
        Msg_RotationsnameBilden(f.Name.c_str(), rotation);
        EXPECT_EQ(std::string(rotation), f.Rotation) << f.Name;
    }
}

TEST_F(MsgTest, WaitsWhileAnotherProcessWrites)
{
    Msg_Init(7, log_.c_str());
    FremderSchreiber anderer;
    anderer.Starten(log_, 1000, "OTHER\r\n");

    const auto beginn = std::chrono::steady_clock::now();
    FMelden(7);
    const long gewartet = MsSeit(beginn);
    anderer.Beenden();

    EXPECT_GE(gewartet, 300);
    EXPECT_EQ(Lesen(log_), "OTHER\r\n" + FSatz(7));  // the record follows whole
}

TEST_F(MsgTest, ReadersAreNotBlockedWhileTheLogIsLocked)
{
    Msg_Init(7, log_.c_str());
    FMelden(1);
    FremderSchreiber anderer;
    anderer.Starten(log_, 200);
    EXPECT_EQ(Lesen(log_), FSatz(1));
    anderer.Beenden();
}

TEST_F(MsgTest, WriterWaitingOnAMovedLogWritesIntoTheNewOne)
{
    // Another process rotates the log while this one waits for it.
    const std::string verschoben = ordner_ + "/moved.dat";
    Msg_Init(7, log_.c_str());
    FMelden(1);
    FremderSchreiber anderer;
    anderer.Starten(log_, 500, nullptr, verschoben.c_str());
    FMelden(2);
    anderer.Beenden();

    EXPECT_EQ(Lesen(verschoben), FSatz(1));
    EXPECT_EQ(Lesen(log_), FSatz(2));
}

TEST_F(MsgTest, RotationWaitsForAnotherWriter)
{
    Msg_Init(7, log_.c_str());
    std::string erwartet;
    for (int32_t i = 1; i <= 3001; ++i) {
        FMelden(i);
        erwartet += FSatz(i);
    }
    FremderSchreiber anderer;
    anderer.Starten(log_, 500, "OTHER\r\n");

    const auto beginn = std::chrono::steady_clock::now();
    FMelden(3002);
    const long gewartet = MsSeit(beginn);
    anderer.Beenden();

    EXPECT_GE(gewartet, 300);
    EXPECT_EQ(Lesen(alt_), erwartet + "OTHER\r\n");
    EXPECT_EQ(Lesen(log_), FSatz(3002));
}

TEST_F(MsgTest, LongTextsAreCutToTheLineLimits)
{
    struct Fall {
        std::size_t Message;
        std::size_t Funktion;
        int32_t Code;
        std::size_t MessageBleibt;
        std::size_t FunktionBleibt;
    };
    // Message, Funktion and the code's digits share 52 characters; the code
    // is never cut, Message gives way first.
    const Fall faelle[] = {
        {20, 20, 1403, 20, 20},            // fits
        {48, 0, 1403, 48, 0},              // exactly full
        {100, 10, 1403, 38, 10},           // Message cut
        {100, 100, 0, 0, 51},              // Funktion alone too long
        {100, 100, INT32_MIN, 0, 41},      // longest code
        {30, 30, -1, 20, 30},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.Message) + "/" + std::to_string(f.Funktion) + "/" +
                     std::to_string(f.Code));
        fs::remove(log_);
        Msg_Init(7, log_.c_str());
        const std::string message(f.Message, 'm');
        const std::string funktion(f.Funktion, 'f');
        Msg_Melden(f.Code, funktion.c_str(), message.c_str(), FMSG);

        const std::string erwartet = Satz("FMSG ", std::string(f.MessageBleibt, 'm'),
                                          std::string(f.FunktionBleibt, 'f'),
                                          std::to_string(f.Code));
        const std::string inhalt = Lesen(log_);
        EXPECT_EQ(inhalt, erwartet);
        const std::size_t zeile5 = inhalt.find("Message____: ");
        ASSERT_NE(zeile5, std::string::npos);
        EXPECT_LE(inhalt.size() - zeile5, 99u);
        EXPECT_LE(inhalt.size(), 999u);
    }
}

TEST_F(MsgTest, MissingTextsAreWrittenEmpty)
{
    Msg_Init(7, log_.c_str());
    Msg_Melden(3, nullptr, nullptr, FMSG);
    Msg_Schreiben(nullptr);
    EXPECT_EQ(Lesen(log_), Satz("FMSG ", "", "", "3"));
}

TEST_F(MsgTest, LongFileNameIsCut)
{
    const std::string name = ordner_ + "/" + std::string(100, 'L') + ".txt";
    const std::string gekuerzt = name.substr(0, Msg_NameLaenge);
    Msg_Init(7, name.c_str());
    FMelden(1);
    EXPECT_EQ(Lesen(gekuerzt), FSatz(1));
}

TEST_F(MsgTest, ZeileAnhaengen)
{
    const std::string datei = ordner_ + "/zeilen.txt";
    EXPECT_EQ(Msg_ZeileAnhaengen(datei.c_str(), "eins", 4), 0);
    EXPECT_EQ(Msg_ZeileAnhaengen(datei.c_str(), "zwei und mehr", 4), 0);
    EXPECT_EQ(Msg_ZeileAnhaengen(datei.c_str(), nullptr, 0), 0);
    EXPECT_EQ(Lesen(datei), "eins\r\nzwei\r\n\r\n");

    const std::string ohneOrdner = ordner_ + "/nichts/zeilen.txt";
    EXPECT_EQ(Msg_ZeileAnhaengen(ohneOrdner.c_str(), "x", 1), ENOENT);
    EXPECT_FALSE(fs::exists(ordner_ + "/nichts"));
}

TEST_F(MsgTest, ZeileAnhaengenWaitsForAnotherWriter)
{
    const std::string datei = ordner_ + "/zeilen.txt";
    FremderSchreiber anderer;
    anderer.Starten(datei, 500, "OTHER\r\n");
    const auto beginn = std::chrono::steady_clock::now();
    EXPECT_EQ(Msg_ZeileAnhaengen(datei.c_str(), "eins", 4), 0);
    const long gewartet = MsSeit(beginn);
    anderer.Beenden();
    EXPECT_GE(gewartet, 300);
    EXPECT_EQ(Lesen(datei), "OTHER\r\neins\r\n");
}

TEST(MsgCrlf, AppendsOnlyWhereThereIsRoom)
{
    char puffer[6] = "abc";
    Msg_Crlf(puffer, 0);
    EXPECT_STREQ(puffer, "abc\r\n");
    Msg_Crlf(puffer, 0);  // full: left as it is
    EXPECT_STREQ(puffer, "abc\r\n");
}

}  // namespace
