/*
 * Supports the evaluation tests with four helpers. It sends the message log to a fresh numbered
 * file on each call of TestLog_Neu and turns the log text into "Funktion | Message | Code" lines.
 * It builds the exact bytes of one log record and inserts the work-table rows of a time line. It
 * also reads the Nrd590Nza rows back as fixed-format texts. The log path is a function-local
 * static shared by TestLog_Neu and TestLog_Inhalt, so TestLog_Neu has to run before the log can be
 * read.
 */
#include "support/TestAuswertung.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "base/Msg.h"
#include "sql/Text.h"
#include "support/TestOrdner.h"

namespace {

// The path stays empty until TestLog_Neu has run. Reading it before then opens no file, and
// TestLog_Inhalt returns an empty text.
std::string& logPfad()
{
    static std::string pfad;
    return pfad;
}

}  // namespace

void TestLog_Neu()
{
    // The folder is created once per process and each call numbers a new file (log1.txt, log2.txt,
    // and so on), so no test sees the records of an earlier one.
    static int n = 0;
    static std::string ordner = TestOrdner_Anlegen("lza-log");
    // ASSERT in a void function returns at once on failure, so the log is not reset and the
    // previous path stays in place.
    ASSERT_NE(ordner, "") << "cannot create the folder of the test logs";
    logPfad() = ordner + "/log" + std::to_string(++n) + ".txt";
    Msg_TestZuruecksetzen();
    Msg_Init(7, logPfad().c_str());
}

std::string TestLog_Inhalt()
{
    std::ifstream in(logPfad(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> TestLog_Meldungen()
{
    return TestLog_Meldungen(TestLog_Inhalt());
}

std::vector<std::string> TestLog_Meldungen(const std::string& inhalt)
{
    std::vector<std::string> aus;
    std::istringstream in(inhalt);
    std::string zeile, message, funktion;
    auto wert = [](const std::string& z, const char* label) {
        std::string v = z.substr(std::string(label).size());
        // The log writes its lines ending in CRLF, and getline keeps the '\r', so it is removed
        // here.
        if (!v.empty() && v.back() == '\r')
            v.pop_back();
        return v;
    };
    while (std::getline(in, zeile)) {
        // Each ErrorCode line closes a record and is paired with the most recent Funktion and
        // Message lines. A record without an ErrorCode line yields nothing.
        if (zeile.rfind("Message____: ", 0) == 0)
            message = wert(zeile, "Message____: ");
        else if (zeile.rfind("Funktion___: ", 0) == 0)
            funktion = wert(zeile, "Funktion___: ");
        else if (zeile.rfind("ErrorCode__: ", 0) == 0)
            aus.push_back(funktion + " | " + message + " | " + wert(zeile, "ErrorCode__: "));
    }
    return aus;
}

std::string TestLog_Satz(const std::string& datum, const std::string& zeit, const std::string& art,
                         const std::string& message, const std::string& funktion, const std::string& code)
{
    // The record begins with the marker byte, and every line ends in CRLF, the same as the log
    // file.
    return "\xFE\r\nSystem-Date: " + datum + "\r\nSystem-Time: " + zeit + "\r\nMsgArt_____: " + art +
           "\r\nMessage____: " + message + "\r\nFunktion___: " + funktion + "\r\nErrorCode__: " + code +
           "\r\n";
}

Zeitlinie& Zeitlinie::zeile(const char* art, const char* datum, const char* uhr, const char* arg,
                            const char* ubg)
{
    std::string zeit = std::string(datum) + uhr;
    // Numbers the rows from 1 through lfn_. Person, work place, order, operation, model, day type
    // and calendar numbers are fixed to the values of Objekt and the plant.
    int32_t st = TestDb_Sql(
        "INSERT INTO Nrd561Mlt (MltErf, MltDat, MltLfn, MltObj, MltPnr, MltApl, MltApk, MltApp, "
        "MltArg, MltEmo, MltTtp, MltWoc, MltWtg, MltJtg, MltJwo, MltMdt, MltUbg) VALUES ('Quivar', ?, "
        "?, ?, '        ', 'APL1', 'A1', '0010', ?, 'EMO', 'T1', 2, 3, 7, '2025', "
        "to_date(?, 'yyyymmddHH24MISS'), ?)",
        {zeitstempel_, ++lfn_, art, arg, zeit, *ubg ? TestWert(ubg) : TestWert(nullptr)});
    EXPECT_EQ(st, 0) << art << " " << zeit;
    return *this;
}

NzaSatz Objekt()
{
    // Value-initialisation zeroes every field that is not set below.
    NzaSatz o{};
    o.NzaSa = 4;
    Text_Setzen(o.NzaApl, "APL1");
    Text_Setzen(o.NzaApk, "A1");
    Text_Setzen(o.NzaApp, "0010");
    Text_Setzen(o.NzaPnr, "        ");
    return o;
}

std::vector<std::string> Nza_Zeilen()
{
    auto zeilen = TestDb_Abfrage(
        "SELECT NzaSa, NzaApl, NzaPnr, to_char(NzaDtm, 'yyyymmddHH24MISS'), "
        "to_char(NzaEdt, 'yyyymmddHH24MISS'), NzaNza, NzaBzA, NzaUza, NzaPza, NzaNzr, NzaBzr, "
        "NzaUzr, NzaPzr, NzaBzu, NzaNzu, NzaPzu, NzaRf1, NzaUbz, NzaUbg FROM Nrd590Nza "
        "ORDER BY NzaSa, NzaApl, NzaPnr, NzaDtm");
    std::vector<std::string> aus;
    for (const auto& z : zeilen) {
        std::string s = z[0] + "|" + z[1] + "|" + z[2] + "|" + z[3] + "|" + z[4] + "|";
        // Columns 5 to 17 are the 13 durations, each printed with two decimals. A NULL shows as
        // 0.00. Column 18, NzaUbg, is kept as returned.
        for (std::size_t i = 5; i < 18; ++i) {
            double d = std::stod(z[i] == "NULL" ? "0" : z[i]);
            char t[32];
            std::snprintf(t, sizeof t, "%.2f", d);
            s += (i > 5 ? " " : "") + std::string(t);
        }
        s += "|" + z[18];
        aus.push_back(s);
    }
    return aus;
}
