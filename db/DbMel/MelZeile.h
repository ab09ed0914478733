// The row of Nrd560Mel as every read of the table selects it (53 items: the
// insert's columns without MelDat, KeyDat as its date text and KeyUhr as its
// time text, MelKdt as 'yyyymmddHH24MISS'), shared by the read by key and the
// cursors. The order differs from the record's: MelAwn before MelFcd, MelMee
// after MelZt3, MelErf after MelTrc; Mel_FetchCopy reads it in this order.
#pragma once

#define MEL_ZEILE                                                                          \
    "KeyBnr, KeyLfn, ObjTyp, KeyPnr, KeyApl, KeyApk, KeyApp, "                             \
    "Sts00E, Sts00R, Sts00A, Sts00U, Sts00S, Sts006, Sts007, Sts008, Sts009, Sts010, "     \
    "Sts011, Sts012, Sts013, Sts014, Sts015, Sts016, "                                     \
    "to_char(KeyDat, 'yyyymmdd'), to_char(KeyUhr, 'HH24MISS'), KeySek, KeyUbg, KeyAug, "   \
    "MelMsk, MelAwn, MelFcd, MelTrm, MelOff, MelFnr, MelGum, MelFam, MelMam, MelNam, "     \
    "MelZt1, MelZt2, MelZt3, MelMee, MelAec, MelTrc, MelErf, MelKsb, "                     \
    "to_char(MelKdt, 'yyyymmddHH24MISS'), MelKfc, MelKgm, MelKfm, MelKmm, MelKnm, KeyTnr"
