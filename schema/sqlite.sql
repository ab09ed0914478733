-- Database schema for SQLite.
--
-- Creates every table and index of the running-time evaluation on an empty
-- database: sqlite3 x.db < schema/sqlite.sql. The tables of the schema
-- NdSystem (Nrd133Bak, Nrd133Kal, Nrd301Asw) are plain tables of the same
-- file; the program attaches the file a second time as NdSystem, so both
-- NdSystem.Nrd133Bak and Nrd133Bak name the same table. Identifiers are
-- unquoted and mixed case; SQLite matches them without regard to case.
--
-- Types: texts TEXT, integers (16-bit ones too) INTEGER, doubles REAL. Date
-- columns (marked "-- date") are TEXT holding 'YYYY-MM-DD HH:MM:SS'. Texts
-- that hold a date as a 'yyyymmddHHMMSS' text (MltDat, PpsDat) stay texts.
-- Only key columns are NOT NULL. No index or view uses a function of the
-- program, so the plain sqlite3 shell can read and change the database.
-- Tables with a primary key are WITHOUT ROWID, stored in the key's one
-- b-tree: every write commits on its own, and each b-tree a row lives in is
-- another page per commit. For the same reason the work table has no index
-- beyond its key: its cursors sort the few rows of one evaluation. The
-- program's session works on a temporary copy of the work table in memory
-- (its rows live only while one evaluation runs); the table here stays
-- empty.
--
-- Choices where the system fixes no key, type or width:
--   Keys taken from the key read of the table: Nrd327Tag (TagPnr, TagTag),
--     Nrd323Gps (GpsPnr, GpsDtm, GpsLfd), Nrd322Gaz (GazPnr, GazDtm),
--     NdSystem.Nrd301Asw (AswNum, AswGvo).
--   Nrd510Prv is keyed by PrvPnr alone, so the update and delete by person
--     touch at most one row. Nrd553Fzu is keyed by FzuFcd alone; FzuAec is
--     a plain one-character column, so one function code has one row.
--   No key (rows are only read or deleted in groups): Nrd554Err, Nrd580Pps,
--     Nrd562Mld, Nrd328Bup, Nrd329Ztg, Nrd140Azv, Nrd143Pse, Nrd559Fbe,
--     Nrd555Vrg, Nrd300Pnr, Nrd310Bsv, Nrd532Aem, Nrd533Emo, Nrd535Pms,
--     Nrd536Pmz.
--   PpsDat, PpsMdt and PpsMzt are texts (14, 8 and 6 characters): they are
--     stored as handed over, never converted.
--   MelKdt is a date column (written and read as 'yyyymmddHHMMSS').
--   FzuDat is a date column (time of writing, like the other ...Dat).
--   UbgKnz is an integer, unlike the one-character ...Knz of other tables.
--   Nrd535Pms has an index on PmsNum for the break of each shift line.
--   Nrd510Prv (PrvAwn), NdSystem.Nrd301Asw (AswPnr), Nrd300Pnr (PnrNum) and
--     Nrd310Bsv (BsvPnr) have indexes for the reads by badge number and person.
--   SQLite declares no text widths; schema/postgresql.sql declares them,
--   with these choices:
--     Width 5 for KeyUbg (its buffer is wider than the record's 4); 4 for
--       AplUbg (only 4 characters travel) and UbgUbg; 7 for ZtgAzt (its buffer)
--       and AzvNum, which it is joined with; 50 for AswErf (read as up to 50);
--       10 for EmoPmo and PmzPmo; 5 for PmzPms (as PmsNum) and KalNum (as
--       AemKal); 1 for FzuAec.

-- Evaluation records: one row per record kind, work place, order, operation,
-- person and begin.
CREATE TABLE IF NOT EXISTS Nrd590Nza (
    NzaSa  INTEGER NOT NULL,
    NzaApl TEXT NOT NULL,
    NzaApk TEXT NOT NULL,
    NzaApp TEXT NOT NULL,
    NzaPnr TEXT NOT NULL,
    NzaDtm TEXT NOT NULL,     -- date
    NzaBeg INTEGER,
    NzaBbn INTEGER,
    NzaBln INTEGER,
    NzaBmk TEXT,
    NzaEdt TEXT,              -- date
    NzaEnd INTEGER,
    NzaEbn INTEGER,
    NzaEln INTEGER,
    NzaEmk TEXT,
    NzaUbg TEXT,
    NzaRau INTEGER,
    NzaVar INTEGER,
    Nza00A INTEGER,
    Nza00U INTEGER,
    Nza00S INTEGER,
    NzaEmo TEXT,
    NzaWtg INTEGER,
    NzaJtg INTEGER,
    NzaTtp TEXT,
    NzaJwo TEXT,
    NzaWoc INTEGER,
    NzaPzm INTEGER,
    NzaMaz INTEGER,
    NzaNzr REAL,
    NzaBzr REAL,
    NzaUzr REAL,
    NzaPzr REAL,
    NzaRbz REAL,
    NzaNza REAL,
    NzaBzA REAL,
    NzaUza REAL,
    NzaPza REAL,
    NzaAbz REAL,
    NzaNzu REAL,
    NzaBzu REAL,
    NzaPzu REAL,
    NzaUbz REAL,
    NzaSol REAL,
    NzaIst REAL,
    NzaPau REAL,
    NzaRf1 REAL,
    NzaRf2 REAL,
    NzaRf3 REAL,
    NzaFnr INTEGER,
    NzaDat TEXT,              -- date
    NzaErf TEXT,
    NzaGum REAL,
    NzaAum REAL,
    NzaTnr TEXT,
    PRIMARY KEY (NzaSa, NzaApl, NzaApk, NzaApp, NzaPnr, NzaDtm)
) WITHOUT ROWID;
-- The rows of one order operation, in the order of their key; it holds the
-- whole key, so that a lookup by key is exact through either index.
CREATE INDEX IF NOT EXISTS Nrd590Nza_SaApkApp
    ON Nrd590Nza (NzaSa, NzaApk, NzaApp, NzaApl, NzaPnr, NzaDtm);

-- Work table of one evaluation: the time line, keyed by program identifier,
-- evaluation timestamp (a 'yyyymmddHHMMSS' text) and running number.
CREATE TABLE IF NOT EXISTS Nrd561Mlt (
    MltErf TEXT NOT NULL,
    MltDat TEXT NOT NULL,
    MltLfn INTEGER NOT NULL,
    MltObj TEXT,
    MltPnr TEXT,
    MltApl TEXT,
    MltApk TEXT,
    MltApp TEXT,
    Mlt00E TEXT,
    Mlt00R TEXT,
    Mlt00A TEXT,
    Mlt00S TEXT,
    Mlt00U TEXT,
    MltBkg TEXT,
    MltPbe TEXT,
    MltArg TEXT,
    MltEmo TEXT,
    MltTtp TEXT,
    MltWoc INTEGER,
    MltWtg INTEGER,
    MltJtg INTEGER,
    MltJwo TEXT,
    MltMdt TEXT,              -- date
    MltUbg TEXT,
    PRIMARY KEY (MltErf, MltDat, MltLfn)
) WITHOUT ROWID;

-- Markers: an object named under a marker kind, with the time it was marked.
CREATE TABLE IF NOT EXISTS Nrd563Mrk (
    MrkKng TEXT NOT NULL,
    MrkApl TEXT NOT NULL,
    MrkApk TEXT NOT NULL,
    MrkApp TEXT NOT NULL,
    MrkPnr TEXT NOT NULL,
    MrkBnr INTEGER NOT NULL,
    MrkObj TEXT,
    MrkMdt TEXT,              -- date
    MrkDat TEXT,              -- date
    MrkEsb TEXT,
    PRIMARY KEY (MrkKng, MrkApl, MrkApk, MrkApp, MrkPnr, MrkBnr)
) WITHOUT ROWID;

-- Error rows of the evaluations, by area and function.
CREATE TABLE IF NOT EXISTS Nrd554Err (
    ErrErf TEXT,
    ErrEdt TEXT,     -- date
    ErrBer TEXT,
    ErrPnr TEXT,
    ErrApl TEXT,
    ErrApk TEXT,
    ErrApp TEXT,
    ErrFnr INTEGER,
    ErrBnr INTEGER,
    ErrPgm TEXT,
    ErrFun TEXT,
    ErrDat TEXT,     -- date
    ErrObj TEXT
);
CREATE INDEX IF NOT EXISTS Nrd554Err_ApkAppBerFun
    ON Nrd554Err (ErrApk, ErrApp, ErrBer, ErrFun);

-- Booking messages, one row per shop-floor event. KeyDat and KeyUhr both hold
-- the full date and time of the message.
CREATE TABLE IF NOT EXISTS Nrd560Mel (
    KeyBnr INTEGER NOT NULL,
    KeyLfn INTEGER NOT NULL,
    ObjTyp TEXT,
    KeyPnr TEXT,
    KeyApl TEXT,
    KeyApk TEXT,
    KeyApp TEXT,
    Sts00E TEXT,
    Sts00R TEXT,
    Sts00A TEXT,
    Sts00U TEXT,
    Sts00S TEXT,
    Sts006 TEXT,
    Sts007 TEXT,
    Sts008 TEXT,
    Sts009 TEXT,
    Sts010 TEXT,
    Sts011 TEXT,
    Sts012 TEXT,
    Sts013 TEXT,
    Sts014 TEXT,
    Sts015 TEXT,
    Sts016 TEXT,
    KeyDat TEXT,              -- date
    KeyUhr TEXT,              -- date
    KeySek TEXT,
    KeyUbg TEXT,
    KeyAug TEXT,
    MelMsk TEXT,
    MelFcd TEXT,
    MelAwn TEXT,
    MelTrm TEXT,
    MelOff TEXT,
    MelFnr INTEGER,
    MelGum REAL,
    MelFam REAL,
    MelMam REAL,
    MelNam REAL,
    MelMee TEXT,
    MelZt1 REAL,
    MelZt2 REAL,
    MelZt3 REAL,
    MelAec TEXT,
    MelTrc TEXT,
    MelDat TEXT,              -- date
    MelErf TEXT,
    MelKsb TEXT,
    MelKdt TEXT,              -- date
    MelKfc TEXT,
    MelKgm REAL,
    MelKfm REAL,
    MelKmm REAL,
    MelKnm REAL,
    KeyTnr TEXT,
    PRIMARY KEY (KeyBnr, KeyLfn)
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS Nrd560Mel_ObjAplApkApp
    ON Nrd560Mel (ObjTyp, KeyApl, KeyApk, KeyApp, KeyDat);
CREATE INDEX IF NOT EXISTS Nrd560Mel_ApkAppObjApl
    ON Nrd560Mel (KeyApk, KeyApp, ObjTyp, KeyApl, KeyDat);

-- One number per key.
CREATE TABLE IF NOT EXISTS Nrd552Bnr (
    BnrKey TEXT NOT NULL,
    BnrBnr INTEGER,
    BnrEdt TEXT,           -- date
    BnrEsb TEXT,
    PRIMARY KEY (BnrKey)
) WITHOUT ROWID;

-- One row per object (object type, work place, order, operation, person) with
-- its status flags; MapMdt and MapMzt both hold the full date and time.
CREATE TABLE IF NOT EXISTS Nrd565Map (
    MapBnr INTEGER,
    MapObj TEXT NOT NULL,
    MapPnr TEXT NOT NULL,
    MapApl TEXT NOT NULL,
    MapApk TEXT NOT NULL,
    MapApp TEXT NOT NULL,
    Map00E TEXT,
    Map00R TEXT,
    Map00A TEXT,
    Map00U TEXT,
    Map00S TEXT,
    Map006 TEXT,
    Map007 TEXT,
    Map008 TEXT,
    Map009 TEXT,
    Map010 TEXT,
    Map011 TEXT,
    Map012 TEXT,
    Map013 TEXT,
    Map014 TEXT,
    Map015 TEXT,
    Map016 TEXT,
    MapMdt TEXT,           -- date
    MapMzt TEXT,           -- date
    MapDat TEXT,           -- date
    MapErf TEXT,
    MapSts TEXT,
    MapUbg TEXT,
    MapTnr TEXT,
    PRIMARY KEY (MapObj, MapApl, MapApk, MapApp, MapPnr)
) WITHOUT ROWID;

-- Attributes of booking messages, written as plain texts: PpsDat, PpsMdt and
-- PpsMzt hold the date and time texts exactly as handed over.
CREATE TABLE IF NOT EXISTS Nrd580Pps (
    PpsDat TEXT,
    PpsLfn INTEGER,
    PpsVkz TEXT,
    PpsFcd TEXT,
    PpsPnr TEXT,
    PpsApl TEXT,
    PpsApk TEXT,
    PpsApp TEXT,
    PpsAwn TEXT,
    PpsMdt TEXT,
    PpsMzt TEXT,
    PpsUbg TEXT,
    PpsAug TEXT,
    PpsSts INTEGER,
    PpsSto TEXT,
    PpsGum REAL,
    PpsFam REAL,
    PpsMam REAL,
    PpsNam REAL,
    PpsMee TEXT,
    PpsZt1 REAL,
    PpsZt2 REAL,
    PpsZt3 REAL,
    PpsZf1 TEXT,
    PpsZf2 TEXT,
    PpsZf3 TEXT
);

-- Rows of a person for a day.
CREATE TABLE IF NOT EXISTS Nrd562Mld (
    MldPnr TEXT,
    MldMld TEXT,     -- date
    MldLfn INTEGER,
    MldObj INTEGER,
    MldArt TEXT,
    MldArg TEXT,
    MldDat TEXT,     -- date
    MldErf TEXT,
    MldAtg TEXT,     -- date
    MldPbg TEXT,     -- date
    MldPen TEXT      -- date
);

-- Time management: the span of a person on a day.
CREATE TABLE IF NOT EXISTS Nrd327Tag (
    TagPnr TEXT NOT NULL,
    TagTag TEXT NOT NULL,  -- date
    TagVon TEXT,           -- date
    TagUhr TEXT,           -- date
    TagBis TEXT,           -- date
    TagEnd TEXT,           -- date
    TagTgb TEXT,
    TagOne INTEGER,
    PRIMARY KEY (TagPnr, TagTag)
) WITHOUT ROWID;

-- Time management: bookings of a person within a span.
CREATE TABLE IF NOT EXISTS Nrd328Bup (
    BupPnr TEXT,
    BupVon TEXT,     -- date
    BupUhr TEXT,     -- date
    BupFkt INTEGER,
    BupBis TEXT,     -- date
    BupEnd TEXT,     -- date
    BupFfk INTEGER,
    BupTvo INTEGER,
    BupTbi INTEGER,
    BupAvo INTEGER,
    BupAbi INTEGER,
    BupWzv INTEGER,
    BupWzb INTEGER
);

-- Time management: the working-time number, day type and cost centre of a
-- person for a day.
CREATE TABLE IF NOT EXISTS Nrd329Ztg (
    ZtgPnr TEXT,
    ZtgVon TEXT,  -- date
    ZtgAzt TEXT,
    ZtgTtp TEXT,
    ZtgAgr TEXT,
    ZtgKst TEXT
);

-- Time management: working-time rules per number, valid from AzvGvo.
CREATE TABLE IF NOT EXISTS Nrd140Azv (
    AzvNum TEXT,
    AzvGvo TEXT,     -- date
    AzvPsm TEXT,
    AzvMav INTEGER,
    AzvMab INTEGER,
    AzvNov INTEGER,
    AzvNob INTEGER,
    AzvGlv INTEGER,
    AzvGlb INTEGER,
    AzvKev INTEGER,
    AzvKeb INTEGER,
    AzvSol INTEGER
);

-- Time management: break rules per number.
CREATE TABLE IF NOT EXISTS Nrd143Pse (
    PseNum TEXT,
    PseLfd INTEGER,
    PseVon INTEGER,
    PseBis INTEGER,
    PseMin INTEGER,
    PseMax INTEGER,
    PseInt INTEGER,
    PsePse INTEGER
);

-- Time management: break rules of a person for a day.
CREATE TABLE IF NOT EXISTS Nrd323Gps (
    GpsPnr TEXT NOT NULL,
    GpsDtm TEXT NOT NULL,     -- date
    GpsLfd INTEGER NOT NULL,
    GpsVon INTEGER,
    GpsBis INTEGER,
    GpsMin INTEGER,
    GpsMax INTEGER,
    GpsInt INTEGER,
    GpsPse INTEGER,
    PRIMARY KEY (GpsPnr, GpsDtm, GpsLfd)
) WITHOUT ROWID;

-- Time management: working-time values of a person for a day.
CREATE TABLE IF NOT EXISTS Nrd322Gaz (
    GazPnr TEXT NOT NULL,
    GazDtm TEXT NOT NULL,  -- date
    GazMav INTEGER,
    GazMab INTEGER,
    GazNov INTEGER,
    GazNob INTEGER,
    GazKev INTEGER,
    GazGlv INTEGER,
    GazGlb INTEGER,
    GazKeb INTEGER,
    GazSol INTEGER,
    PRIMARY KEY (GazPnr, GazDtm)
) WITHOUT ROWID;

-- Order headers.
CREATE TABLE IF NOT EXISTS Nrd501Apk (
    ApkApk TEXT NOT NULL,
    ApkBz1 TEXT,
    ApkBz2 TEXT,
    ApkTxt TEXT,
    ApkSts INTEGER,
    ApkSis INTEGER,
    ApkKun TEXT,
    ApkKb1 TEXT,
    ApkKb2 TEXT,
    ApkBgs TEXT,           -- date
    ApkEns TEXT,           -- date
    ApkAfo INTEGER,
    ApkEaf INTEGER,
    ApkTnr TEXT,
    ApkTb1 TEXT,
    ApkTb2 TEXT,
    ApkSme REAL,
    ApkIme REAL,
    ApkMee TEXT,
    ApkBdi TEXT,           -- date
    ApkEdi TEXT,           -- date
    ApkFbe TEXT,
    ApkKst TEXT,
    ApkZf1 TEXT,
    ApkZf2 TEXT,
    ApkZf3 TEXT,
    ApkKnz TEXT,
    ApkSsn INTEGER,
    ApkDwn TEXT,
    ApkDna TEXT,
    ApkSta INTEGER,
    ApkDat TEXT,           -- date
    ApkErf TEXT,
    ApkAba INTEGER,
    PRIMARY KEY (ApkApk)
) WITHOUT ROWID;

-- Order operations.
CREATE TABLE IF NOT EXISTS Nrd504App (
    AppApk TEXT NOT NULL,
    AppApp TEXT NOT NULL,
    AppVaf TEXT,
    AppNaf TEXT,
    AppBz1 TEXT,
    AppBz2 TEXT,
    AppTxt TEXT,
    AppSts INTEGER,
    AppSis INTEGER,
    AppBdi TEXT,           -- date
    AppBds TEXT,           -- date
    AppSbd TEXT,           -- date
    AppEdi TEXT,           -- date
    AppEds TEXT,           -- date
    AppSed TEXT,           -- date
    AppRad TEXT,           -- date
    AppRed TEXT,           -- date
    AppAgs INTEGER,
    AppAbs INTEGER,
    AppAes INTEGER,
    AppSme REAL,
    AppIme REAL,
    AppAme REAL,
    AppMee TEXT,
    AppSza REAL,
    AppStr REAL,
    AppSte REAL,
    AppIta REAL,
    AppItr REAL,
    AppIte REAL,
    AppApg TEXT,
    AppApl TEXT,
    AppKt1 TEXT,
    AppKz1 TEXT,
    AppKt2 TEXT,
    AppKz2 TEXT,
    AppKt3 TEXT,
    AppKz3 TEXT,
    AppKt4 TEXT,
    AppKz4 TEXT,
    AppFbe TEXT,
    AppKst TEXT,
    AppZf1 TEXT,
    AppZf2 TEXT,
    AppZf3 TEXT,
    AppKnz TEXT,
    AppSsn INTEGER,
    AppDna TEXT,
    AppDwn TEXT,
    AppSta INTEGER,
    AppDat TEXT,           -- date
    AppErf TEXT,
    PRIMARY KEY (AppApk, AppApp)
) WITHOUT ROWID;

-- Work place groups. ApgApl is a number of the group, not a work place.
CREATE TABLE IF NOT EXISTS Nrd530Apg (
    ApgApg TEXT NOT NULL,
    ApgBez TEXT,
    ApgTxt TEXT,
    ApgFbe TEXT,
    ApgKst TEXT,
    ApgApl INTEGER,
    ApgTag INTEGER,
    ApgKap REAL,
    ApgPrd REAL,
    ApgRst REAL,
    ApgPau REAL,
    ApgUnt REAL,
    ApgIak REAL,
    ApgSt1 TEXT,
    ApgSt2 TEXT,
    ApgSt3 TEXT,
    ApgSf1 REAL,
    ApgSf2 REAL,
    ApgSf3 REAL,
    ApgZf1 TEXT,
    ApgZf2 TEXT,
    ApgZf3 TEXT,
    ApgDna TEXT,
    ApgDwn TEXT,
    ApgSta INTEGER,
    ApgDat TEXT,           -- date
    ApgErf TEXT,
    PRIMARY KEY (ApgApg)
) WITHOUT ROWID;

-- Work places, each naming its group in AplApg.
CREATE TABLE IF NOT EXISTS Nrd531Apl (
    AplApl TEXT NOT NULL,
    AplBez TEXT,
    AplTxt TEXT,
    AplApg TEXT,
    AplFbe TEXT,
    AplSts INTEGER,
    AplSis INTEGER,
    AplApr INTEGER,
    AplAaf INTEGER,
    AplUbg TEXT,
    AplUdt TEXT,           -- date
    AplTag INTEGER,
    AplVrf REAL,
    AplRsp REAL,
    AplRsi REAL,
    AplAfp REAL,
    AplAfi REAL,
    AplPau REAL,
    AplUnt REAL,
    AplIak REAL,
    AplAvt INTEGER,
    AplKap REAL,
    AplAvr REAL,
    AplAvp REAL,
    AplSt1 TEXT,
    AplSt2 TEXT,
    AplSt3 TEXT,
    AplSf1 REAL,
    AplSf2 REAL,
    AplSf3 REAL,
    AplZf1 TEXT,
    AplZf2 TEXT,
    AplZf3 TEXT,
    AplDna TEXT,
    AplDwn TEXT,
    AplSta INTEGER,
    AplDat TEXT,           -- date
    AplErf TEXT,
    PRIMARY KEY (AplApl)
) WITHOUT ROWID;

-- Ubg rows (interruption reasons).
CREATE TABLE IF NOT EXISTS Nrd521Ubg (
    UbgUbg TEXT NOT NULL,
    UbgKnz INTEGER,
    UbgFbe TEXT,
    UbgBez TEXT,
    UbgTxt TEXT,
    UbgZf1 TEXT,
    UbgZf2 TEXT,
    UbgZf3 TEXT,
    UbgAst INTEGER,
    UbgRst REAL,
    UbgAsf REAL,
    UbgSt1 TEXT,
    UbgSt2 TEXT,
    UbgSt3 TEXT,
    UbgSf1 REAL,
    UbgSf2 REAL,
    UbgSf3 REAL,
    UbgDna TEXT,
    UbgDwn TEXT,
    UbgSta INTEGER,
    UbgDat TEXT,           -- date
    UbgErf TEXT,
    PRIMARY KEY (UbgUbg)
) WITHOUT ROWID;

-- Personnel. PrvApl and PrvApp are numbers, not work place or operation keys.
CREATE TABLE IF NOT EXISTS Nrd510Prv (
    PrvPnr TEXT NOT NULL,
    PrvGvo TEXT,           -- date
    PrvGbi TEXT,           -- date
    PrvBer INTEGER,
    PrvKst TEXT,
    PrvFbe TEXT,
    PrvMmb INTEGER,
    PrvZf1 TEXT,
    PrvZf2 TEXT,
    PrvZf3 TEXT,
    PrvDna TEXT,
    PrvDwn TEXT,
    PrvAwa INTEGER,
    PrvAwn TEXT,
    PrvAnw INTEGER,
    PrvAvn TEXT,           -- date
    PrvAbi TEXT,           -- date
    PrvApl INTEGER,
    PrvApp INTEGER,
    PrvSta INTEGER,
    PrvDat TEXT,           -- date
    PrvErf TEXT,
    PrvPzm INTEGER,
    PrvNam TEXT,
    PrvStr TEXT,
    PrvOrt TEXT,
    PRIMARY KEY (PrvPnr)
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS Nrd510Prv_Awn ON Nrd510Prv (PrvAwn);

-- Cost centre of a work place group, valid from KsgGvo.
CREATE TABLE IF NOT EXISTS Nrd537Ksg (
    KsgApg TEXT NOT NULL,
    KsgGvo TEXT NOT NULL,  -- date
    KsgGbi TEXT,           -- date
    KsgFbe TEXT,
    KsgKst TEXT,
    KsgZf1 TEXT,
    KsgZf2 TEXT,
    KsgZf3 TEXT,
    KsgSta INTEGER,
    KsgDat TEXT,           -- date
    KsgErf TEXT,
    PRIMARY KEY (KsgApg, KsgGvo)
) WITHOUT ROWID;

-- FbeFbe values by type; the row of FbeTyp 1 is the default for new personnel.
CREATE TABLE IF NOT EXISTS Nrd559Fbe (
    FbeFbe TEXT,
    FbeTyp INTEGER
);

-- Function codes with their message codes.
CREATE TABLE IF NOT EXISTS Nrd553Fzu (
    FzuFcd TEXT NOT NULL,
    FzuMld TEXT,
    FzuBez TEXT,
    FzuTxt TEXT,
    FzuArt INTEGER,
    FzuObj INTEGER,
    FzuUpl INTEGER,
    FzuGen INTEGER,
    FzuZf1 TEXT,
    FzuZf2 TEXT,
    FzuZf3 TEXT,
    FzuSta INTEGER,
    FzuAec TEXT,
    FzuDat TEXT,           -- date
    FzuErf TEXT,
    PRIMARY KEY (FzuFcd)
) WITHOUT ROWID;

-- A value per VrgBer and VrgFld.
CREATE TABLE IF NOT EXISTS Nrd555Vrg (
    VrgBer TEXT,
    VrgFld TEXT,
    VrgWrt TEXT
);

-- Name, street and town of a person.
CREATE TABLE IF NOT EXISTS Nrd300Pnr (
    PnrNum TEXT,
    PnrNam TEXT,
    PnrStr TEXT,
    PnrOrt TEXT
);
CREATE INDEX IF NOT EXISTS Nrd300Pnr_Num ON Nrd300Pnr (PnrNum);

-- Rows of a person with a validity (only their existence is tested).
CREATE TABLE IF NOT EXISTS Nrd310Bsv (
    BsvPnr TEXT,
    BsvGvo TEXT,  -- date
    BsvGbi TEXT   -- date
);
CREATE INDEX IF NOT EXISTS Nrd310Bsv_Pnr ON Nrd310Bsv (BsvPnr);

-- Shift-model assignments: AemKng 2 for a work place, 1 for a work place group;
-- AemGbi NULL means open-ended.
CREATE TABLE IF NOT EXISTS Nrd532Aem (
    AemKng INTEGER,
    AemApg TEXT,
    AemEmo TEXT,
    AemGvo TEXT,     -- date
    AemGbi TEXT,     -- date
    AemBez TEXT,
    AemTxt TEXT,
    AemKal TEXT,
    AemLkz INTEGER,
    AemVzt INTEGER,
    AemEzt INTEGER,
    AemPrz INTEGER,
    AemAfz INTEGER,
    AemApz INTEGER,
    AemPrp INTEGER,
    AemAfp INTEGER,
    AemApp INTEGER,
    AemMaz INTEGER
);
CREATE INDEX IF NOT EXISTS Nrd532Aem_ApgKng ON Nrd532Aem (AemApg, AemKng);

-- Shift lines of a shift model per day type, with their break model.
CREATE TABLE IF NOT EXISTS Nrd533Emo (
    EmoEmo TEXT,
    EmoTtp TEXT,
    EmoTxt TEXT,
    EmoBeg INTEGER,
    EmoEnd INTEGER,
    EmoArt INTEGER,
    EmoPmo TEXT
);
CREATE INDEX IF NOT EXISTS Nrd533Emo_EmoTtp ON Nrd533Emo (EmoEmo, EmoTtp);

-- Breaks; a break whose end is less than its begin runs past midnight.
CREATE TABLE IF NOT EXISTS Nrd535Pms (
    PmsNum TEXT,
    PmsBeg INTEGER,
    PmsEnd INTEGER,
    PmsInt INTEGER,
    PmsPse INTEGER,
    PmsBzt INTEGER,
    PmsPrz INTEGER
);
CREATE INDEX IF NOT EXISTS Nrd535Pms_Num ON Nrd535Pms (PmsNum);

-- Breaks of a break model, valid from PmzGvo to PmzGbi.
CREATE TABLE IF NOT EXISTS Nrd536Pmz (
    PmzPmo TEXT,
    PmzPms TEXT,
    PmzGvo TEXT,  -- date
    PmzGbi TEXT   -- date
);
CREATE INDEX IF NOT EXISTS Nrd536Pmz_Pmo ON Nrd536Pmz (PmzPmo);

-- Evaluation parameters: one row per evaluation kind and validity period.
CREATE TABLE IF NOT EXISTS Nrd591Nzp (
    NzpAkz INTEGER NOT NULL,
    NzpGvn TEXT NOT NULL,     -- date
    NzpGbi TEXT NOT NULL,     -- date
    NzpAak INTEGER,
    NzpAwt INTEGER,
    NzpKjh INTEGER,
    NzpKmn INTEGER,
    NzpKwo INTEGER,
    NzpKtg INTEGER,
    NzpAan INTEGER,
    NzpVfh INTEGER,
    NzpNfh INTEGER,
    NzpMrk INTEGER,
    NzpAdt TEXT,              -- date
    NzpAus TEXT,
    PRIMARY KEY (NzpAkz, NzpGvn, NzpGbi)
) WITHOUT ROWID;

-- Base calendar: one row per day.
CREATE TABLE IF NOT EXISTS Nrd133Bak (
    BakDtm TEXT NOT NULL,  -- date
    BakJhr INTEGER,
    BakMon INTEGER,
    BakTag INTEGER,
    BakWch INTEGER,
    BakWtg INTEGER,
    BakJtg INTEGER,
    PRIMARY KEY (BakDtm)
) WITHOUT ROWID;

-- Calendars: the days of each calendar with their day type.
CREATE TABLE IF NOT EXISTS Nrd133Kal (
    KalNum TEXT NOT NULL,
    KalDtm TEXT NOT NULL,  -- date
    KalBtp TEXT,
    PRIMARY KEY (KalNum, KalDtm)
) WITHOUT ROWID;

-- Assignments of a number to a person, valid from AswGvo to AswGbi.
CREATE TABLE IF NOT EXISTS Nrd301Asw (
    AswPnr TEXT,
    AswNum TEXT NOT NULL,
    AswGvo TEXT NOT NULL,  -- date
    AswGbi TEXT,           -- date
    AswErf TEXT,
    AswDat TEXT,           -- date
    PRIMARY KEY (AswNum, AswGvo)
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS Nrd301Asw_Pnr ON Nrd301Asw (AswPnr);
