// The records of the number table, Nrd565Map, Nrd580Pps, Nrd562Mld and the
// time-management tables as texts: one "Field=value" line per field, in the
// record's order, every field included. Texts show as far as their array
// holds them, so a comparison names the field that differs.
#pragma once

#include <string>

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
