/*
 * Storage of the kind switches, which Nzm_ArtenLesen clears and fills.
 */
#include "evaluation/Nzm.h"

int32_t Nzm_ArtAktiv[7];
int32_t Nzm_ArtMrk[7];
