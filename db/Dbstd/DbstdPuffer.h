// The buffer set of the Dbstd module, separate from DbMel's.
//
// One buffer per kind of column, shared by every table that has such a
// column. Besides limiting widths, the key buffers are part of what the
// module does: a key read that fails sets the record's key fields from them
// (after a single-row read they hold the key it bound; after a cursor read,
// whatever the module's last statement put there). So every statement that
// binds or fetches one of these columns goes through its buffer.
//
// Only the module's own operations use this header.
#pragma once

#include "sql/Rahmen.h"

struct DbstdPuffer : sql::Modul {
    // key buffers
    sql::Puffer<12> Auftrag;       // ApkApk, AppApk
    sql::Puffer<5> Arbeitsgang;    // AppApp
    sql::Puffer<10> Gruppe;        // ApgApg, AplApg, AppApg, KsgApg, AemApg as an output
    sql::Puffer<10> Platz;         // AplApl, AppApl
    sql::Puffer<4> UbgSchluessel;  // UbgUbg
    sql::Puffer<8> Person;         // PrvPnr, AswPnr, BsvPnr, ZtgPnr, PnrNum
    sql::Puffer<8> Ausweis;        // PrvAwn, AswNum
    // range bounds; the lower 10-character bound also carries the key inputs
    // of the shift cursors (AemApg, EmoEmo)
    sql::Puffer<12> VonAuftrag, BisAuftrag;
    sql::Puffer<5> VonArbeitsgang, BisArbeitsgang;
    sql::Puffer<10> VonGruppe, BisGruppe;
    sql::Puffer<5> VonUbg, BisUbg;
    sql::Puffer<8> VonPerson, BisPerson;
    // common texts
    sql::Puffer<10> Schichtmodell; // AemEmo, EmoEmo as outputs
    sql::Puffer<30> Name1;         // ApkBz1, AppBz1, ApgBez, AplBez, UbgBez, AemBez
    sql::Puffer<30> Name2;         // ApkBz2, AppBz2
    sql::Puffer<10> Kurztext;      // the ...Txt column of every table
    sql::Puffer<30> Zf[3];         // ...Zf1, ...Zf2, ...Zf3
    sql::Puffer<10> Fbe;
    sql::Puffer<10> Kst;
    sql::Puffer<3> Dna;
    sql::Puffer<8> Dwn;
    sql::Puffer<8> Erf;            // ...Erf, NzpAus
    sql::Puffer<1> Knz;
    sql::Puffer<3> Mee;
    // dates, used by position within a statement
    sql::Puffer<8> Dat[8];
    sql::Puffer<6> Uhr[8];
    sql::Puffer<14> DatZeit[8];
    sql::Puffer<14> Schreibzeit;   // AppDat as read
    sql::Puffer<8> ApkDat[4];      // the order header's own date buffers
    sql::Puffer<6> ApkUhr[2];
    // texts of single tables
    sql::Puffer<20> Tnr;           // ApkTnr
    sql::Puffer<7> Kun;            // ApkKun
    sql::Puffer<30> Kb[2];         // ApkKb1, ApkKb2
    sql::Puffer<30> Tb[2];         // ApkTb1, ApkTb2
    sql::Puffer<5> Vaf, Naf;       // AppVaf, AppNaf
    sql::Puffer<15> Kt[4];         // AppKt1..AppKt4
    sql::Puffer<3> Kz[4];          // AppKz1..AppKz4
    sql::Puffer<4> AplUbg;         // only 4 characters of AplUbg travel
    sql::Puffer<10> St[3];         // ...St1..St3 of groups, work places, Ubg rows
    sql::Puffer<5> Kal;            // AemKal
    sql::Puffer<3> Btp;            // KalBtp, EmoTtp
    sql::Puffer<5> PmsNum;
    sql::Puffer<30> Zf2Wert;       // the AppZf2 value of App_Zf2 and App_Count
    sql::Puffer<50> Nam, Str, Ort; // name, street, town: PrvNam.., PnrNam..
    sql::Puffer<50> AswErf;        // AswErf, read as up to 50 characters
    sql::Puffer<3> Fcd, Mld;       // FzuFcd, FzuMld
    sql::Puffer<10> VrgBer;
    sql::Puffer<3> VrgFld;
};

// The module's one buffer set.
extern DbstdPuffer Dbstd;
