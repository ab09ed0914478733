// lza-config: writes the configuration file from which the run takes its
// database login.
//
// The values come from the command line, or, with --stdin, from three lines
// of standard input. A value left off the command line is asked for when
// standard input is a terminal: the password without echo and twice, so that
// it never stands in the process list or the shell history. The values are
// checked as the run will use them (Cfg_WertePruefen): a value the run would
// refuse at every start is refused here, and nothing is written. Each value
// is enciphered under the cipher key the run uses (CFG_SCHLUESSEL) and
// written by Cfg_DateiSchreiben. The tool prints names of fields and of the
// file, never a value, and like the run it is non-dumpable while it holds the
// password.
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "base/Cfg.h"
#include "base/Cfg_Schreiben.h"
#include "base/Prozess.h"

namespace {

constexpr int kOk = 0;
constexpr int kFehler = 1;
constexpr int kAufruf = 2;

const char* const kFelder[3] = {"LOGIN", "PASSWORD", "SERVICE"};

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
                 "\n"
                 "  --stdin   read LOGIN, PASSWORD and SERVICE from three lines of standard\n"
                 "            input (for scripts; standard input need not be a terminal)\n"
                 "  --help    show this text\n"
                 "\n"
                 "Each value must hold 1 to %d characters (bytes), and LOGIN, '/',\n"
                 "PASSWORD, '@' and SERVICE together at most %d: the run refuses\n"
                 "anything else at every start. The folder of FILE is created when\n"
                 "missing; an existing FILE is replaced whole and the new file is readable\n"
                 "by its owner only.\n"
                 "\n"
                 "Environment:\n"
                 "  %s   cipher key (seven characters; longer keys are cut to\n"
                 "                   seven); the run must use the same key. Unset or empty\n"
                 "                   selects the built-in default key.\n"
                 "\n"
                 "Exit codes: 0 written, 1 the folder or file could not be written,\n"
                 "2 wrong arguments or values the run would refuse; nothing is written\n"
                 "then.\n",
                 CFG_DATEI, CFG_WERT_MAX, CFG_VERBINDUNG_MAX, CFG_SCHLUESSEL_VARIABLE);
}

bool ZeileVonEingabe(std::string& zeile)
{
    if (!std::getline(std::cin, zeile)) return false;
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    return true;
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
bool Fragen(const char* feld, bool geheim, std::string& wert)
{
    auto frage = [feld] {
        std::fprintf(stderr, "%s: ", feld);
        std::fflush(stderr);
    };
    if (!geheim) {
        frage();
        return ZeileVonEingabe(wert);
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
        ok = ZeileVonEingabe(wert);
    }
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_terminal);
    g_echoAus = 0;
    for (std::size_t i = 0; i < sizeof kSignale / sizeof kSignale[0]; ++i)
        ::sigaction(kSignale[i], &alt[i], nullptr);
    std::fputc('\n', stderr);  // the line end the user typed was not echoed
    return ok;
}

// Overwrites a value before its memory is given back.
void Loeschen(std::string& wert)
{
    volatile char* p = wert.data();
    for (std::size_t i = 0; i < wert.size(); ++i) p[i] = 0;
    wert.clear();
}

int Pruefen(const std::string (&werte)[3])
{
    for (int i = 0; i < 3; ++i) {
        if (werte[i].find('\0') != std::string::npos) {
            std::fprintf(stderr, "lza-config: %s holds a NUL character; nothing written\n", kFelder[i]);
            return kAufruf;
        }
    }
    switch (Cfg_WertePruefen(werte[0].c_str(), werte[1].c_str(), werte[2].c_str())) {
    case CFG_SCHREIBEN_OK:
        return kOk;
    case CFG_SCHREIBEN_ZU_LANG:
        for (int i = 0; i < 3; ++i) {
            if (werte[i].size() > static_cast<std::size_t>(CFG_WERT_MAX))
                std::fprintf(stderr, "lza-config: %s is longer than %d characters (%zu); nothing written\n",
                             kFelder[i], CFG_WERT_MAX, werte[i].size());
        }
        return kAufruf;
    case CFG_SCHREIBEN_LEER:
        for (int i = 0; i < 3; ++i) {
            if (werte[i].empty())
                std::fprintf(stderr, "lza-config: %s is empty, which the run refuses; nothing written\n",
                             kFelder[i]);
        }
        return kAufruf;
    default:
        std::fprintf(stderr,
                     "lza-config: LOGIN, '/', PASSWORD, '@' and SERVICE make %zu characters; the run "
                     "connects with at most %d; nothing written\n",
                     werte[0].size() + werte[1].size() + werte[2].size() + 2, CFG_VERBINDUNG_MAX);
        return kAufruf;
    }
}

