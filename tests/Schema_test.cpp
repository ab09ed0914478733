// Both schema files create every table of the system on an empty database.
#include <gtest/gtest.h>

#include "support/TestDb.h"

namespace {

class SchemaTest : public DbTest {};

TEST_P(SchemaTest, EveryTableExists)
{
    const char* tabellen[] = {
        "Nrd590Nza", "Nrd561Mlt", "Nrd563Mrk", "Nrd554Err", "Nrd560Mel", "Nrd552Bnr",
        "Nrd565Map", "Nrd580Pps", "Nrd562Mld", "Nrd327Tag", "Nrd328Bup", "Nrd329Ztg",
        "Nrd140Azv", "Nrd143Pse", "Nrd323Gps", "Nrd322Gaz", "Nrd501Apk", "Nrd504App",
        "Nrd530Apg", "Nrd531Apl", "Nrd521Ubg", "Nrd510Prv", "Nrd537Ksg", "Nrd559Fbe",
        "Nrd553Fzu", "Nrd555Vrg", "Nrd300Pnr", "Nrd310Bsv", "Nrd532Aem", "Nrd533Emo",
        "Nrd535Pms", "Nrd536Pmz", "Nrd591Nzp", "NdSystem.Nrd133Bak", "NdSystem.Nrd133Kal",
        "NdSystem.Nrd301Asw",
    };
    for (const char* t : tabellen)
        EXPECT_EQ(TestDb_Wert(std::string("SELECT count(*) FROM ") + t), "0") << t;
}

LZA_BEIDE_BACKENDS(SchemaTest);

}  // namespace
