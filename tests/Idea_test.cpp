// Tests of the value cipher: the published IDEA vector, the modular
// arithmetic, and the digit and letter forms of cipher text.
#include "base/Idea.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Key words 1..8 as a key text (eight bytes, terminator after them).
const char kVektorSchluessel[] = {1, 2, 3, 4, 5, 6, 7, 8, 0};

std::string Verschl(const std::string& klar, const char* schluessel, int32_t form)
{
    std::vector<char> puffer(static_cast<std::size_t>(Idea_CipLen(klar.c_str(), form)) + 8, '#');
    Idea_Verschl(klar.c_str(), puffer.data(), schluessel, form);
    // Exactly CipLen bytes are written, the last one the terminator.
    std::size_t n = static_cast<std::size_t>(Idea_CipLen(klar.c_str(), form));
    EXPECT_EQ(puffer[n - 1], '\0');
    EXPECT_EQ(puffer[n], '#');
    return std::string(puffer.data());
}

std::string Entschl(const std::string& chiffre, const char* schluessel, int32_t form)
{
    int32_t groesse = Idea_PlainLen(chiffre.c_str(), form);
    std::vector<char> puffer(static_cast<std::size_t>(groesse) + 8, '#');
    Idea_Entschl(chiffre.c_str(), puffer.data(), schluessel, form, groesse);
    EXPECT_EQ(puffer[static_cast<std::size_t>(groesse)], '#') << "written past the buffer";
    return std::string(puffer.data());
}

}  // namespace

