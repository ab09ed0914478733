/*
 * Tests that a signed count of seconds is stored as a decimal minutes.seconds value and converted
 * back, and that a cleared LzaZustand is empty. The seconds always sit in the two decimal places,
 * so 90 s is stored as 1.30. Reading a stored value clamps it to the int32 range, and reading NaN
 * gives 0. The sum helpers also stop at those bounds.
 */
#include "evaluation/Lza_Zustand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Bounds of the seconds range: kMax is 2147483647 s, which is 35791394 min and 7 s, so it is
// stored as 35791394.07.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(LzaZustandDauer, SecondsToStoredAndBack)
{
    struct Fall {
        int32_t sekunden;
        double gespeichert;
    } faelle[] = {
        {0, 0.0},      {29, 0.29},     {59, 0.59},      {60, 1.00},    {90, 1.30},
        {3599, 59.59}, {3600, 60.00},  {3661, 61.01},   {-90, -1.30},  {-29, -0.29},
        {kMax, 35791394.07}, {kMin, -35791394.08},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sekunden);
        // Exact: the stored value is the double nearest to the decimal.
        EXPECT_EQ(Dauer_AusSekunden(f.sekunden), f.gespeichert);
        EXPECT_EQ(Dauer_InSekunden(f.gespeichert), f.sekunden);
    }
}

TEST(LzaZustandDauer, StoredToSeconds)
{
    struct Fall {
        double gespeichert;
        int32_t sekunden;
    } faelle[] = {
        {0.29, 29},  {0.01, 1},   {1.30, 90},     {59.59, 3599}, {60.00, 3600},
        {-1.30, -90},
        // Outside the int32 range of seconds, and not a number.
        {1e12, kMax}, {-1e12, kMin}, {std::nan(""), 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gespeichert);
        // Each stored value is read as minutes and two-digit seconds, for example 59.59 gives
        // 59*60+59 = 3599.
        EXPECT_EQ(Dauer_InSekunden(f.gespeichert), f.sekunden);
    }
}

TEST(LzaZustandDauer, Adding)
{
    // The sums work in seconds, not in decimals: 45 s + 30 s = 75 s = 1 min 15 s, stored as 1.15.
    EXPECT_EQ(Dauer_Addieren(0.45, 0.30), 1.15);
    EXPECT_EQ(Dauer_Addieren(59.59, 0.01), 60.00);
    EXPECT_EQ(Dauer_Addieren(0.0, 0.0), 0.0);
    EXPECT_EQ(Dauer_Addieren(0.29, 0.29), 0.58);
    EXPECT_EQ(Dauer_PlusSekunden(1.30, 45), 2.15);
    EXPECT_EQ(Dauer_PlusSekunden(0.0, 3661), 61.01);
    // A negative second count subtracts, and 90 s − 90 s gives 0.
    EXPECT_EQ(Dauer_PlusSekunden(1.30, -90), 0.0);
    // A sum beyond the int32 range of seconds stays at its bound.
    EXPECT_EQ(Dauer_PlusSekunden(Dauer_AusSekunden(kMax), 1), Dauer_AusSekunden(kMax));
    EXPECT_EQ(Dauer_Addieren(Dauer_AusSekunden(kMax), 0.01), Dauer_AusSekunden(kMax));
}

TEST(LzaZustandDauer, EverySecondCountUpTo200000RoundTrips)
{
    for (int32_t s = 0; s <= 200000; ++s) {
        double v = Dauer_AusSekunden(s);
        char text[32];
        // Builds the text "m.ss", for example "61.01" for 3661, so strtod yields the double
        // nearest that decimal, which the stored value must equal exactly.
        std::snprintf(text, sizeof text, "%d.%02d", static_cast<int>(s / 60),
                      static_cast<int>(s % 60));
        ASSERT_EQ(v, std::strtod(text, nullptr)) << s;
        ASSERT_EQ(Dauer_InSekunden(v), s) << s;
    }
}

TEST(LzaZustand, ClearEmptiesEveryField)
{
    LzaZustand z;
    // Every byte is set non-zero first, so any field the clear skips fails its check.
    std::memset(&z, 0x5A, sizeof z);
    Lza_ZustandLeeren(z);

    const char* texte[] = {z.KommenDat, z.KommenUhr, z.GehenDat,  z.GehenUhr,  z.VonDat,
                           z.VonUhr,    z.BisDat,    z.BisUhr,    z.UbgVonDat, z.UbgVonUhr,
                           z.UbgBisDat, z.UbgBisUhr, z.UbgGrund};
    for (const char* t : texte) EXPECT_STREQ(t, "");
    for (int32_t i = 0; i < Anw::Anzahl; ++i) {
        EXPECT_EQ(z.AnwSek[i], 0);
        EXPECT_EQ(z.SumSek[i], 0);
    }
    for (int32_t i = 0; i < Ubg::Anzahl; ++i) EXPECT_EQ(z.UbgSek[i], 0);
    EXPECT_EQ(z.Ruesten, 0);
    EXPECT_EQ(z.Arbeit, 0);
    EXPECT_EQ(z.Anwesend, 0);
    EXPECT_EQ(z.Unterbrochen, 0);
    EXPECT_EQ(z.Pause, 0);
    // The whole text width is cleared, not only its first character.
    EXPECT_EQ(z.UbgGrund[4], '\0');
    EXPECT_EQ(z.KommenDat[8], '\0');
}

}  // namespace
