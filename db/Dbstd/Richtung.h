// The direction argument of the two-cursor families: a 16-bit value, 1 for
// the ascending cursor, 2 for the descending one. Any other value selects no
// cursor: the step then runs no statement.
#pragma once

#include <cstdint>

// The index of the cursor (0 or 1), or -1 for no cursor.
inline int Richtung_Cursor(int32_t richtung)
{
    int16_t r = static_cast<int16_t>(static_cast<uint16_t>(richtung));
    return r == 1 ? 0 : r == 2 ? 1 : -1;
}
