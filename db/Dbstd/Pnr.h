// Name, street and town of a person (Nrd300Pnr).
#pragma once

#include <cstdint>

// PnrNam, PnrStr and PnrOrt of the person into nam, str and ort; set only on
// status 0.
int32_t Pnr_NameReadk(const char* pnr, char (&nam)[51], char (&str)[51], char (&ort)[51]);
