// Evaluation parameters (Nrd591Nzp).
#pragma once

#include <cstdint>

#include "db/Dbstd/DbstdSatz.h"

// The row of the kind NzpAkz valid today (begun before today, ending after).
int32_t Nzp_PKeyReadk(NzpSatz& r);
// Writes back NzpAan, NzpVfh, NzpNfh, NzpAus and stamps NzpAdt.
int32_t Nzp_PKeyUpd(const NzpSatz& r);
