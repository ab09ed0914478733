// The evaluation-kind switches, loaded once per run from the parameter rows
// valid today. Position 0..6 stands for the kinds 1, 2, 3, 4, 5, 7, 9.
#pragma once

#include <cstdint>

inline constexpr int32_t kNzmArten[7] = {1, 2, 3, 4, 5, 7, 9};

// The position of evaluation kind 5, the interruption records, in the table.
inline constexpr int kNzmPosArt5 = 4;
static_assert(kNzmArten[kNzmPosArt5] == 5);

// 1 when the kind's row valid today has NzpAak 1, else 0.
extern int32_t Nzm_ArtAktiv[7];
// 1 when that row has NzpMrk 1, else 0.
extern int32_t Nzm_ArtMrk[7];

// Kind 5 switches the interruption records on; the only switch the
// evaluation consults.
inline bool Nzm_Art5Aktiv()
{
    return Nzm_ArtAktiv[kNzmPosArt5] == 1;
}
