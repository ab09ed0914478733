// Records of the DbMel module: one struct per table row.
//
// A text of width n is a char array of n + 1 (room for the terminator);
// integers are int32 (NzaSa and MelFnr travel as 16 bits, so they hold
// -32768..32767); durations and quantities are doubles. Dates cross the module
// as texts: 'yyyymmdd' (Dat), 'HHMMSS' (Uhr), 'yyyymmddHHMMSS'.
#pragma once

#include <cstdint>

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
