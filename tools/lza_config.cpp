// lza-config: writes the configuration file from which the run takes its
// database login.
//
// The values come from the command line or, with --stdin, from three lines of
// standard input (which keeps the password out of the process list). Each is
// enciphered under the cipher key the run uses (CFG_SCHLUESSEL) and written
// by Cfg_DateiSchreiben. The tool prints names of fields and of the file,
// never a value.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "base/Cfg.h"
#include "base/Cfg_Schreiben.h"

namespace {

constexpr int kOk = 0;
constexpr int kFehler = 1;
constexpr int kAufruf = 2;

void Hilfe(std::FILE* aus)
{
    std::fprintf(aus,
                 "Usage: lza-config FILE LOGIN PASSWORD SERVICE\n"
                 "       lza-config --stdin FILE\n"
                 "       lza-config --help\n"
                 "\n"
                 "Writes the database login, password and service name to FILE, each\n"
                 "enciphered, in the form the evaluation run reads. The run reads\n"
                 "%s relative to its working directory.\n"
                 "\n"
                 "  --stdin   read LOGIN, PASSWORD and SERVICE from three lines of standard\n"
                 "            input instead of the command line (keeps the password out of\n"
                 "            the process list and the shell history)\n"
                 "  --help    show this text\n"
                 "\n"
                 "Each value may hold at most %d characters (bytes). The folder of FILE is\n"
                 "created when missing; an existing FILE is replaced whole and the new file\n"
                 "is readable by its owner only.\n"
                 "\n"
                 "Environment:\n"
                 "  %s   cipher key (seven characters; longer keys are cut to\n"
                 "                   seven); the run must use the same key. Unset or empty\n"
                 "                   selects the built-in default key.\n"
                 "\n"
                 "Exit codes: 0 written, 1 the folder or file could not be written,\n"
                 "2 wrong arguments or a value longer than %d characters.\n",
                 CFG_DATEI, CFG_WERT_MAX, CFG_SCHLUESSEL_VARIABLE, CFG_WERT_MAX);
}

bool ZeileVonEingabe(std::string& zeile)
{
    if (!std::getline(std::cin, zeile)) return false;
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        Hilfe(stdout);
        return kOk;
    }

    const char* datei = nullptr;
    std::string werte[3];
    if (argc == 3 && std::strcmp(argv[1], "--stdin") == 0) {
        datei = argv[2];
        for (std::string& w : werte) {
            if (!ZeileVonEingabe(w)) {
                std::fprintf(stderr, "lza-config: --stdin expects three lines: LOGIN, PASSWORD, SERVICE\n");
                return kAufruf;
            }
        }
    } else if (argc == 5 && argv[1][0] != '-') {
        datei = argv[1];
        for (int i = 0; i < 3; ++i) werte[i] = argv[i + 2];
    } else {
        Hilfe(stderr);
        return kAufruf;
    }

    const char* felder[3] = {"LOGIN", "PASSWORD", "SERVICE"};
    for (int i = 0; i < 3; ++i) {
        if (werte[i].size() > static_cast<std::size_t>(CFG_WERT_MAX)) {
            std::fprintf(stderr, "lza-config: %s is longer than %d characters (%zu); nothing written\n",
                         felder[i], CFG_WERT_MAX, werte[i].size());
            return kAufruf;
        }
        if (werte[i].find('\0') != std::string::npos) {
            std::fprintf(stderr, "lza-config: %s holds a NUL character; nothing written\n", felder[i]);
            return kAufruf;
        }
    }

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
