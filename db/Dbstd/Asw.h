// Badge assignments (NdSystem.Nrd301Asw): which person a badge number is
// assigned to, and from when to when. The rows arrive in a PrvSatz: AswPnr
// in PrvPnr, AswNum in PrvAwn, AswGvo and AswGbi in PrvGvo and PrvGbi
// ('yyyymmdd'), AswErf in PrvErf, AswDat in PrvDat ('yyyymmddHHMMSS'), the
// person's name, street and town in PrvNam, PrvStr and PrvOrt. No other
// field is touched, and nothing on a status other than 0.
#pragma once

#include <cstdint>

#include "db/Dbstd/DbstdSatz.h"

// The assignment of PrvAwn beginning on the day PrvGvo, with the person's
// name, street and town.
int32_t Asw_PKeyReadk(PrvSatz& r);
// The person to whom the number is assigned on the day ('yyyymmdd').
int32_t Asw_PnrDatReadk(const char* num, const char* datum, char (&pnr)[9]);

// The assignments of a number begun by today, the newest first.
int32_t Asw_Num_Open(const char* num);
int32_t Asw_Num_Read(PrvSatz& r);
int32_t Asw_Num_Close();

// The assignments of a person begun by today, the newest first.
int32_t Asw_Pnr_Open(const char* pnr);
int32_t Asw_Pnr_Read(PrvSatz& r);
int32_t Asw_Pnr_Close();

// Every assignment valid today whose person has a Nrd300Pnr row, by person,
// each person's newest first.
int32_t Asw_Akt_Open();
int32_t Asw_Akt_Read(PrvSatz& r);
int32_t Asw_Akt_Close();
