// Today's cost centre of a person (Nrd329Ztg).
#pragma once

#include <cstdint>

// ZtgKst of the person's row for today into kst; kst is set only on status 0.
int32_t Ztg_KstReadk(const char* pnr, char (&kst)[11]);
