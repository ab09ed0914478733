// Function codes (Nrd553Fzu).
#pragma once

#include <cstdint>

#include "db/Dbstd/DbstdSatz.h"

// The row of FzuFcd whose FzuAec is "0".
int32_t Fzu_PKeyReadk(FzuSatz& r);
// The row of FzuMld, whatever its FzuAec.
int32_t Fzu_MldReadk(FzuSatz& r);
