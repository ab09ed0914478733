/*
 * Runs program work in the test process with a hook that sees each statement's name before it
 * runs, then reconnects the test session. The run's PostgreSQL server pid is kept here for
 * TestStoerung_SitzungBeenden. The Nzm switch arrays are saved before the work and restored after
 * it.
 */
#include "support/TestStoerung.h"

#include <cstdlib>
#include <cstring>

#include "db/DbDb.h"
#include "evaluation/Nzm.h"
#include "main/Lza_Ermitteln.h"
#include "sql/Sitzung.h"
#include "support/TestAuswertung.h"
#include "support/TestSperre.h"

namespace {

int g_pid = 0;  // the run's server process on PostgreSQL

void verbinden(Backend b)
{
    TestDbZugang z = TestDb_Zugang(b);
    ASSERT_EQ(Db_Verbinden(z.login, z.passwort, z.dienst), 0);
}

}  // namespace

void TestStoerung_Ausfuehren(Backend b, const std::function<void()>& arbeit,
                             std::function<void(const char* anweisung)> vorher)
{
    ::setenv(sql::kSperrzeitVariable, "1", 1);
    // The variable is set only around this connect, so the run's session gets the one-second lock
    // bound and the reconnect at the end gets the default.
    verbinden(b);
    ::unsetenv(sql::kSperrzeitVariable);
    if (b == Backend::PostgreSQL)
        g_pid = std::stoi(TestDb_Wert("SELECT pg_backend_pid()"));
    TestLog_Neu();
    // The run loads the switch table, which later tests of the process must
    // find as they left it.
    int32_t aktiv[7], mrk[7];
    std::memcpy(aktiv, Nzm_ArtAktiv, sizeof aktiv);
    std::memcpy(mrk, Nzm_ArtMrk, sizeof mrk);
    // The hook is cleared with an empty function after the work, so later statements of the test
    // are not reported.
    sql::Sitzung_VorAnweisung(std::move(vorher));
    arbeit();
    sql::Sitzung_VorAnweisung({});
    std::memcpy(Nzm_ArtAktiv, aktiv, sizeof aktiv);
    std::memcpy(Nzm_ArtMrk, mrk, sizeof mrk);
    // Connected anew because the hook may have had the run's session ended.
    verbinden(b);
}

void TestStoerung_Laufen(Backend b, const std::vector<std::string>& argumente,
                         std::function<void(const char* anweisung)> vorher)
{
    std::vector<const char*> argv{"lza"};
    for (const std::string& a : argumente)
        argv.push_back(a.c_str());
    TestStoerung_Ausfuehren(
        b, [&argv] { Lza_Verarbeiten(static_cast<int>(argv.size()), argv.data()); }, std::move(vorher));
}

std::string TestStoerung_SitzungBeenden(Backend b)
{
    if (b == Backend::PostgreSQL)
        return TestSperre_SitzungBeenden(g_pid);
    // On SQLite the statement text is not used; only the held write lock matters.
    return TestSperre_Halten(b, "");
}

bool TestStoerung_BleibenderSchreibvorgang(const char* anweisung)
{
    for (const char* name :
         {"Nza_PKeyIns", "Nza_PKeyDel", "Nza_SA_Del", "Mrk_PKeyDel", "Err_LZADel", "Nzp_PKeyUpd"})
        if (std::strcmp(anweisung, name) == 0)
            return true;
    return false;
}
