// lza-config: writes the configuration file from which the run takes its
// database login.
//
// The values come from the command line, or, with --stdin, from three lines
// of standard input. A value left off the command line is asked for when
// standard input is a terminal: the password without echo and twice, so that
// it never stands in the process list or the shell history. The values are
// checked as the run will use them (Cfg_WertPruefen, Cfg_WertePruefen): a
// value the run would refuse at every start is refused here, and nothing is
// written. On the terminal each value is checked as soon as it is typed and
// asked for again when refused; values from the command line are checked
// before anything is asked. Each value is enciphered under the cipher key the
// run uses (CFG_SCHLUESSEL) and written by Cfg_DateiSchreiben. The tool
// prints names of fields and of the file, never a value, and like the run it
// is non-dumpable while it holds the password. Values are read with read(2)
// into buffers of the tool's own, which are cleared with explicit_bzero, so
// that no stream buffer keeps a copy.
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/Cfg.h"
#include "base/Cfg_Schreiben.h"
#include "base/Prozess.h"

namespace {

constexpr int kOk = 0;
constexpr int kFehler = 1;
constexpr int kAufruf = 2;

const char* const kFelder[3] = {"LOGIN", "PASSWORD", "SERVICE"};

// Times a value is asked for on the terminal before the tool gives up.
constexpr int kVersuche = 3;

// Refusals of the tool's own, beside the results of Cfg_WertePruefen.
constexpr int32_t kNul = 100;       // a NUL byte in the value
constexpr int32_t kUngleich = 101;  // the two passwords differ

void Hilfe(std::FILE* aus)
{
    std::fprintf(aus,
                 "Usage: lza-config FILE [LOGIN [PASSWORD [SERVICE]]]\n"
                 "       lza-config --stdin FILE\n"
                 "       lza-config --help\n"
                 "\n"
                 "Writes the database login, password and service name to FILE, each\n"
                 "enciphered, in the form the evaluation run reads. The run reads\n"
                 "%s relative to its working directory.\n"
                 "\n"
                 "A value not given on the command line is asked for on the terminal;\n"
                 "the password is read without echo, twice. So\n"
                 "    lza-config FILE\n"
                 "keeps the password out of the process list and the shell history.\n"
                 "A typed value that the run would refuse is refused as soon as it is\n"
                 "typed, with the reason, and asked for again; a value refused %d times\n"
                 "ends the tool with exit code 2.\n"
                 "\n"
                 "  --stdin   read LOGIN, PASSWORD and SERVICE from three lines of standard\n"
                 "            input (for scripts; standard input need not be a terminal)\n"
                 "  --help    show this text\n"
                 "\n"
                 "Each value must hold 1 to %d characters (bytes), and LOGIN, '/',\n"
                 "PASSWORD, '@' and SERVICE together at most %d: the run refuses\n"
                 "anything else at every start. The folder of FILE is created when\n"
                 "missing. An existing FILE is replaced whole, and the new file keeps\n"
                 "the old one's owner, group and mode (so root can write the file of\n"
                 "the run's user); a new FILE is readable by its owner only.\n"
                 "\n"
                 "Environment:\n"
                 "  %s   cipher key of at most %d characters; a longer key is cut\n"
                 "                   to its first %d, here (with a warning) and by the run\n"
                 "                   alike. The run must use the same key. Unset or empty\n"
                 "                   selects the built-in default key.\n"
                 "\n"
                 "Exit codes: 0 written; 1 the folder or file could not be written, or\n"
                 "the new file could not be given the owner and group of the file it\n"
                 "replaces; 2 wrong arguments or values the run would refuse. Nothing is\n"
                 "written unless the exit code is 0.\n",
                 CFG_DATEI, kVersuche, CFG_WERT_MAX, CFG_VERBINDUNG_MAX, CFG_SCHLUESSEL_VARIABLE,
                 CFG_SCHLUESSEL_LAENGE, CFG_SCHLUESSEL_LAENGE);
}

// Room for a value as read: more than the run takes, so that a longer value
// is seen as too long.
constexpr std::size_t kPlatz = 256;

// A value: its text up to the room, terminated, and its length in bytes,
// also of those past the room.
struct Wert {
    char text[kPlatz];
    std::size_t laenge;
    bool nul;  // it holds a NUL byte, which its text would end at
};

// Overwrites a value, so that no copy of it stays in memory.
void Loeschen(Wert& w)
{
    ::explicit_bzero(&w, sizeof w);
}

void Setzen(Wert& w, const char* text)
{
    Loeschen(w);
    w.laenge = std::strlen(text);
    std::size_t n = w.laenge < kPlatz - 1 ? w.laenge : kPlatz - 1;
    std::memcpy(w.text, text, n);
}

bool Gleich(const Wert& a, const Wert& b)
{
    return a.laenge == b.laenge && a.nul == b.nul && std::memcmp(a.text, b.text, sizeof a.text) == 0;
}

// Reads one line of standard input, a byte at a time, so that no stream
// buffer holds what follows it or keeps a copy; a CR before the line end is
// dropped. False at the end of the input before any byte, and on a read
// error.
bool ZeileLesen(Wert& w)
{
    Loeschen(w);
    bool gelesen = false;
    char c = '\0';
    char letztes = '\0';  // the last byte before the line end
    for (;;) {
        ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        gelesen = true;
        if (c == '\n') break;
        if (c == '\0') w.nul = true;
        if (w.laenge < kPlatz - 1) w.text[w.laenge] = c;
        ++w.laenge;
        letztes = c;
    }
    if (letztes == '\r') {
        --w.laenge;
        if (w.laenge < kPlatz - 1) w.text[w.laenge] = '\0';
    }
    ::explicit_bzero(&c, sizeof c);
    ::explicit_bzero(&letztes, sizeof letztes);
    return gelesen;
}

// The terminal's settings while echo is off, so that a signal that stops the
// tool then gives the terminal its echo back.
struct termios g_terminal;
volatile sig_atomic_t g_echoAus = 0;
constexpr int kSignale[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void EchoZurueck(int signal)
{
    if (g_echoAus) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_terminal);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// Asks for one value on the terminal; a secret is read without echo.
bool Fragen(const char* feld, bool geheim, Wert& wert)
{
    auto frage = [feld] {
        std::fprintf(stderr, "%s: ", feld);
        std::fflush(stderr);
    };
    if (!geheim) {
        frage();
        return ZeileLesen(wert);
    }

    if (::tcgetattr(STDIN_FILENO, &g_terminal) != 0) return false;
    struct termios still = g_terminal;
    still.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    struct sigaction neu = {}, alt[sizeof kSignale / sizeof kSignale[0]];
    neu.sa_handler = EchoZurueck;
    for (std::size_t i = 0; i < sizeof kSignale / sizeof kSignale[0]; ++i)
        ::sigaction(kSignale[i], &neu, &alt[i]);
    g_echoAus = 1;
    // The echo goes off before the question appears, so that nothing typed
    // in answer to it is ever shown.
    bool ok = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &still) == 0;
    if (ok) {
        frage();
        ok = ZeileLesen(wert);
    }
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_terminal);
    g_echoAus = 0;
    for (std::size_t i = 0; i < sizeof kSignale / sizeof kSignale[0]; ++i)
        ::sigaction(kSignale[i], &alt[i], nullptr);
    std::fputc('\n', stderr);  // the line end the user typed was not echoed
    return ok;
}

