// Records of the Dbstd module: master data, shift models, calendars and
// evaluation parameters.
//
// A text of width n is a char array of n + 1; integers are int32 (the
// status-type columns ...Sts, ...Sis, ...Ssn, ...Sta and ApkAfo, ApkEaf travel
// as 16 bits, so they hold -32768..32767); doubles are doubles. A DATE column
// with a time part is split into a ...Dat ('yyyymmdd') and a ...Uhr ('HHMMSS')
// field; date-only columns are 'yyyymmdd' texts.
#pragma once

#include <cstdint>

// One order header (Nrd501Apk).
struct ApkSatz {
    char ApkApk[13];      // key: the order number
    char ApkBz1[31];
    char ApkBz2[31];
    char ApkTxt[11];
    int32_t ApkSts;       // 16-bit
    int32_t ApkSis;       // 16-bit
    char ApkKun[8];
    char ApkKb1[31];
    char ApkKb2[31];
    char ApkBgs[9];       // date
    char ApkEns[9];       // date
    int32_t ApkAfo;       // 16-bit
    int32_t ApkEaf;       // 16-bit
    char ApkTnr[21];      // the part number
    char ApkTb1[31];
    char ApkTb2[31];
    double ApkSme;
    double ApkIme;
    char ApkMee[4];
    char ApkBdiDat[9], ApkBdiUhr[7];
    char ApkEdiDat[9], ApkEdiUhr[7];
    char ApkFbe[11];
    char ApkKst[11];
    char ApkZf1[31], ApkZf2[31], ApkZf3[31];
    char ApkKnz[2];
    int32_t ApkSsn;       // 16-bit
    char ApkDna[4];
    char ApkDwn[9];
    int32_t ApkSta;       // 16-bit
    char ApkDat[15];      // time of writing; no read fills it
    char ApkErf[9];
    int32_t ApkAba;
};

// One order operation (Nrd504App).
struct AppSatz {
    char AppApk[13];      // key: order
    char AppApp[6];       // key: operation
    char AppVaf[6];
    char AppNaf[6];
    char AppBz1[31];
    char AppBz2[31];
    char AppTxt[11];
    int32_t AppSts;       // 16-bit: the operation's status
    int32_t AppSis;       // 16-bit
    char AppBdiDat[9], AppBdiUhr[7];
    char AppBdsDat[9], AppBdsUhr[7];
    char AppSbdDat[9], AppSbdUhr[7];
    char AppEdiDat[9], AppEdiUhr[7];
    char AppEdsDat[9], AppEdsUhr[7];
    char AppSedDat[9], AppSedUhr[7];
    char AppRadDat[9], AppRadUhr[7];
    char AppRedDat[9], AppRedUhr[7];
    int32_t AppAgs, AppAbs, AppAes;
    double AppSme, AppIme, AppAme;
    char AppMee[4];
    double AppSza, AppStr, AppSte, AppIta, AppItr, AppIte;
    char AppApg[11];      // work place group
    char AppApl[11];      // work place
    char AppKt1[16], AppKz1[4], AppKt2[16], AppKz2[4], AppKt3[16], AppKz3[4], AppKt4[16], AppKz4[4];
    char AppFbe[11];
    char AppKst[11];
    char AppZf1[31], AppZf2[31], AppZf3[31];
    char AppKnz[2];
    char AppDna[4];
    char AppDwn[9];
    int32_t AppSsn;       // 16-bit
    int32_t AppSta;       // 16-bit
    char AppDat[15];      // time of writing, read as 'yyyymmddHHMMSS'
    char AppErf[9];
};

// One work place (Nrd531Apl).
struct AplSatz {
    char AplApl[11];      // key
    char AplBez[31];
    char AplTxt[11];
    char AplApg[11];      // the work place's group
    char AplFbe[11];
    int32_t AplSts;       // 16-bit
    int32_t AplSis;       // 16-bit
    int32_t AplApr;
    int32_t AplAaf;
    char AplUbg[6];       // at most 4 characters travel to and from the column
    char AplUdt[15];      // 'yyyymmddHHMMSS'
    char AplZf1[31], AplZf2[31], AplZf3[31];
    int32_t AplTag;
    double AplVrf, AplRsp, AplRsi, AplAfp, AplAfi, AplPau, AplUnt, AplIak;
    int32_t AplAvt;
    double AplKap, AplAvr, AplAvp;
    char AplSt1[11], AplSt2[11], AplSt3[11];
    double AplSf1, AplSf2, AplSf3;
    char AplDna[4];
    char AplDwn[9];
    int32_t AplSta;       // 16-bit
    char AplDat[15];      // filled by no read
    char AplErf[9];
};

// One work place group (Nrd530Apg).
struct ApgSatz {
    char ApgApg[11];      // key
    char ApgBez[31];
    char ApgTxt[11];
    char ApgKst[11];
    char ApgFbe[11];
    char ApgZf1[31], ApgZf2[31], ApgZf3[31];
    int32_t ApgApl;       // an integer column, not a work place
    int32_t ApgTag;
    double ApgKap, ApgPrd, ApgRst, ApgPau, ApgUnt, ApgIak;
    char ApgSt1[11], ApgSt2[11], ApgSt3[11];
    double ApgSf1, ApgSf2, ApgSf3;
    char ApgDna[4];
    char ApgDwn[9];
    int32_t ApgSta;       // 16-bit
    char ApgDat[15];      // filled by no read
    char ApgErf[9];
};

