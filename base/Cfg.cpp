// The configuration reader.
//
// A lookup opens the file, reads it two lines at a time, cuts key, number,
// name and value out of each pair with Str_PosN and Str_Teil, and stops at
// the first pair that matches, deciphering its value into the reader state.
// The cutting rules give the odd cases their meaning: a first line with fewer
// than two ';' has the key ""; a second line with one ';' has no name; a
// value right at the line end is taken as the rest of the line (the line end
// alone, which deciphers to ""); a last line without a line end has an empty
// value; a second line without ';' has no number (0) and the whole line as
// its value.
//
// Limits: a first line keeps 198 characters and a second line 398, each
// followed by its line end; the rest of a longer line is skipped, so a long
// line never shifts the pairing of the lines after it. Key, name and value
// are cut to 200 characters. The file is read as text: a CR right before a
// LF is dropped.
//
// A deciphered value lives only in the reader state and the caller's
// buffers; nothing here writes it anywhere else. Every buffer of this module
// that held one is cleared with explicit_bzero, which the compiler may not
// drop as a store that is never read.
#include "base/Cfg.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/Idea.h"
#include "sql/Text.h"

namespace {

CfgLeser g_leser{};
char g_schluessel[CFG_SCHLUESSEL_LAENGE + 1];

void LeserLeeren()
{
    ::explicit_bzero(&g_leser, sizeof g_leser);
}

// Reads one line into "puffer" (max + 2 bytes): at most "max" characters,
// then its LF if it has one, then the terminator. False at end of file
// before any character.
bool ZeileLesen(std::FILE* f, char* puffer, int32_t max)
{
    int32_t n = 0;
    bool gelesen = false;
    int c;
    while ((c = std::getc(f)) != EOF) {
        gelesen = true;
        if (c == '\r') {
            int d = std::getc(f);
            if (d == '\n')
                c = '\n';
            else if (d != EOF)
                std::ungetc(d, f);
        }
        if (c == '\n') {
            puffer[n++] = '\n';
            break;
        }
        if (n < max) puffer[n++] = static_cast<char>(c);
    }
    puffer[n] = '\0';
    return gelesen;
}

// Decimal value of a text: leading white space, one sign, then digits up to
// the first other character; no digit gives 0. Held to the int32_t range.
int32_t Zahl(const char* text)
{
    const char* p = text;
    while (*p != '\0' && std::isspace(static_cast<unsigned char>(*p))) ++p;
    bool negativ = false;
    if (*p == '+' || *p == '-') negativ = *p++ == '-';
    int64_t v = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        v = v * 10 + (*p - '0');
        if (v > int64_t{INT32_MAX} + 1) v = int64_t{INT32_MAX} + 1;
    }
    if (negativ) return static_cast<int32_t>(-v);
    return v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v);
}

}  // namespace

int32_t Str_PosN(const char* text, char ch, int32_t c)
{
    int32_t gefunden = -1;
    if (text == nullptr || c < 1) return gefunden;
    int32_t anzahl = 0;
    for (int32_t i = 0; text[i] != '\0'; ++i) {
        if (text[i] != ch) continue;
        gefunden = i;
        if (++anzahl == c) break;
    }
    return gefunden;
}

char* Str_Teil(const char* text, int32_t start, int32_t n, char* ziel, int32_t zielGroesse)
{
    if (text == nullptr || ziel == nullptr || zielGroesse <= 0 || start < 0) return ziel;
    int32_t laenge = static_cast<int32_t>(::strnlen(text, INT32_MAX - 1));
    if (start > laenge) return ziel;
    if (n == 0) n = laenge - start + 1;
    if (n < 0) return ziel;
    if (n > zielGroesse - 1) n = zielGroesse - 1;
    // Copies up to the text's terminator, then fills with NULs to ziel[n].
    int32_t i = 0;
    for (; i < n && text[start + i] != '\0'; ++i) ziel[i] = text[start + i];
    for (; i <= n; ++i) ziel[i] = '\0';
    return ziel;
}

void Cfg_WertLesen(const char* schluessel, const char* name, int32_t nummer, const char* datei)
{
    if (schluessel == nullptr) schluessel = "";
    if (name == nullptr) name = "";
    LeserLeeren();
    std::FILE* f = datei == nullptr ? nullptr : std::fopen(datei, "r");
    if (f == nullptr) return;

    char erste[CFG_ZEILE1_MAX + 2];
    char zweite[CFG_ZEILE2_MAX + 2];
    for (;;) {
        if (!ZeileLesen(f, erste, CFG_ZEILE1_MAX) || !ZeileLesen(f, zweite, CFG_ZEILE2_MAX)) break;

        int32_t p1 = Str_PosN(erste, ';', 1);
        int32_t p2 = Str_PosN(erste, ';', 2);
        Str_Teil(erste, p1 + 1, p2 - p1 - 1, g_leser.Schluessel);

        int32_t q1 = Str_PosN(zweite, ';', 1);
        int32_t q2 = Str_PosN(zweite, ';', 2);
        char zahl[CFG_ZEILE2_MAX + 2] = "";
        Str_Teil(zweite, 0, q1, zahl);
        g_leser.Nummer = Zahl(zahl);
        Str_Teil(zweite, q1 + 1, q2 - q1 - 1, g_leser.Name);
        if (q1 >= 0) {
            // Without a line end the length is negative and the value stays "".
            int32_t e = Str_PosN(zweite, '\n', 1);
            Str_Teil(zweite, q2 + 1, e - q2 - 1, g_leser.Wert);
        } else {
            Str_Teil(zweite, q2 + 1, 0, g_leser.Wert);
        }

        if (std::strcmp(g_leser.Schluessel, schluessel) == 0 || std::strcmp(g_leser.Name, name) == 0 ||
            g_leser.Nummer == nummer) {
            // 200 digits are 40 words; the buffer holds them and a terminator.
            char klar[CFG_FELD_MAX + 2];
            Idea_Entschl(g_leser.Wert, klar, Cfg_Schluessel(), IDEA_ZIFFERN, sizeof klar);
            Text_Setzen(g_leser.Wert, Text_Von(klar));
            ::explicit_bzero(klar, sizeof klar);
            std::fclose(f);
            return;
        }
        LeserLeeren();
    }
    std::fclose(f);
}

const CfgLeser& Cfg_Leser()
{
    return g_leser;
}

void Cfg_LoginLesen(char (&login)[CFG_LOGIN_GROESSE], char (&passwort)[CFG_LOGIN_GROESSE],
                    char (&dienst)[CFG_LOGIN_GROESSE])
{
    Cfg_WertLesen("", CFG_NAME_LOGIN, 0, CFG_DATEI);
    Text_Setzen(login, Text_Von(g_leser.Wert));
    Cfg_WertLesen("", CFG_NAME_PASS, 0, CFG_DATEI);
    Text_Setzen(passwort, Text_Von(g_leser.Wert));
    Cfg_WertLesen("", CFG_NAME_NET8, 0, CFG_DATEI);
    Text_Setzen(dienst, Text_Von(g_leser.Wert));
    LeserLeeren();
}

const char* Cfg_Schluessel()
{
    const char* wert = std::getenv(CFG_SCHLUESSEL_VARIABLE);
    Text_Setzen(g_schluessel, wert != nullptr && *wert != '\0' ? wert : CFG_SCHLUESSEL_VORGABE);
    return g_schluessel;
}