// Whether the run can use a value by itself.
int32_t Pruefung(const Wert& w)
{
    return w.nul ? kNul : Cfg_WertPruefen(w.text);
}

// Says why field "feld" is refused, and what follows: another try on the
// terminal, or the end with nothing written.
void Ablehnen(int feld, int32_t grund, const Wert (&werte)[3], bool nochmal)
{
    const char* folge = nochmal ? "try again" : "nothing written";
    switch (grund) {
    case kNul:
        std::fprintf(stderr, "lza-config: %s holds a NUL character; %s\n", kFelder[feld], folge);
        break;
    case CFG_SCHREIBEN_ZU_LANG:
        std::fprintf(stderr, "lza-config: %s is longer than %d characters (%zu); %s\n", kFelder[feld],
                     CFG_WERT_MAX, werte[feld].laenge, folge);
        break;
    case CFG_SCHREIBEN_LEER:
        std::fprintf(stderr, "lza-config: %s is empty, which the run refuses; %s\n", kFelder[feld], folge);
        break;
    case kUngleich:
        std::fprintf(stderr, "lza-config: the two passwords differ; %s\n", folge);
        break;
    default: {
        std::size_t ohneDienst = werte[0].laenge + werte[1].laenge + 2;
        std::fprintf(stderr, "lza-config: LOGIN, '/', PASSWORD, '@' and SERVICE make %zu characters; the run "
                             "connects with at most %d",
                     ohneDienst + werte[2].laenge, CFG_VERBINDUNG_MAX);
        // On the terminal only the service is asked again: how long it may be.
        if (nochmal) std::fprintf(stderr, ", which leaves %zu for SERVICE", CFG_VERBINDUNG_MAX - ohneDienst);
        std::fprintf(stderr, "; %s\n", folge);
        break;
    }
    }
}

