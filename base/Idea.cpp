// IDEA block cipher and the text forms of enciphered values.
//
// The cipher follows the reference algorithm word for word: eight rounds of
// multiplication modulo 65537 (0 standing for 65536), addition modulo 65536
// and exclusive or, then the output transformation. Every word leaving a
// routine here lies in 0..65535; words read from a cipher text are taken
// modulo 65536, so a malformed text deciphers to some text but never to a
// value outside a word.
//
// Working buffers are allocated without throwing; when memory runs out the
// result is the empty text. A buffer that held words of a plain text is
// cleared with explicit_bzero before it is given back.
#include "base/Idea.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr int32_t kMaske = 0xFFFF;

std::size_t AufVierer(std::size_t n)
{
    return (n + 3) / 4 * 4;
}

std::unique_ptr<int32_t[]> Worte(std::size_t n)
{
    // One word more, so that a zero-length request still yields an area.
    std::unique_ptr<int32_t[]> p(new (std::nothrow) int32_t[n + 1]);
    if (p) std::memset(p.get(), 0, (n + 1) * sizeof(int32_t));
    return p;
}

// The two decimal digits that a letter stands for; a character outside
// 'A'..'A'+99 is taken modulo 100 so that every letter gives two digits.
int32_t BuchstabenWert(char c)
{
    int32_t v = static_cast<int32_t>(static_cast<unsigned char>(c)) - 'A';
    return ((v % 100) + 100) % 100;
}

}  // namespace

int32_t Idea_Mul(int32_t a, int32_t b)
{
    int64_t x = a & kMaske;
    int64_t y = b & kMaske;
    if (x == 0) x = 65536;
    if (y == 0) y = 65536;
    int64_t p = x * y % 65537;
    return p == 65536 ? 0 : static_cast<int32_t>(p);
}

int32_t Idea_Inv(int32_t x)
{
    x &= kMaske;
    if (x <= 1) return x;  // 0 (65536) and 1 are their own inverses
    // Extended Euclid on (65537, x); 65537 is prime, so the inverse exists.
    int64_t r0 = 65537, r1 = x;
    int64_t t0 = 0, t1 = 1;
    while (r1 != 0) {
        int64_t q = r0 / r1;
        int64_t r2 = r0 - q * r1;
        r0 = r1;
        r1 = r2;
        int64_t t2 = t0 - q * t1;
        t0 = t1;
        t1 = t2;
    }
    int64_t inv = t0 % 65537;
    if (inv < 0) inv += 65537;
    return static_cast<int32_t>(inv & kMaske);
}

void Idea_Key(const char* schluessel, int32_t z[6][9])
{
    int32_t wort[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8 && schluessel != nullptr && schluessel[i] != '\0'; ++i)
        wort[i] = static_cast<unsigned char>(schluessel[i]);

    for (int j = 0; j < 6; ++j)
        for (int r = 0; r < 9; ++r) z[j][r] = 0;

    // Subkeys are the key's eight words, then the key rotated left by 25 bits,
    // eight words at a time, until 52 are taken.
    for (int k = 0; k < 52; ++k) {
        int i = k % 8;
        if (k > 0 && i == 0) {
            int32_t neu[8];
            for (int w = 0; w < 8; ++w)
                neu[w] = ((wort[(w + 1) % 8] << 9) | (wort[(w + 2) % 8] >> 7)) & kMaske;
            std::memcpy(wort, neu, sizeof wort);
        }
        z[k % 6][k / 6] = wort[i];
    }
}

void Idea_DeKey(const int32_t z[6][9], int32_t dk[6][9])
{
    int32_t d[6][9];
    for (int rc = 0; rc < 9; ++rc) {
        int dc = 8 - rc;
        d[0][dc] = Idea_Inv(z[0][rc]);
        d[3][dc] = Idea_Inv(z[3][rc]);
        bool aussen = rc == 0 || rc == 8;
        d[1][dc] = (65536 - (aussen ? z[1][rc] : z[2][rc])) & kMaske;
        d[2][dc] = (65536 - (aussen ? z[2][rc] : z[1][rc])) & kMaske;
    }
    for (int rc = 0; rc < 8; ++rc) {
        d[4][7 - rc] = z[4][rc];
        d[5][7 - rc] = z[5][rc];
    }
    d[4][8] = 0;
    d[5][8] = 0;
    // Built aside first, so that dk may be the same table as z.
    std::memcpy(dk, d, sizeof d);
}

void Idea_Cip(const int32_t* ein, int32_t* aus, const int32_t z[6][9], int32_t anzahl)
{
    for (int32_t b = 0; b < anzahl; b += 4) {
        int32_t x[4];
        for (int k = 0; k < 4; ++k) x[k] = b + k < anzahl ? (ein[b + k] & kMaske) : 0;
        int32_t x1 = x[0], x2 = x[1], x3 = x[2], x4 = x[3];
        for (int r = 0; r < 8; ++r) {
            x1 = Idea_Mul(x1, z[0][r]);
            x4 = Idea_Mul(x4, z[3][r]);
            x2 = (x2 + z[1][r]) & kMaske;
            x3 = (x3 + z[2][r]) & kMaske;
            int32_t t0 = Idea_Mul(z[4][r], x1 ^ x3);
            int32_t t1 = Idea_Mul(z[5][r], (t0 + (x2 ^ x4)) & kMaske);
            int32_t t2 = (t0 + t1) & kMaske;
            x1 ^= t1;
            x4 ^= t2;
            int32_t neu2 = x3 ^ t1;
            x3 = x2 ^ t2;
            x2 = neu2;
        }
        aus[b] = Idea_Mul(x1, z[0][8]);
        aus[b + 1] = (x3 + z[1][8]) & kMaske;
        aus[b + 2] = (x2 + z[2][8]) & kMaske;
        aus[b + 3] = Idea_Mul(x4, z[3][8]);
        ::explicit_bzero(x, sizeof x);
    }
}

