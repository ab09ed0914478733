// The message log: record format, rotation and the writer's file access.
//
// A record is, byte for byte (CR LF = 13 10):
//   0xFE CR LF
//   "System-Date: " DD.MM.YY CR LF
//   "System-Time: " HH:MM:SS CR LF
//   "MsgArt_____: " the kind texts of every flag set ("DMSG " .. "CMSG ") CR LF
//   "Message____: " Message CR LF
//   "Funktion___: " Funktion CR LF
//   "ErrorCode__: " ErrorCode as signed decimal CR LF
//   [DMSG passes the mask: DatenLaenge bytes at Daten, CR LF]
//   [SMSG passes the mask: CR LF CR LF]
// Lines 5 to 7 stay within 99 characters: the two texts and the code's digits
// share 52 of them. The code is never cut; Message is cut first and Funktion
// only when Funktion alone is too long, so the reporter's name survives.
// Lines 1 to 7 therefore stay far below 999 characters.
//
// File access stands in for the share mode "one writer, any readers": every
// writer opens the file anew and takes an exclusive flock on it; while
// another process holds that lock it tries again every 333 ms, without
// bound. Readers take no lock and may read at any time. After the
// lock is taken the writer checks that the path still names the file it
// locked; a file moved away, deleted or replaced meanwhile is let go and the
// path opened again, so no record lands in a file that another process has
// just rotated. Rotation itself runs under the lock of the log it moves, so a
// second writer is never moved away in the middle of its record.
// Files are opened with O_DSYNC: a record is on disk when the call returns.
//
// The log file itself is never opened through a symbolic link (its folder
// may be one): a link there could name any file the run's user may write,
// its configuration or its own SQLite database, whose lock the run may hold
// itself. Such a log counts as one that cannot be written. Rotation renames
// and deletes names only, so it never writes through a link either.
//
// A record is appended whole or not at all: a write that fails part-way
// (a full file system) takes the file back to the length it had before, under
// the writer's lock, so no piece of it stays for later records to follow.
//
// A record that does not end up whole in the log (the file cannot be opened,
// moved to its end, written or closed, or the rotation's rename fails) goes
// to standard error instead, the same bytes the log would have received,
// behind a line that names the log and the reason. Cron mails what a job
// writes there, so the report still reaches the operator. The line is written
// again only when the reason changes or a record reached the log in between.
// A failure of standard error itself is ignored.
//
// The record count is per process and counts only records whose file was
// closed without error.

#include "base/Msg.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include "base/Uhr.h"
#include "sql/Dateisperre.h"
#include "sql/Text.h"