// Checks the first "anzahl" values, and the connect string when all three
// are known, as the run will use them; names every value refused for the
// first reason found.
int Pruefen(const Wert (&werte)[3], int anzahl)
{
    for (int i = 0; i < anzahl; ++i) {
        if (werte[i].nul) {
            Ablehnen(i, kNul, werte, false);
            return kAufruf;
        }
    }
    for (int32_t grund : {CFG_SCHREIBEN_ZU_LANG, CFG_SCHREIBEN_LEER}) {
        bool abgelehnt = false;
        for (int i = 0; i < anzahl; ++i) {
            if (Pruefung(werte[i]) == grund) {
                Ablehnen(i, grund, werte, false);
                abgelehnt = true;
            }
        }
        if (abgelehnt) return kAufruf;
    }
    if (anzahl == 3 && Cfg_WertePruefen(werte[0].text, werte[1].text, werte[2].text) != CFG_SCHREIBEN_OK) {
        Ablehnen(2, CFG_SCHREIBEN_VERBINDUNG, werte, false);
        return kAufruf;
    }
    return kOk;
}

// One try at field "feld" on the terminal: the password twice, the service
// with the connect string it completes. False at the end of the input; else
// "grund" is CFG_SCHREIBEN_OK or why the value is refused.
bool Versuch(int feld, Wert (&werte)[3], int32_t& grund)
{
    if (feld != 1) {
        if (!Fragen(kFelder[feld], false, werte[feld])) return false;
        grund = Pruefung(werte[feld]);
        if (grund == CFG_SCHREIBEN_OK && feld == 2)
            grund = Cfg_WertePruefen(werte[0].text, werte[1].text, werte[2].text);
        return true;
    }
    if (!Fragen("PASSWORD", true, werte[1])) return false;
    grund = Pruefung(werte[1]);
    if (grund != CFG_SCHREIBEN_OK) return true;
    Wert nochmal;
    bool ok = Fragen("PASSWORD again", true, nochmal);
    if (ok && !Gleich(nochmal, werte[1])) grund = kUngleich;
    Loeschen(nochmal);
    return ok;
}

// Asks for field "feld" until the run can use what is typed, at most
// kVersuche times.
int Erfragen(int feld, Wert (&werte)[3])
{
    for (int versuch = 1;; ++versuch) {
        int32_t grund = CFG_SCHREIBEN_OK;
        if (!Versuch(feld, werte, grund)) {
            std::fprintf(stderr, "lza-config: no %s given; nothing written\n", kFelder[feld]);
            return kAufruf;
        }
        if (grund == CFG_SCHREIBEN_OK) return kOk;
        Ablehnen(feld, grund, werte, versuch < kVersuche);
        if (versuch == kVersuche) return kAufruf;
    }
}

