// Records of the DbMel module: one struct per table row.
//
// A text of width n is a char array of n + 1 (room for the terminator);
// integers are int32 (NzaSa and MelFnr travel as 16 bits, so they hold
// -32768..32767); durations and quantities are doubles. Dates cross the module
// as texts: 'yyyymmdd' (Dat), 'HHMMSS' (Uhr), 'yyyymmddHHMMSS'.
#pragma once

#include <cstdint>

// The record kinds (NzaSa) that the evaluation writes, named as its log texts
// name them ("Nza_SA_Del (SA_C)").
inline constexpr int32_t kSA_C = 3;  // interruption
inline constexpr int32_t kSA_D = 4;  // presence period, or the day record
inline constexpr int32_t kSA_E = 5;  // total per work place, order and operation
inline constexpr int32_t kSA_H = 8;  // total per order and operation

// One evaluation record (Nrd590Nza).
struct NzaSatz {
    int32_t NzaSa;        // record kind
    char NzaApl[11];      // work place
    char NzaApk[13];      // order
    char NzaApp[6];       // operation
    char NzaPnr[11];      // person, shift text or "00:0024:00"
    char NzaDtmDat[9];    // begin date
    char NzaDtmUhr[7];    // begin time
    int32_t NzaBeg, NzaBbn, NzaBln;
    char NzaBmk[4];       // begin marker
    char NzaEdtDat[9];    // end date
    char NzaEdtUhr[7];    // end time
    int32_t NzaEnd, NzaEbn, NzaEln;
    char NzaEmk[4];       // end marker
    char NzaUbg[6];       // interruption reason
    int32_t NzaRau, NzaVar;
    int32_t Nza00A, Nza00U, Nza00S;
    char NzaEmo[11];      // shift model
    int32_t NzaWtg, NzaJtg;  // weekday, day of the year
    char NzaTtp[4];       // day type
    char NzaJwo[5];       // calendar text of the day
    int32_t NzaWoc;       // calendar week
    int32_t NzaPzm, NzaMaz;
    double NzaGum, NzaAum;  // quantities
    // The 20 durations; the walk books 18 of them (NzaRf2, NzaRf3 stay 0).
    double NzaNzr, NzaBzr, NzaUzr, NzaPzr, NzaRbz, NzaNza, NzaBzA, NzaUza, NzaPza, NzaAbz;
    double NzaBzu, NzaNzu, NzaPzu, NzaUbz;
    double NzaIst, NzaSol;
    double NzaPau;
    double NzaRf1, NzaRf2, NzaRf3;
    int32_t NzaFnr;
    char NzaTnr[21];      // part number
    char NzaErf[9];       // recorder: the program that wrote the row
};

// One row of the evaluation's work table (Nrd561Mlt).
struct MltSatz {
    char MltErf[9];       // program identifier: first key part
    char MltDat[15];      // evaluation timestamp: second key part
    int32_t MltLfn;       // running number: third key part
    char MltObj[4];       // message kind
    char MltPnr[9];
    char MltApl[11];
    char MltApk[13];
    char MltApp[6];
    char Mlt00E[2], Mlt00R[2], Mlt00A[2], Mlt00U[2], Mlt00S[2];
    char MltBkg[2], MltPbe[2];
    char MltArg[11];      // free text: a shift row's shift text
    char MltEmo[11];      // shift model
    char MltTtp[4];       // day type
    int32_t MltWoc, MltWtg, MltJtg;
    char MltJwo[5];
    char MltMdtDat[9];    // message date
    char MltMdtUhr[7];    // message time
    char MltUbg[6];       // interruption reason
};

// One marker (Nrd563Mrk).
struct MrkSatz {
    char MrkKng[4];       // marker kind ("LZA")
    char MrkApl[11];
    char MrkApk[13];
    char MrkApp[6];
    char MrkPnr[9];
    int32_t MrkBnr;       // last key part
    char MrkObj[4];       // object type
    char MrkMdt[15];      // marker time
    char MrkDat[15];      // time of the last write; no operation transfers it
    char MrkEsb[9];       // recorder
};

// One error row (Nrd554Err).
struct ErrSatz {
    char ErrBer[4];       // area ("BDE")
    char ErrFun[4];       // function ("LZA", "NZM", "NZA", "PRF")
    char ErrEdt[15];      // time of the error
    int32_t ErrBnr;
    char ErrPnr[9];
    char ErrApk[13];
    char ErrApp[6];
    char ErrApl[11];
    int32_t ErrFnr;       // error number
    char ErrPgm[11];
    char ErrObj[4];       // object type
    char ErrErf[9];
};

// One booking message (Nrd560Mel); also the evaluation's job record.
struct MelSatz {
    int32_t KeyBnr;
    int32_t KeyLfn;
    char ObjTyp[4];       // "M__", "M_A", "MPA"
    char KeyPnr[9];
    char KeyApl[11];
    char KeyApk[13];
    char KeyApp[6];
    char Sts00E[2], Sts00R[2], Sts00A[2], Sts00U[2], Sts00S[2], Sts006[2], Sts007[2], Sts008[2];
    char Sts009[2], Sts010[2], Sts011[2], Sts012[2], Sts013[2], Sts014[2], Sts015[2], Sts016[2];
    char KeyDat[9];       // message date
    char KeyUhr[7];       // message time
    char KeySek[3];       // orders messages of the same date and time
    char KeyUbg[5];       // interruption reason (a stored fifth character is cut)
    char KeyAug[5];
    char MelMsk[4];       // message kind
    char MelFcd[4];       // function code
    char MelAwn[9];
    char MelTrm[3];
    char MelOff[2];
    int32_t MelFnr;       // travels as 16 bits
    double MelGum, MelFam, MelMam, MelNam;
    char MelMee[4];
    double MelZt1, MelZt2, MelZt3;
    char MelAec[2];
    char MelTrc[2];
    char MelKsb[9];
    char MelKdt[15];
    char MelKfc[4];
    double MelKgm, MelKfm, MelKmm, MelKnm;
    char KeyTnr[21];      // part number
    char MelDat[15];      // never transferred
    char MelErf[9];
};

