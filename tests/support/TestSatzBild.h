// The records of the number table, Nrd565Map, Nrd580Pps, Nrd562Mld and the
// time-management tables as texts: one "Field=value" line per field, in the
// record's order, every field included. Texts show as far as their array
// holds them, so a comparison names the field that differs. And the rows of
// a query as texts, for the tables these records come from.
#pragma once

#include <string>
#include <vector>

#include "db/DbMel/DbMelSatz.h"

std::string Bild(const BnrSatz& r);
std::string Bild(const MapSatz& r);
std::string Bild(const PpsSatz& r);
std::string Bild(const MldSatz& r);
std::string Bild(const TagSatz& r);
std::string Bild(const BupSatz& r);
std::string Bild(const BakWchSatz& r);
std::string Bild(const ZtgSatz& r);
std::string Bild(const PseSatz& r);
std::string Bild(const GpsSatz& r);
std::string Bild(const GazSatz& r);

// The rows of a query, each as its values joined by blanks ("NULL" for NULL).
std::vector<std::string> TestDb_Zeilen(const std::string& sql);
