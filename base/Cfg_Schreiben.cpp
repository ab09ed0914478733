// Writing the configuration file.
//
// All three values are checked and enciphered before anything touches the
// disk. The text is written to a temporary file beside the target (created
// with mode 0600 by mkstemp), flushed to disk and renamed over the target,
// so a reader sees the old file or the new one, never a part. The temporary
// file takes the old file's owner, group and mode before it holds anything.
// Plain values are held only in the caller's strings and are never written
// out.
#include "base/Cfg_Schreiben.h"

#include <fcntl.h>
#include <sys/stat.h>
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

// Gives the temporary file the owner, group and mode of the file it is to
// replace, when there is one; a new file stays as mkstemp made it (0600).
// CFG_SCHREIBEN_EIGNER when the owner and group cannot be given, with errno
// set as fchown left it.
int32_t WieDieAlte(int fd, const char* datei)
{
    struct stat alt {};
    struct stat neu {};
    // The file the name leads to, also through a symbolic link.
    if (::stat(datei, &alt) != 0 || !S_ISREG(alt.st_mode)) return CFG_SCHREIBEN_OK;
    if (::fstat(fd, &neu) != 0) return CFG_SCHREIBEN_DATEI;
    if ((neu.st_uid != alt.st_uid || neu.st_gid != alt.st_gid) && ::fchown(fd, alt.st_uid, alt.st_gid) != 0)
        return CFG_SCHREIBEN_EIGNER;
    // After the owner, whose change may clear set-id bits.
    return ::fchmod(fd, alt.st_mode & 07777) == 0 ? CFG_SCHREIBEN_OK : CFG_SCHREIBEN_DATEI;
}

}  // namespace

int32_t Cfg_WertPruefen(const char* wert)
{
    std::size_t n = wert == nullptr ? 0 : std::strlen(wert);
    if (n > static_cast<std::size_t>(CFG_WERT_MAX)) return CFG_SCHREIBEN_ZU_LANG;
    return n == 0 ? CFG_SCHREIBEN_LEER : CFG_SCHREIBEN_OK;
}

int32_t Cfg_WertePruefen(const char* login, const char* passwort, const char* dienst)
{
    const char* werte[3] = {login, passwort, dienst};
    // The length is named before an empty value.
    for (int32_t gesucht : {CFG_SCHREIBEN_ZU_LANG, CFG_SCHREIBEN_LEER})
        for (const char* w : werte)
            if (Cfg_WertPruefen(w) == gesucht) return gesucht;
    std::size_t summe = std::strlen(login) + 1 + std::strlen(passwort) + 1 + std::strlen(dienst);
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
    int32_t status = WieDieAlte(fd, datei);
    bool ok = status == CFG_SCHREIBEN_OK && AllesSchreiben(fd, text.data(), text.size()) && ::fsync(fd) == 0;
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
        return status == CFG_SCHREIBEN_EIGNER ? CFG_SCHREIBEN_EIGNER : CFG_SCHREIBEN_DATEI;
    }
    return CFG_SCHREIBEN_OK;
}
