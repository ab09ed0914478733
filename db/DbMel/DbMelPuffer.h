// The buffer set of the DbMel module.
//
// One buffer per kind of column, shared by all tables of the module: the
// work-place columns of every table travel through one work-place buffer, and
// so on. The buffers' widths are the length limits of every text that
// crosses the module. Inputs are taken from a buffer when they are bound, so
// one buffer may serve several columns of a statement. Integers and doubles
// pass straight through; NzaSa and MelFnr travel as 16 bits (Eingabe::kurz,
// Ausgabe::kurz).
//
// Only the module's own operations use this header.
#pragma once

#include "sql/Rahmen.h"

struct DbMelPuffer : sql::Modul {
    sql::Puffer<8> Erf;          // recorder: NzaErf, MltErf, MelErf, ErrErf, MrkEsb
    sql::Puffer<8> Pnr;          // person: KeyPnr, MltPnr, MrkPnr, ErrPnr
    sql::Puffer<10> NzaPnr;      // the evaluation record's person
    sql::Puffer<10> Apl;         // work place
    sql::Puffer<12> Apk;         // order
    sql::Puffer<5> App;          // operation
    sql::Puffer<3> Obj;          // object kind: ObjTyp, MltObj, MrkKng, ErrBer
    sql::Puffer<3> Obj2;         // MrkObj, ErrObj
    sql::Puffer<1> Sts[16];      // status flags E, R, A, U, S, 006..016; Mlt00E..MltPbe in the first seven
    sql::Puffer<8> Dat;          // date part of a DATE column read
    sql::Puffer<6> Uhr;          // time part of a DATE column read
    sql::Puffer<14> DatZeit[3];  // joined date-times written or compared, 14-character date-times read
    sql::Puffer<11> BegDat;      // begin date of an evaluation record
    sql::Puffer<9> BegUhr;       // begin time of an evaluation record
    sql::Puffer<5> Ubg;          // KeyUbg, NzaUbg, MltUbg
    sql::Puffer<20> Tnr;         // part number: KeyTnr, NzaTnr
    sql::Puffer<14> Zeitstempel; // MltDat, the evaluation timestamp (a text, never converted)
    sql::Puffer<3> Mk;           // NzaBmk, NzaEmk
    sql::Puffer<10> Emo;         // shift model: NzaEmo, MltEmo
    sql::Puffer<3> Ttp;          // day type: NzaTtp, MltTtp
    sql::Puffer<4> Jwo;          // NzaJwo, MltJwo
    sql::Puffer<10> Arg;         // MltArg
    sql::Puffer<2> Sek;          // KeySek
    sql::Puffer<4> Aug;          // KeyAug
    sql::Puffer<3> Msk;          // MelMsk
    sql::Puffer<3> Fcd;          // MelFcd
    sql::Puffer<8> Awn;          // MelAwn
    sql::Puffer<2> Trm;          // MelTrm
    sql::Puffer<1> Off;          // MelOff
    sql::Puffer<3> Mee;          // MelMee
    sql::Puffer<1> Aec;          // MelAec
    sql::Puffer<1> Trc;          // MelTrc
    sql::Puffer<8> Ksb;          // MelKsb
    sql::Puffer<3> Kfc;          // MelKfc
    sql::Puffer<3> Fun;          // ErrFun
    sql::Puffer<10> Pgm;         // ErrPgm
    // The number table, Nrd565Map, Nrd580Pps, Nrd562Mld and the time-management
    // tables use the buffers above for their kinds as well: Erf for BnrEsb,
    // MapErf and MldErf; Pnr for every person column; Apl, Apk, App, Obj, Sts,
    // Ubg, Tnr, Fcd, Awn, Aug and Mee for the columns of those kinds; Dat and
    // Uhr for the date and time parts read and for day arguments; BegDat and
    // BegUhr for MldMld read; DatZeit for the joined date-times and PpsDat;
    // Arg for MldArg; Ttp for ZtgTtp. The rest have buffers of their own:
    sql::Puffer<7> Key;          // BnrKey
    sql::Puffer<1> Status;       // MapSts
    sql::Puffer<3> Vkz;          // PpsVkz
    sql::Puffer<1> Sto;          // PpsSto
    sql::Puffer<10> Zf1;         // PpsZf1
    sql::Puffer<20> Zf2;         // PpsZf2
    sql::Puffer<30> Zf3;         // PpsZf3
    sql::Puffer<3> Art;          // MldArt
    sql::Puffer<5> Tgb;          // TagTgb
    sql::Puffer<7> Azt;          // ZtgAzt (its record field holds 5)
    sql::Puffer<5> Psm;          // break-rule number: AzvPsm, PseNum
    sql::Puffer<5> Agr;          // ZtgAgr
};

// The module's one buffer set.
extern DbMelPuffer DbMel;