// One number per key (Nrd552Bnr).
struct BnrSatz {
    char BnrKey[8];       // key of the row
    int32_t BnrBnr;       // the number
    char BnrEdt[15];      // time of the last write; never transferred
    char BnrEsb[9];       // recorder
};

// One object row of Nrd565Map: number, the object keys of a booking message,
// its sixteen status flags and a date and time.
struct MapSatz {
    int32_t MapBnr;
    char MapObj[4];       // "M__", "M_A", "MPA"
    char MapPnr[9];
    char MapApl[11];
    char MapApk[13];
    char MapApp[6];
    char Map00E[2], Map00R[2], Map00A[2], Map00U[2], Map00S[2], Map006[2], Map007[2], Map008[2];
    char Map009[2], Map010[2], Map011[2], Map012[2], Map013[2], Map014[2], Map015[2], Map016[2];
    char MapMdt[9];       // date 'yyyymmdd'
    char MapMzt[7];       // time 'HHMMSS'
    char MapDat[15];      // time of the last write; no operation transfers it
    char MapErf[9];       // recorder
    char MapSts[2];       // status
    char MapUbg[6];
    char MapTnr[21];      // part number
};

// One row of Nrd580Pps: the attributes of a booking message. PpsDat, PpsMdt
// and PpsMzt are texts, stored as they are handed over.
struct PpsSatz {
    char PpsDat[15];
    int32_t PpsLfn;
    char PpsVkz[4];
    char PpsFcd[4];
    char PpsPnr[9];
    char PpsApl[11];
    char PpsApk[13];
    char PpsApp[6];
    char PpsAwn[9];
    char PpsMdt[9];       // a date 'yyyymmdd'
    char PpsMzt[7];       // a time 'HHMMSS'
    char PpsUbg[6];
    char PpsAug[5];
    int32_t PpsSts;
    char PpsSto[2];
    double PpsGum, PpsFam, PpsMam, PpsNam;
    char PpsMee[4];
    double PpsZt1, PpsZt2, PpsZt3;
    char PpsZf1[11];
    char PpsZf2[21];
    char PpsZf3[31];
};

// One row of Nrd562Mld: a person's row for a day.
struct MldSatz {
    char MldPnr[9];
    char MldMldDat[9];    // date of MldMld
    char MldMldUhr[7];    // time of MldMld
    int32_t MldLfn;
    int32_t MldObj;
    char MldArt[4];
    char MldAtg[9];       // day of the row
    char MldPbg[15];      // 'yyyymmddHHMMSS'
    char MldPen[15];      // 'yyyymmddHHMMSS'
    char MldArg[11];
    char MldErf[9];       // recorder; the cursor does not read it
};

// Time management, read only. Dates 'yyyymmdd', times 'HHMMSS'.

// One Nrd327Tag row: the span of a person on a day.
struct TagSatz {
    char TagPnr[9];
    char TagTag[9];       // the day: input of the key read, delivered by no read
    char TagVon[9];       // begin date
    char TagUhr[7];       // begin time
    char TagBis[9];       // end date
    char TagEnd[7];       // end time
    char TagTgb[6];
    int32_t TagOne;
};

// One Nrd328Bup row: a booking of a person with a begin and an end.
struct BupSatz {
    char BupPnr[9];
    char BupVon[9];       // begin date
    char BupUhr[7];       // begin time
    int32_t BupFkt;
    char BupBis[9];       // end date
    char BupEnd[7];       // end time
    int32_t BupFfk, BupTvo, BupTbi, BupAvo, BupAbi, BupWzv, BupWzb;
};

// One day of the base calendar with the year its calendar week belongs to.
struct BakWchSatz {
    char BakDtm[9];
    int32_t BakJhr, BakMon, BakTag;  // year, month, day of the month
    int32_t BakWch;       // calendar week
    int32_t BakWtg;       // day of the week
    int32_t BakJtg;       // day of the year
    int32_t KwJahr;       // year of the calendar week, computed by the read
};

// One row of the join of Nrd329Ztg, Nrd140Azv and the base calendar.
struct ZtgSatz {
    char ZtgPnr[9];
    char ZtgVon[9];       // the day
    char ZtgAzt[6];       // the number joined with AzvNum (the column holds 7)
    char AzvPsm[6];
    int32_t AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol;
    int32_t BakWch, BakWtg, BakJtg;  // calendar week, day of the week, day of the year
    char ZtgTtp[4];
    char ZtgAgr[6];
    int32_t ZtgWt1, ZtgWt2, ZtgWt3;  // no column: 0 after every read
    char ZtgTxt[21];      // no column: twenty asterisks after every read
};

// One Nrd143Pse row: a break rule of a number.
struct PseSatz {
    char PseNum[6];
    int32_t PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse;
};

// One Nrd323Gps row: a break rule of a person for a day.
struct GpsSatz {
    char GpsPnr[9];
    char GpsDtm[9];       // the day
    int32_t GpsLfd, GpsVon, GpsBis, GpsMin, GpsMax, GpsInt, GpsPse;
};

// One Nrd322Gaz row: working-time values of a person for a day.
struct GazSatz {
    char GazPnr[9];
    char GazDtm[9];       // the day
    int32_t GazMav, GazMab, GazNov, GazNob, GazKev, GazGlv, GazGlb, GazKeb, GazSol;
};
