// The row of Nrd560Mel as every read of the table selects it (53 items: the
// insert's columns without MelDat, KeyDat as its date text and KeyUhr as its
// time text, MelKdt as 'yyyymmddHH24MISS'), shared by the read by key and the
// cursors. The order differs from the record's: MelAwn before MelFcd, MelMee
// after MelZt3, MelErf after MelTrc; Mel_FetchCopy reads it in this order.
//
// Also the pieces every cursor of the table builds on: its select, the date
// text D and time text T it compares, and the order by D, T and KeySek (NULLs
// last ascending, first descending, on both backends).
#pragma once

#define MEL_ZEILE                                                                          \
    "KeyBnr, KeyLfn, ObjTyp, KeyPnr, KeyApl, KeyApk, KeyApp, "                             \
    "Sts00E, Sts00R, Sts00A, Sts00U, Sts00S, Sts006, Sts007, Sts008, Sts009, Sts010, "     \
    "Sts011, Sts012, Sts013, Sts014, Sts015, Sts016, "                                     \
    "to_char(KeyDat, 'yyyymmdd'), to_char(KeyUhr, 'HH24MISS'), KeySek, KeyUbg, KeyAug, "   \
    "MelMsk, MelAwn, MelFcd, MelTrm, MelOff, MelFnr, MelGum, MelFam, MelMam, MelNam, "     \
    "MelZt1, MelZt2, MelZt3, MelMee, MelAec, MelTrc, MelErf, MelKsb, "                     \
    "to_char(MelKdt, 'yyyymmddHH24MISS'), MelKfc, MelKgm, MelKfm, MelKmm, MelKnm, KeyTnr"

#define MEL_AUS "SELECT " MEL_ZEILE " FROM Nrd560Mel WHERE "
#define MEL_D "to_char(KeyDat, 'yyyymmdd')"
#define MEL_T "to_char(KeyUhr, 'HH24MISS')"
#define MEL_DTS MEL_D " NULLS LAST, " MEL_T " NULLS LAST, KeySek NULLS LAST"
#define MEL_DTS_AB MEL_D " DESC NULLS FIRST, " MEL_T " DESC NULLS FIRST, KeySek DESC NULLS FIRST"
