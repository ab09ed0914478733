/*
 * Helpers for stamp tests. One UPDATE sets a DATE column of every row to 2000-01-01, and one query
 * sorts each row's stamp, in the order `folge`, into within the last day of sysdate() or not.
 */
#include "support/TestStempel.h"

#include <gtest/gtest.h>

#include "support/TestDb.h"

void Stempel_Alt(const std::string& tabelle, const std::string& spalte)
{
    ASSERT_EQ(TestDb_Sql("UPDATE " + tabelle + " SET " + spalte +
                         " = to_date('20000101000000', 'yyyymmddHH24MISS')"),
              0);
}

std::vector<std::string> Stempel_Frisch(const std::string& tabelle, const std::string& spalte,
                                        const std::string& folge)
{
    std::vector<std::string> frisch;
    // The table, column and order are pasted into the SQL as given, so they must be valid
    // identifiers or expressions.
    for (const auto& z : TestDb_Abfrage("SELECT CASE WHEN " + spalte +
                                        " > add_days(sysdate(), -1) AND " + spalte +
                                        " <= sysdate() THEN 'frisch' ELSE 'alt' END FROM " +
                                        tabelle + " ORDER BY " + folge))
        frisch.push_back(z.at(0));
    return frisch;
}