// One Ubg row (Nrd521Ubg).
struct UbgSatz {
    char UbgUbg[5];       // key
    int32_t UbgKnz;
    char UbgFbe[11];
    char UbgBez[31];
    char UbgTxt[11];
    char UbgZf1[31], UbgZf2[31], UbgZf3[31];
    int32_t UbgAst;
    double UbgRst;
    double UbgAsf;
    char UbgSt1[11], UbgSt2[11], UbgSt3[11];
    double UbgSf1, UbgSf2, UbgSf3;
    char UbgDna[4];
    char UbgDwn[9];
    int32_t UbgSta;       // 16-bit
    char UbgDat[15];      // filled by no read
    char UbgErf[9];
};

// The shift model of a work place or group on one day, with the day's
// calendar attributes: key and result of the day cursor.
struct AemSatz {
    int32_t AemKng;       // in: 2 the work place's own assignment, 1 its group's
    char AemApg[11];      // in: the work place or group
    char AemEmo[11];      // the assigned shift model
    char AemGvo[15];      // first day of validity, 'yyyymmdd'
    char AemBez[31];
    char AemTxt[11];
    char AemKal[6];       // the assignment's calendar
    int32_t AemLkz, AemVzt, AemEzt, AemPrz, AemAfz, AemApz, AemPrp, AemAfp, AemApp;
    char KalBtp[4];       // the day's type in that calendar
    int32_t BakJhr;
    int32_t BakMon;
    int32_t KwJahr;       // year the day's calendar week belongs to (computed)
    int32_t BakWch;
    int32_t BakWtg;
    int32_t BakJtg;
    char KalDtm[15];      // in: the day, 'yyyymmdd'
    int32_t AemMaz;
};

// One shift line of a shift model, with one of its breaks.
struct EmoSatz {
    char EmoEmo[11];      // shift model
    char EmoTtp[4];       // day type
    char EmoTxt[11];      // the line's text
    int32_t EmoBeg;       // shift begin, minutes after midnight
    int32_t EmoEnd;       // shift end, minutes after midnight
    int32_t EmoArt;
    char PmsNum[6];       // the break
    int32_t PmsBeg;       // break begin, minutes after midnight
    int32_t PmsEnd;       // break end, minutes after midnight
    int32_t PmsInt;
    int32_t PmsPse;
    int32_t PmsBzt;
    int32_t PmsPrz;
};

// A base-calendar request and result.
struct BakSatz {
    char BakDtm[9];       // the day A; after an add read the day found
    char BakDtmBis[9];    // the day B of a count
    int32_t BakJhr;
    int32_t BakMon;
    int32_t BakTag;
    int32_t BakWch;
    int32_t BakWtg;
    int32_t BakJtg;
    int32_t BakTage;      // days to add (in), or the count (out)
};

// One evaluation parameter row (Nrd591Nzp).
struct NzpSatz {
    int32_t NzpAkz;       // evaluation kind; key
    char NzpGvn[9];       // validity begin; key
    char NzpGbi[9];       // validity end; key
    int32_t NzpAak;       // 1: the kind is switched on
    int32_t NzpAwt, NzpKjh, NzpKmn, NzpKwo, NzpKtg;
    int32_t NzpAan, NzpVfh, NzpNfh;
    int32_t NzpMrk;       // marker flag
    char NzpAdt[15];      // neither read nor written through the record
    char NzpAus[9];
};

// One person (Nrd510Prv); also the record into which the reads of the
// badge assignments (NdSystem.Nrd301Asw) deliver their rows.
struct PrvSatz {
    char PrvPnr[9];       // key: the person
    char PrvGvo[9];       // valid from, 'yyyymmdd'
    char PrvGbi[9];       // valid to, 'yyyymmdd'
    int32_t PrvBer;
    char PrvKst[11];
    char PrvFbe[11];      // an FbeFbe of Nrd559Fbe
    int32_t PrvMmb;
    char PrvZf1[31], PrvZf2[31], PrvZf3[31];
    char PrvDna[4];
    char PrvDwn[9];
    int32_t PrvAwa;
    char PrvAwn[9];       // badge number
    int32_t PrvAnw;
    char PrvAvn[15];      // 'yyyymmddHHMMSS'
    char PrvAbi[15];      // 'yyyymmddHHMMSS'
    int32_t PrvApl;       // an integer column, not a work place
    int32_t PrvApp;       // an integer column, not an operation
    int32_t PrvSta;       // 16-bit
    char PrvDat[15];      // time of writing; only the badge-assignment reads fill it
    char PrvErf[9];
    int32_t PrvPzm;
    char PrvNam[51];
    char PrvStr[51];
    char PrvOrt[51];
};

// The cost centre of a work place group from a day on (Nrd537Ksg).
struct KsgSatz {
    char KsgApg[11];      // key: the work place group
    char KsgGvo[15];      // key: valid from; 'yyyymmdd', only 8 characters travel
    char KsgGbi[15];      // valid to; 'yyyymmdd', only 8 characters travel
    char KsgFbe[11];
    char KsgKst[11];      // the cost centre
    char KsgZf1[31], KsgZf2[31], KsgZf3[31];
    int32_t KsgSta;       // 16-bit
    char KsgDat[15];      // time of writing; no read fills it
    char KsgErf[9];
};

// One function code (Nrd553Fzu). FzuAec has no field: the key read takes
// only rows whose FzuAec is "0".
struct FzuSatz {
    char FzuFcd[4];       // key: the function code
    char FzuMld[4];       // its message code
    char FzuBez[31];
    char FzuTxt[11];
    int32_t FzuArt, FzuObj, FzuUpl, FzuGen;
    char FzuZf1[31], FzuZf2[31], FzuZf3[31];
    int32_t FzuSta;       // 16-bit
    char FzuDat[15];      // no read fills it
    char FzuErf[9];
};

// Request and result of the value read (Nrd555Vrg).
struct VrgSatz {
    char VrgBer[11];      // in
    char VrgFld[4];       // in
    char VrgWrt[31];      // out
};