int Schreiben(const char* datei, const std::string (&werte)[3])
{
    const char* gesetzt = std::getenv(CFG_SCHLUESSEL_VARIABLE);
    if (gesetzt != nullptr && std::strlen(gesetzt) > static_cast<std::size_t>(CFG_SCHLUESSEL_LAENGE))
        std::fprintf(stderr, "lza-config: warning: %s is longer than %d characters; only the first %d are used\n",
                     CFG_SCHLUESSEL_VARIABLE, CFG_SCHLUESSEL_LAENGE, CFG_SCHLUESSEL_LAENGE);

    int32_t status = Cfg_DateiSchreiben(datei, werte[0].c_str(), werte[1].c_str(), werte[2].c_str(),
                                        Cfg_Schluessel());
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
    default:
        std::fprintf(stderr, "lza-config: cannot write %s: %s\n", datei, std::strerror(errno));
        return kFehler;
    }
}

// The values: from three lines of standard input (--stdin), or from the
// command line, asking on the terminal for those left off.
int Werte(int argc, char** argv, const char*& datei, std::string (&werte)[3])
{
    if (argc == 3 && std::strcmp(argv[1], "--stdin") == 0) {
        datei = argv[2];
        for (std::string& w : werte) {
            if (!ZeileVonEingabe(w)) {
                std::fprintf(stderr, "lza-config: --stdin expects three lines: LOGIN, PASSWORD, SERVICE\n");
                return kAufruf;
            }
        }
        return kOk;
    }
    if (argc < 2 || argc > 5 || argv[1][0] == '-') {
        Hilfe(stderr);
        return kAufruf;
    }
    datei = argv[1];
    int gegeben = argc - 2;
    for (int i = 0; i < gegeben; ++i) werte[i] = argv[i + 2];
    if (gegeben == 3) return kOk;
    if (!::isatty(STDIN_FILENO)) {
        std::fprintf(stderr,
                     "lza-config: %s not given and standard input is no terminal to ask on; give the "
                     "values as arguments or use --stdin\n",
                     kFelder[gegeben]);
        return kAufruf;
    }
    for (int i = gegeben; i < 3; ++i) {
        if (i != 1) {
            if (Fragen(kFelder[i], false, werte[i])) continue;
            std::fprintf(stderr, "lza-config: no %s given; nothing written\n", kFelder[i]);
            return kAufruf;
        }
        std::string nochmal;
        bool ok = Fragen("PASSWORD", true, werte[1]) && Fragen("PASSWORD again", true, nochmal);
        bool gleich = ok && nochmal == werte[1];
        Loeschen(nochmal);
        if (!ok) {
            std::fprintf(stderr, "lza-config: no PASSWORD given; nothing written\n");
            return kAufruf;
        }
        if (!gleich) {
            std::fprintf(stderr, "lza-config: the two passwords differ; nothing written\n");
            return kAufruf;
        }
    }
    return kOk;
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
    std::string werte[3];
    int ergebnis = Werte(argc, argv, datei, werte);
    if (ergebnis == kOk) ergebnis = Pruefen(werte);
    if (ergebnis == kOk) ergebnis = Schreiben(datei, werte);
    for (std::string& w : werte) Loeschen(w);
    return ergebnis;
}
