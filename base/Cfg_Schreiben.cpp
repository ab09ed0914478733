// Writing the configuration file.
//
// All three values are checked and enciphered before anything touches the
// disk. The text is written to a temporary file beside the target (created
// with mode 0600 by mkstemp), flushed to disk and renamed over the target,
// so a reader sees the old file or the new one, never a part. Plain values
// are held only in the caller's strings and are never written out.
#include "base/Cfg_Schreiben.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "base/Cfg.h"
#include "base/Idea.h"

namespace {

bool AllesSchreiben(int fd, const char* daten, std::size_t laenge)
{
    while (laenge > 0) {
        ssize_t n = ::write(fd, daten, laenge);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        daten += n;
        laenge -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

int32_t Cfg_WertePruefen(const char* login, const char* passwort, const char* dienst)
{
    const char* werte[3] = {login, passwort, dienst};
    std::size_t summe = 2;  // '/' and '@'
    for (const char* w : werte) {
        std::size_t n = w == nullptr ? 0 : std::strlen(w);
        if (n > static_cast<std::size_t>(CFG_WERT_MAX)) return CFG_SCHREIBEN_ZU_LANG;
        summe += n;
    }
    for (const char* w : werte)
        if (w == nullptr || *w == '\0') return CFG_SCHREIBEN_LEER;
    if (summe > static_cast<std::size_t>(CFG_VERBINDUNG_MAX)) return CFG_SCHREIBEN_VERBINDUNG;
    return CFG_SCHREIBEN_OK;
}

int32_t Cfg_DateiSchreiben(const char* datei, const char* login, const char* passwort,
                           const char* dienst, const char* schluessel)
{
    const char* namen[3] = {CFG_NAME_LOGIN, CFG_NAME_PASS, CFG_NAME_NET8};
    const char* werte[3] = {login, passwort, dienst};
    for (const char* w : werte)
        if (w == nullptr || std::strlen(w) > static_cast<std::size_t>(CFG_WERT_MAX)) return CFG_SCHREIBEN_ZU_LANG;
    if (datei == nullptr || *datei == '\0') {
        errno = ENOENT;
        return CFG_SCHREIBEN_DATEI;
    }

    std::string text;
    for (int i = 0; i < 3; ++i) {
        char chiffre[5 * CFG_WERT_MAX + 1];
        Idea_Verschl(werte[i], chiffre, schluessel, IDEA_ZIFFERN);
        char zeile[64];
        std::snprintf(zeile, sizeof zeile, "%d;KEY%d;\n%d;%s;", i + 1, i + 1, i + 1, namen[i]);
        text += zeile;
        text += chiffre;
        text += '\n';
    }

    std::filesystem::path ordner = std::filesystem::path(datei).parent_path();
    if (!ordner.empty()) {
        std::error_code fehler;
        std::filesystem::create_directories(ordner, fehler);
        if (fehler) {
            errno = fehler.value();
            return CFG_SCHREIBEN_ORDNER;
        }
    }

    std::string vorlage = std::string(datei) + ".XXXXXX";
    int fd = ::mkstemp(vorlage.data());
    if (fd < 0) return CFG_SCHREIBEN_DATEI;
    bool ok = AllesSchreiben(fd, text.data(), text.size()) && ::fsync(fd) == 0;
    int fehler = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        fehler = errno;
    }
    if (ok && std::rename(vorlage.c_str(), datei) != 0) {
        ok = false;
        fehler = errno;
    }
    if (!ok) {
        ::unlink(vorlage.c_str());
        errno = fehler;
        return CFG_SCHREIBEN_DATEI;
    }
    return CFG_SCHREIBEN_OK;
}