namespace {

constexpr int32_t kRotationsGrenze = 3000;
constexpr std::size_t kKopfMax = 999;          // lines 1 to 7
constexpr std::size_t kTexteUndCodeMax = 52;   // Message + Funktion + code digits
constexpr int32_t kWarteMs = 333;
constexpr int kTeileMax = 4;                   // the parts of one record
// The line before a record on standard error: two names and a reason.
constexpr std::size_t kGrundMax = 2 * Msg_NameLaenge + 160;

struct MsgZustand {
    char LogName[Msg_NameLaenge + 1];
    char RotName[Msg_NameLaenge + 1];
    int32_t Maske;
    int32_t Grenze;
    int32_t Anzahl;   // records written since process start or last rotation
    // The line last written to standard error before a record; empty again
    // once a record reached the log.
    char Gemeldet[kGrundMax];
};

MsgZustand g_msg = {"msg.dat", "msg.old", 0, kRotationsGrenze, 0, ""};

// A record's bytes as the parts of one write.
struct Teile {
    struct iovec Teil[kTeileMax];
    int Anzahl;
};

// A text under construction that never grows past its array.
struct Kopf {
    char Text[kKopfMax + 1];
    std::size_t Laenge;
};

void Anhaengen(Kopf& k, std::string_view s)
{
    std::size_t platz = kKopfMax - k.Laenge;
    std::size_t n = s.size() < platz ? s.size() : platz;
    // A missing text is an empty view without an address: nothing to copy.
    if (n > 0) std::memcpy(k.Text + k.Laenge, s.data(), n);
    k.Laenge += n;
    k.Text[k.Laenge] = '\0';
}

// Opens name for appending (creating it when missing) and takes the writer's
// lock, waiting while another process holds it. A symbolic link as name
// fails with ELOOP. Returns the descriptor, or -1 with the errno of the step
// that failed in *fehler.
int OeffnenGesperrt(const char* name, int zugriff, int* fehler)
{
    for (;;) {
        int fd = ::open(name, zugriff | O_CREAT | O_APPEND | O_DSYNC | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) {
            if (errno == EINTR) continue;
            *fehler = errno;
            return -1;
        }
        int gesperrt = sql::Datei_Sperren(fd, sql::kOhneGrenze, kWarteMs);
        if (gesperrt != 0) {
            ::close(fd);
            *fehler = gesperrt;
            return -1;
        }
        struct stat offen, pfad;
        if (::fstat(fd, &offen) != 0) {
            *fehler = errno;
            ::close(fd);
            return -1;
        }
        if (::lstat(name, &pfad) != 0) {
            int e = errno;
            ::close(fd);
            if (e == ENOENT) continue;  // deleted or moved while we waited
            *fehler = e;
            return -1;
        }
        if (offen.st_dev != pfad.st_dev || offen.st_ino != pfad.st_ino) {
            ::close(fd);  // rotated or replaced while we waited: take the new file
            continue;
        }
        return fd;
    }
}

// Writes every byte of the buffers; returns 0 or the errno of the failure.
int AllesSchreiben(int fd, struct iovec* teile, int anzahl)
{
    while (anzahl > 0) {
        if (teile->iov_len == 0) {
            ++teile;
            --anzahl;
            continue;
        }
        ssize_t r = ::writev(fd, teile, anzahl);
        if (r < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (r == 0) return EIO;
        std::size_t rest = static_cast<std::size_t>(r);
        while (anzahl > 0 && rest >= teile->iov_len) {
            rest -= teile->iov_len;
            ++teile;
            --anzahl;
        }
        if (anzahl > 0) {
            teile->iov_base = static_cast<char*>(teile->iov_base) + rest;
            teile->iov_len -= rest;
        }
    }
    return 0;
}

// Appends the parts at the end of fd, whose writer's lock the caller holds,
// all of them or none: after a write that fails part-way the file is cut back
// to the length it had before. Returns 0 or the errno of the failure.
int GanzAnhaengen(int fd, const Teile& teile)
{
    off_t ende = ::lseek(fd, 0, SEEK_END);
    if (ende < 0) return errno;
    Teile rest = teile;  // AllesSchreiben moves through its parts
    int fehler = AllesSchreiben(fd, rest.Teil, rest.Anzahl);
    if (fehler != 0) {
        while (::ftruncate(fd, ende) != 0 && errno == EINTR) {
        }
    }
    return fehler;
}

// Writes the parts to standard error. Every failure there is ignored, a
// reader that went away included: SIGPIPE is held back during the write and
// the one the write raised is taken back, so it cannot end the run.
void StandardfehlerSchreiben(struct iovec* teile, int anzahl)
{
    sigset_t pipe, vorher, offen;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigemptyset(&offen);
    ::sigpending(&offen);
    bool warOffen = sigismember(&offen, SIGPIPE) == 1;
    ::sigprocmask(SIG_BLOCK, &pipe, &vorher);
    if (AllesSchreiben(STDERR_FILENO, teile, anzahl) == EPIPE && !warOffen) {
        const struct timespec sofort = {0, 0};
        while (::sigtimedwait(&pipe, nullptr, &sofort) < 0 && errno == EINTR) {
        }
    }
    ::sigprocmask(SIG_SETMASK, &vorher, nullptr);
}

// The record goes to standard error, behind the line of its reason unless
// that line came last already.
void Ausweichen(const char* grund, const Teile& satz)
{
    struct iovec teile[1 + kTeileMax];
    int n = 0;
    if (std::strcmp(grund, g_msg.Gemeldet) != 0) {
        Text_Setzen(g_msg.Gemeldet, grund);
        teile[n++] = {g_msg.Gemeldet, std::strlen(g_msg.Gemeldet)};
    }
    for (int i = 0; i < satz.Anzahl; ++i) teile[n++] = satz.Teil[i];
    StandardfehlerSchreiben(teile, n);
}

void GrundSetzen(char (&grund)[kGrundMax], int fehler)
{
    std::snprintf(grund, sizeof grund, "lza: cannot write the message log %s (%s); the record follows\n",
                  g_msg.LogName, std::strerror(fehler));
}

// Rotation (when due), open, append and close of one record. Returns whether
// the record is in the log whole; else grund says why not.
bool InsLog(const Teile& satz, char (&grund)[kGrundMax])
{
    int fehler = 0;
    int fd = -1;
    for (;;) {
        fd = OeffnenGesperrt(g_msg.LogName, O_RDWR, &fehler);
        if (fd < 0) {
            GrundSetzen(grund, fehler);
            return false;
        }
        if (g_msg.Anzahl <= g_msg.Grenze) break;

        // Rotation, under the lock of the log being moved.
        struct stat st;
        bool leer = ::fstat(fd, &st) == 0 && st.st_size == 0;
        if (g_msg.RotName[0] == '\0' || leer) {
            // No name to rotate to, or a log that someone removed and that
            // was just created anew: nothing to move, the count starts again.
            g_msg.Anzahl = 0;
            break;
        }
        ::unlink(g_msg.RotName);  // a missing file, or any other failure, is ignored
        if (::rename(g_msg.LogName, g_msg.RotName) != 0) {
            // The count stays, so the next request tries again.
            std::snprintf(grund, sizeof grund,
                          "lza: cannot move the message log %s to %s (%s); the record follows\n",
                          g_msg.LogName, g_msg.RotName, std::strerror(errno));
            ::close(fd);
            return false;
        }
        ::close(fd);
        g_msg.Anzahl = 0;
        // The new log is created by the next open.
    }

    fehler = GanzAnhaengen(fd, satz);
    if (fehler != 0) {
        ::close(fd);
        GrundSetzen(grund, fehler);
        return false;
    }
    if (::close(fd) != 0) {
        GrundSetzen(grund, errno);
        return false;
    }
    return true;
}

std::string_view TextOderLeer(const char* s)
{
    return s != nullptr ? std::string_view(s) : std::string_view();
}

// Lines 1 to 7 of the record for the request.
void KopfFormatieren(const MsgSatz& satz, Kopf& k)
{
    static const struct {
        int32_t Flag;
        const char* Text;
    } kArten[] = {{DMSG, "DMSG "}, {SMSG, "SMSG "}, {FMSG, "FMSG "}, {WMSG, "WMSG "},
                  {CMSG, "CMSG "}};

    std::tm jetzt = Uhr_Jetzt();
    char datum[16];
    char zeit[16];
    char code[16];
    std::snprintf(datum, sizeof datum, "%02d.%02d.%02d", jetzt.tm_mday % 100,
                  (jetzt.tm_mon + 1) % 100, jetzt.tm_year % 100);
    std::snprintf(zeit, sizeof zeit, "%02d:%02d:%02d", jetzt.tm_hour % 100, jetzt.tm_min % 100,
                  jetzt.tm_sec % 100);
    int ziffern = std::snprintf(code, sizeof code, "%d", static_cast<int>(satz.ErrorCode));

    // The code keeps all its digits; Funktion is kept up to what is left and
    // Message gets the rest.
    std::size_t platz = kTexteUndCodeMax - static_cast<std::size_t>(ziffern);
    std::string_view funktion = TextOderLeer(satz.Funktion).substr(0, platz);
    std::string_view message = TextOderLeer(satz.Message).substr(0, platz - funktion.size());

    k.Laenge = 0;
    k.Text[0] = '\0';
    Anhaengen(k, "\xFE\r\n");
    Anhaengen(k, "System-Date: ");
    Anhaengen(k, datum);
    Anhaengen(k, "\r\nSystem-Time: ");
    Anhaengen(k, zeit);
    Anhaengen(k, "\r\nMsgArt_____: ");
    for (const auto& art : kArten) {
        if ((satz.MsgArt & art.Flag) != 0) Anhaengen(k, art.Text);
    }
    Anhaengen(k, "\r\nMessage____: ");
    Anhaengen(k, message);
    Anhaengen(k, "\r\nFunktion___: ");
    Anhaengen(k, funktion);
    Anhaengen(k, "\r\nErrorCode__: ");
    Anhaengen(k, code);
    Anhaengen(k, "\r\n");
}

}  // namespace

void Msg_RotationsnameBilden(const char* name, char (&rotation)[Msg_NameLaenge + 1])
{
    std::string_view n = TextOderLeer(name).substr(0, Msg_NameLaenge);
    std::size_t trenner = n.find_last_of("/\\");
    std::size_t beginn = trenner == std::string_view::npos ? 0 : trenner + 1;
    std::string_view ordner = n.substr(0, beginn);
    std::string_view komponente = n.substr(beginn);
    std::size_t punkt = komponente.rfind('.');
    std::string_view stamm = punkt == std::string_view::npos ? komponente
                                                             : komponente.substr(0, punkt);
    // A log that already ends in ".old" would rotate onto itself.
    if (komponente.substr(stamm.size()) == ".old") stamm = komponente;

    Text_Leeren(rotation);
    constexpr std::string_view kEndung = ".old";
    if (ordner.size() + kEndung.size() > Msg_NameLaenge) return;
    stamm = stamm.substr(0, Msg_NameLaenge - ordner.size() - kEndung.size());

    char ergebnis[Msg_NameLaenge + 1];
    std::size_t l = 0;
    for (std::string_view teil : {ordner, stamm, kEndung}) {
        if (!teil.empty()) std::memcpy(ergebnis + l, teil.data(), teil.size());
        l += teil.size();
    }
    ergebnis[l] = '\0';
    if (std::string_view(ergebnis, l) == n) return;
    Text_Setzen(rotation, std::string_view(ergebnis, l));
}

void Msg_Init(int32_t maske, const char* name)
{
    Text_Setzen(g_msg.LogName, name != nullptr && name[0] != '\0' ? name : "msg.dat");
    g_msg.Maske = maske;
    g_msg.Grenze = kRotationsGrenze;
    Msg_RotationsnameBilden(g_msg.LogName, g_msg.RotName);
}

void Msg_Schreiben(const MsgSatz* satz)
{
    if (satz == nullptr) return;
    int32_t m = satz->MsgArt & g_msg.Maske;
    if (m <= 0) return;

    // Date and time are those of the formatting, before any wait for the file.
    Kopf kopf;
    KopfFormatieren(*satz, kopf);

    static char crlf[] = "\r\n";
    static char leerzeilen[] = "\r\n\r\n";
    Teile teile;
    teile.Anzahl = 0;
    teile.Teil[teile.Anzahl++] = {kopf.Text, kopf.Laenge};
    if ((m & DMSG) != 0) {
        std::size_t laenge =
            satz->Daten != nullptr && satz->DatenLaenge > 0 ? static_cast<std::size_t>(satz->DatenLaenge) : 0;
        teile.Teil[teile.Anzahl++] = {const_cast<void*>(satz->Daten), laenge};
        teile.Teil[teile.Anzahl++] = {crlf, 2};
    }
    if ((m & SMSG) != 0) teile.Teil[teile.Anzahl++] = {leerzeilen, 4};

    char grund[kGrundMax];
    if (InsLog(teile, grund)) {
        ++g_msg.Anzahl;
        g_msg.Gemeldet[0] = '\0';
    } else {
        Ausweichen(grund, teile);
    }
}

void Msg_Melden(int32_t code, const char* funktion, const char* message, int32_t art)
{
    MsgSatz satz;
    satz.ErrorCode = code;
    satz.Funktion = funktion;
    satz.Message = message;
    satz.MsgArt = art;
    Msg_Schreiben(&satz);
}

int32_t Msg_ZeileAnhaengen(const char* name, const void* daten, int32_t laenge)
{
    if (name == nullptr) return EINVAL;
    int fehler = 0;
    int fd = OeffnenGesperrt(name, O_WRONLY, &fehler);
    if (fd < 0) return fehler;

    static char crlf[] = "\r\n";
    std::size_t n = daten != nullptr && laenge > 0 ? static_cast<std::size_t>(laenge) : 0;
    Teile teile = {{{const_cast<void*>(daten), n}, {crlf, 2}}, 2};
    fehler = GanzAnhaengen(fd, teile);
    if (::close(fd) != 0 && fehler == 0) fehler = errno;
    return fehler;
}

void Msg_TestZuruecksetzen()
{
    Text_Setzen(g_msg.LogName, "msg.dat");
    Text_Setzen(g_msg.RotName, "msg.old");
    g_msg.Maske = 0;
    g_msg.Grenze = kRotationsGrenze;
    g_msg.Anzahl = 0;
    g_msg.Gemeldet[0] = '\0';
}