int Schreiben(const char* datei, const Wert (&werte)[3])
{
    const char* gesetzt = std::getenv(CFG_SCHLUESSEL_VARIABLE);
    if (gesetzt != nullptr && std::strlen(gesetzt) > static_cast<std::size_t>(CFG_SCHLUESSEL_LAENGE))
        std::fprintf(stderr, "lza-config: warning: %s is longer than %d characters; only the first %d are used\n",
                     CFG_SCHLUESSEL_VARIABLE, CFG_SCHLUESSEL_LAENGE, CFG_SCHLUESSEL_LAENGE);

    int32_t status = Cfg_DateiSchreiben(datei, werte[0].text, werte[1].text, werte[2].text, Cfg_Schluessel());
    switch (status) {
    case CFG_SCHREIBEN_OK:
        std::printf("lza-config: %s written (LOGIN, PASS, NET8)\n", datei);
        return kOk;
    case CFG_SCHREIBEN_ZU_LANG:
        std::fprintf(stderr, "lza-config: a value is longer than %d characters; nothing written\n", CFG_WERT_MAX);
        return kAufruf;
    case CFG_SCHREIBEN_ORDNER:
        std::fprintf(stderr, "lza-config: cannot create the folder of %s: %s\n", datei, std::strerror(errno));
        return kFehler;
    case CFG_SCHREIBEN_EIGNER:
        std::fprintf(stderr,
                     "lza-config: cannot give the new %s the owner and group of the file it replaces (%s); "
                     "nothing written: run lza-config as the file's owner or as root\n",
                     datei, std::strerror(errno));
        return kFehler;
    default:
        std::fprintf(stderr, "lza-config: cannot write %s: %s\n", datei, std::strerror(errno));
        return kFehler;
    }
}

// The values: from three lines of standard input (--stdin), or from the
// command line, asking on the terminal for those left off.
int Werte(int argc, char** argv, const char*& datei, Wert (&werte)[3])
{
    if (argc == 3 && std::strcmp(argv[1], "--stdin") == 0) {
        datei = argv[2];
        for (Wert& w : werte) {
            if (!ZeileLesen(w)) {
                std::fprintf(stderr, "lza-config: --stdin expects three lines: LOGIN, PASSWORD, SERVICE\n");
                return kAufruf;
            }
        }
        return Pruefen(werte, 3);
    }
    if (argc < 2 || argc > 5 || argv[1][0] == '-') {
        Hilfe(stderr);
        return kAufruf;
    }
    datei = argv[1];
    int gegeben = argc - 2;
    for (int i = 0; i < gegeben; ++i) Setzen(werte[i], argv[i + 2]);
    // What the command line gives is checked before anything is asked.
    int ergebnis = Pruefen(werte, gegeben);
    if (ergebnis != kOk || gegeben == 3) return ergebnis;
    if (!::isatty(STDIN_FILENO)) {
        std::fprintf(stderr,
                     "lza-config: %s not given and standard input is no terminal to ask on; give the "
                     "values as arguments or use --stdin\n",
                     kFelder[gegeben]);
        return kAufruf;
    }
    for (int i = gegeben; i < 3 && ergebnis == kOk; ++i) ergebnis = Erfragen(i, werte);
    return ergebnis;
}

}  // namespace

int main(int argc, char** argv)
{
    Prozess_NichtAuslesbar();
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        Hilfe(stdout);
        return kOk;
    }
    const char* datei = nullptr;
    Wert werte[3] = {};
    int ergebnis = Werte(argc, argv, datei, werte);
    if (ergebnis == kOk) ergebnis = Schreiben(datei, werte);
    for (Wert& w : werte) Loeschen(w);
    return ergebnis;
}
