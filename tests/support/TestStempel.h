// The stamp of the time of writing (a DATE column that a write sets to the
// database's time), for the tests of the writes that set it.
//
// Stempel_Alt puts an old time, 2000-01-01 00:00:00, into the column of
// every row of a table, so that a write that leaves the stamp as it was is
// seen. Stempel_Frisch gives, for each row in the order `folge`, "frisch"
// when its stamp lies within the last day and "alt" otherwise.
#pragma once

#include <string>
#include <vector>

void Stempel_Alt(const std::string& tabelle, const std::string& spalte);
std::vector<std::string> Stempel_Frisch(const std::string& tabelle, const std::string& spalte,
                                        const std::string& folge);