TEST(IdeaTest, PublishedVectorEnciphersAndDeciphers)
{
    int32_t z[6][9];
    int32_t dk[6][9];
    Idea_Key(kVektorSchluessel, z);
    Idea_DeKey(z, dk);

    const int32_t klar[4] = {0x0000, 0x0001, 0x0002, 0x0003};
    int32_t chiffre[4];
    Idea_Cip(klar, chiffre, z, 4);
    EXPECT_EQ(chiffre[0], 0x11FB);
    EXPECT_EQ(chiffre[1], 0xED2B);
    EXPECT_EQ(chiffre[2], 0x0198);
    EXPECT_EQ(chiffre[3], 0x6DE5);

    int32_t zurueck[4];
    Idea_Cip(chiffre, zurueck, dk, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(zurueck[i], klar[i]) << "word " << i;
}

TEST(IdeaTest, KeyScheduleAndUnusedCells)
{
    int32_t z[6][9];
    Idea_Key(kVektorSchluessel, z);
    // The first eight subkeys are the key words, in round order.
    EXPECT_EQ(z[0][0], 1);
    EXPECT_EQ(z[5][0], 6);
    EXPECT_EQ(z[0][1], 7);
    EXPECT_EQ(z[1][1], 8);
    // The ninth subkey is the key rotated by 25 bits: (2 << 9) | (3 >> 7).
    EXPECT_EQ(z[2][1], 0x0400);
    EXPECT_EQ(z[4][8], 0);
    EXPECT_EQ(z[5][8], 0);

    // The key text is read up to its terminator and at most eight bytes.
    int32_t kurz[6][9];
    int32_t lang[6][9];
    Idea_Key("KVELMAR", kurz);
    Idea_Key("KVELMAR\0XYZ", lang);
    EXPECT_EQ(std::memcmp(kurz, lang, sizeof kurz), 0);
}

TEST(IdeaTest, MulAndInvOverAllWords)
{
    EXPECT_EQ(Idea_Mul(0, 0), 1);       // 65536 * 65536 = 1 mod 65537
    EXPECT_EQ(Idea_Mul(0, 1), 0);       // 65536 stays 65536, written as 0
    EXPECT_EQ(Idea_Mul(2, 32769), 1);   // 65538 mod 65537
    EXPECT_EQ(Idea_Mul(65535, 65535), 4);
    EXPECT_EQ(Idea_Inv(0), 0);
    EXPECT_EQ(Idea_Inv(1), 1);
    for (int32_t x = 0; x < 65536; ++x) {
        int32_t inv = Idea_Inv(x);
        ASSERT_GE(inv, 0);
        ASSERT_LT(inv, 65536);
        ASSERT_EQ(Idea_Mul(x, inv), 1) << "x=" << x;
    }
}

TEST(IdeaTest, PartialBlockIsFilledWithZeroWords)
{
    int32_t z[6][9];
    Idea_Key("KVELMAR", z);
    const int32_t drei[3] = {'a', 'b', 'c'};
    const int32_t vier[4] = {'a', 'b', 'c', 0};
    int32_t aus3[4] = {-1, -1, -1, -1};
    int32_t aus4[4];
    Idea_Cip(drei, aus3, z, 3);
    Idea_Cip(vier, aus4, z, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(aus3[i], aus4[i]) << "word " << i;
}

TEST(IdeaTest, RoundTripsInBothForms)
{
    const std::string texte[] = {
        "",
        "a",
        "abc",
        "abcd",
        "abcde",
        "scott",
        "1234567890123456789012345678901234567890",  // 40 characters
        "\xe4\xf6\xfc\xdf~ ;\n",                      // bytes above 127, ';' and a line end
    };
    for (int32_t form : {IDEA_ZIFFERN, IDEA_BUCHSTABEN}) {
        for (const std::string& t : texte) {
            std::string c = Verschl(t, "KVELMAR", form);
            EXPECT_EQ(Entschl(c, "KVELMAR", form), t) << "form " << form << ", length " << t.size();
        }
    }
}

TEST(IdeaTest, DigitFormWritesFiveDigitsPerWord)
{
    std::string c = Verschl("abcde", "KVELMAR", IDEA_ZIFFERN);
    ASSERT_EQ(c.size(), 40u);  // two blocks of four words
    for (std::size_t i = 0; i < c.size(); i += 5) {
        std::string gruppe = c.substr(i, 5);
        ASSERT_EQ(gruppe.find_first_not_of("0123456789"), std::string::npos) << gruppe;
        EXPECT_LE(std::stoi(gruppe), 65535);
    }
    // The letter form is the same digits, two to a letter.
    std::string b = Verschl("abcde", "KVELMAR", IDEA_BUCHSTABEN);
    ASSERT_EQ(b.size(), 20u);
    for (std::size_t i = 0; i < b.size(); ++i) {
        int32_t nn = static_cast<unsigned char>(b[i]) - 'A';
        EXPECT_EQ(nn, std::stoi(c.substr(2 * i, 2)));
    }
}

TEST(IdeaTest, DecipheringReadsWholeWordsOnly)
{
    std::string c = Verschl("abcd", "KVELMAR", IDEA_ZIFFERN);
    ASSERT_EQ(c.size(), 20u);
    // Three digits beyond the last whole word are not read.
    EXPECT_EQ(Entschl(c + "123", "KVELMAR", IDEA_ZIFFERN), "abcd");
    // A three-character text fills its block with a zero word.
    EXPECT_EQ(Entschl(Verschl("abc", "KVELMAR", IDEA_ZIFFERN), "KVELMAR", IDEA_ZIFFERN), "abc");
    // Another key gives another text.
    EXPECT_NE(Entschl(c, "KVELMAX", IDEA_ZIFFERN), "abcd");
    // Too short for one word.
    EXPECT_EQ(Entschl("1234", "KVELMAR", IDEA_ZIFFERN), "");
}

TEST(IdeaTest, SizeFunctions)
{
    struct Fall {
        const char* text;
        int32_t form;
        int32_t cip;
        int32_t plain;
    };
    const Fall faelle[] = {
        {"", IDEA_ZIFFERN, 1, 1},
        {"abc", IDEA_ZIFFERN, 21, 1},
        {"abcd", IDEA_ZIFFERN, 21, 1},
        {"abcde", IDEA_ZIFFERN, 41, 2},
        {"abc", IDEA_BUCHSTABEN, 11, 2},
        {"abcdefghi", IDEA_BUCHSTABEN, 31, 4},
        {"abc", 2, 0, 0},
        {"abc", -1, 0, 0},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Idea_CipLen(f.text, f.form), f.cip) << f.text << " form " << f.form;
        EXPECT_EQ(Idea_PlainLen(f.text, f.form), f.plain) << f.text << " form " << f.form;
    }
    EXPECT_EQ(Idea_PlainLen("12345678901234567890", IDEA_ZIFFERN), 5);
    EXPECT_EQ(Idea_PlainLen("12345678901234567890123", IDEA_ZIFFERN), 5);
}

TEST(IdeaTest, DecipheringNeverWritesPastThePlainBuffer)
{
    // Two letters count as five digits: one word, but PlainLen gives 1 byte.
    char puffer[4] = {'#', '#', '#', '#'};
    ASSERT_EQ(Idea_PlainLen("BC", IDEA_BUCHSTABEN), 1);
    Idea_Entschl("BC", puffer, "KVELMAR", IDEA_BUCHSTABEN, 1);
    EXPECT_EQ(puffer[0], '\0');
    EXPECT_EQ(puffer[1], '#');

    // A small buffer cuts a longer plain text.
    std::string c = Verschl("abcdefgh", "KVELMAR", IDEA_ZIFFERN);
    char klein[4] = {'#', '#', '#', '#'};
    Idea_Entschl(c.c_str(), klein, "KVELMAR", IDEA_ZIFFERN, 3);
    EXPECT_STREQ(klein, "ab");
    EXPECT_EQ(klein[3], '#');

    // Digit groups above 65535 or with other characters still give a text.
    char rest[8];
    Idea_Entschl("99999x1234abcde00000", rest, "KVELMAR", IDEA_ZIFFERN, sizeof rest);
    EXPECT_LE(std::strlen(rest), 4u);
}
