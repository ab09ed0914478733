// Whether a person has a Nrd310Bsv row valid today.
#pragma once

#include <cstdint>

// 0 when the person has such a row, 1403 when not.
int32_t Bsv_Check(const char* pnr);