void Idea_Entschl(const char* chiffre, char* klar, const char* schluessel, int32_t form,
                  int32_t klarGroesse)
{
    if (klar == nullptr || klarGroesse <= 0) return;
    klar[0] = '\0';
    if (chiffre == nullptr || (form != IDEA_ZIFFERN && form != IDEA_BUCHSTABEN)) return;

    std::size_t laenge = std::strlen(chiffre);
    // The digit text: the cipher text itself, or two digits per letter. The
    // letter form counts its digit text one longer than it is (the place of
    // its terminator), so its last word may have only four digits.
    std::size_t ziffern = form == IDEA_ZIFFERN ? laenge : 2 * laenge;
    std::size_t w = form == IDEA_ZIFFERN ? laenge / 5 : (2 * laenge + 1) / 5;
    auto ziffer = [&](std::size_t k) -> char {
        if (form == IDEA_ZIFFERN) return chiffre[k];
        int32_t v = BuchstabenWert(chiffre[k / 2]);
        return static_cast<char>('0' + (k % 2 == 0 ? v / 10 : v % 10));
    };

    std::unique_ptr<int32_t[]> ein = Worte(w);
    std::unique_ptr<int32_t[]> aus = Worte(AufVierer(w));
    if (!ein || !aus) return;

    // A word is the value of its digits up to the first non-digit.
    for (std::size_t i = 0; i < w; ++i) {
        int32_t v = 0;
        for (std::size_t k = 5 * i; k < 5 * i + 5 && k < ziffern; ++k) {
            char c = ziffer(k);
            if (c < '0' || c > '9') break;
            v = v * 10 + (c - '0');
        }
        ein[i] = v & kMaske;
    }

    int32_t z[6][9];
    int32_t dk[6][9];
    Idea_Key(schluessel, z);
    Idea_DeKey(z, dk);
    Idea_Cip(ein.get(), aus.get(), dk, static_cast<int32_t>(w));

    std::size_t n = w < static_cast<std::size_t>(klarGroesse) - 1 ? w
                                                                  : static_cast<std::size_t>(klarGroesse) - 1;
    for (std::size_t i = 0; i < n; ++i) klar[i] = static_cast<char>(aus[i] & 0xFF);
    klar[n] = '\0';
    ::explicit_bzero(aus.get(), (AufVierer(w) + 1) * sizeof(int32_t));
}

void Idea_Verschl(const char* klar, char* chiffre, const char* schluessel, int32_t form)
{
    if (chiffre == nullptr || (form != IDEA_ZIFFERN && form != IDEA_BUCHSTABEN)) return;
    chiffre[0] = '\0';
    if (klar == nullptr) return;

    std::size_t laenge = std::strlen(klar);
    std::size_t w = AufVierer(laenge);
    std::unique_ptr<int32_t[]> worte = Worte(w);
    std::unique_ptr<char[]> ziffern(new (std::nothrow) char[5 * w + 1]);
    if (!worte || !ziffern) return;

    for (std::size_t i = 0; i < laenge; ++i) worte[i] = static_cast<unsigned char>(klar[i]);
    int32_t z[6][9];
    Idea_Key(schluessel, z);
    Idea_Cip(worte.get(), worte.get(), z, static_cast<int32_t>(w));

    for (std::size_t i = 0; i < w; ++i) {
        int32_t v = worte[i];
        for (int k = 4; k >= 0; --k) {
            ziffern[5 * i + k] = static_cast<char>('0' + v % 10);
            v /= 10;
        }
    }
    ziffern[5 * w] = '\0';

    if (form == IDEA_ZIFFERN) {
        std::memcpy(chiffre, ziffern.get(), 5 * w + 1);
        return;
    }
    // 5 w is a multiple of 20, so the digits pair up without a remainder.
    std::size_t n = 5 * w / 2;
    for (std::size_t i = 0; i < n; ++i)
        chiffre[i] = static_cast<char>('A' + (ziffern[2 * i] - '0') * 10 + (ziffern[2 * i + 1] - '0'));
    chiffre[n] = '\0';
}

int32_t Idea_CipLen(const char* klar, int32_t form)
{
    std::size_t l = AufVierer(klar == nullptr ? 0 : std::strlen(klar));
    if (form == IDEA_ZIFFERN) return static_cast<int32_t>(5 * l + 1);
    if (form == IDEA_BUCHSTABEN) return static_cast<int32_t>(5 * l / 2 + 1);
    return 0;
}

int32_t Idea_PlainLen(const char* chiffre, int32_t form)
{
    std::size_t l = chiffre == nullptr ? 0 : std::strlen(chiffre);
    if (form == IDEA_ZIFFERN) return static_cast<int32_t>(l / 5 + 1);
    if (form == IDEA_BUCHSTABEN) return static_cast<int32_t>(2 * l / 5 + 1);
    return 0;
}
