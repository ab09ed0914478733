// Table Nrd562Mld: rows of a person for a day.
#pragma once

#include <cstdint>

#include "db/DbMel/DbMelSatz.h"

int32_t Mld_PKeyIns(const MldSatz& r);

// The rows of one person on one day ('yyyymmdd'), whatever the time of their
// MldMld, in MldMld order. A Read copies only on status 0 and never touches
// MldErf.
int32_t Mld_PnrAtg_Open(const char* pnr, const char* tag);
int32_t Mld_PnrAtg_Read(MldSatz& r);
int32_t Mld_PnrAtg_Close();
