// Shift models and breaks: assignments (Nrd532Aem) with the calendars,
// shift lines (Nrd533Emo) with their breaks (Nrd536Pmz, Nrd535Pms).
#pragma once

#include <cstdint>

#include "db/Dbstd/DbstdSatz.h"

// The assignment valid on the day (AemKng, AemApg, KalDtm of the record),
// delivered only when its shift model has a line for the day's type.
int32_t Aem_Tag_Open(const AemSatz& r);
int32_t Aem_Tag_Read(AemSatz& r);
int32_t Aem_Tag_Close();
// `anzahl` is set only on status 0.
int32_t Aem_Count(const char* apl, int32_t& anzahl);

// One row per line of the model and day type and break valid on the day,
// ordered by the shift begin.
int32_t Emo_Pms_Open(const char* emo, const char* ttp, const char* tag);
int32_t Emo_Pms_Read(EmoSatz& r);
int32_t Emo_Pms_Close();
int32_t Emo_PmsSumme(EmoSatz& r, const char* tag);
int32_t Emo_Ttp_Open(const char* emo, const char* ttp);
int32_t Emo_Ttp_Read(EmoSatz& r);
int32_t Emo_Ttp_Close();
