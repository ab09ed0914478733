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
-- columns (marked "-- date") are TEXT holding 'YYYY-MM-DD HH:MM:SS', and
-- only that: SQLite would store any text in them, so each has a CHECK that
-- lets through only what a PostgreSQL timestamp(0) holds, a valid date and
-- time of the years 1 to 9999 in exactly that form, or NULL. A date without
-- its time, an hour 24, a 29 February of a common year, a blank or an empty
-- text is refused when it is written, by the program or by hand, with "CHECK
-- constraint failed: <column> must be a date YYYY-MM-DD HH:MM:SS"; so every
-- stored date reads the same on both backends. Texts that hold a date as a
-- 'yyyymmddHHMMSS' text (MltDat, PpsDat) stay texts.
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
    NzaDtm TEXT NOT NULL -- date
        CONSTRAINT "NzaDtm must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (NzaDtm IS datetime(julianday(NzaDtm)) AND NzaDtm >= '0001'),
    NzaBeg INTEGER,
    NzaBbn INTEGER,
    NzaBln INTEGER,
    NzaBmk TEXT,
    NzaEdt TEXT -- date
        CONSTRAINT "NzaEdt must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (NzaEdt IS datetime(julianday(NzaEdt)) AND NzaEdt >= '0001'),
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
    NzaDat TEXT -- date
        CONSTRAINT "NzaDat must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (NzaDat IS datetime(julianday(NzaDat)) AND NzaDat >= '0001'),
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
    MltMdt TEXT -- date
        CONSTRAINT "MltMdt must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (MltMdt IS datetime(julianday(MltMdt)) AND MltMdt >= '0001'),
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
    MrkMdt TEXT -- date
        CONSTRAINT "MrkMdt must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (MrkMdt IS datetime(julianday(MrkMdt)) AND MrkMdt >= '0001'),
    MrkDat TEXT -- date
        CONSTRAINT "MrkDat must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (MrkDat IS datetime(julianday(MrkDat)) AND MrkDat >= '0001'),
    MrkEsb TEXT,
    PRIMARY KEY (MrkKng, MrkApl, MrkApk, MrkApp, MrkPnr, MrkBnr)
) WITHOUT ROWID;

-- Error rows of the evaluations, by area and function.
CREATE TABLE IF NOT EXISTS Nrd554Err (
    ErrErf TEXT,
    ErrEdt TEXT -- date
        CONSTRAINT "ErrEdt must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (ErrEdt IS datetime(julianday(ErrEdt)) AND ErrEdt >= '0001'),
    ErrBer TEXT,
    ErrPnr TEXT,
    ErrApl TEXT,
    ErrApk TEXT,
    ErrApp TEXT,
    ErrFnr INTEGER,
    ErrBnr INTEGER,
    ErrPgm TEXT,
    ErrFun TEXT,
    ErrDat TEXT -- date
        CONSTRAINT "ErrDat must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (ErrDat IS datetime(julianday(ErrDat)) AND ErrDat >= '0001'),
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
    KeyDat TEXT -- date
        CONSTRAINT "KeyDat must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (KeyDat IS datetime(julianday(KeyDat)) AND KeyDat >= '0001'),
    KeyUhr TEXT -- date
        CONSTRAINT "KeyUhr must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (KeyUhr IS datetime(julianday(KeyUhr)) AND KeyUhr >= '0001'),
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
    MelDat TEXT -- date
        CONSTRAINT "MelDat must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (MelDat IS datetime(julianday(MelDat)) AND MelDat >= '0001'),
    MelErf TEXT,
    MelKsb TEXT,
    MelKdt TEXT -- date
        CONSTRAINT "MelKdt must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (MelKdt IS datetime(julianday(MelKdt)) AND MelKdt >= '0001'),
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
-- The messages of one person at one work place, order and operation ("MPA").
CREATE INDEX IF NOT EXISTS Nrd560Mel_ObjAplApkAppPnr
    ON Nrd560Mel (ObjTyp, KeyApl, KeyApk, KeyApp, KeyPnr, KeyDat);

-- One number per key.
CREATE TABLE IF NOT EXISTS Nrd552Bnr (
    BnrKey TEXT NOT NULL,
    BnrBnr INTEGER,
    BnrEdt TEXT -- date
        CONSTRAINT "BnrEdt must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (BnrEdt IS datetime(julianday(BnrEdt)) AND BnrEdt >= '0001'),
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
    MapMdt TEXT -- date
        CONSTRAINT "MapMdt must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (MapMdt IS datetime(julianday(MapMdt)) AND MapMdt >= '0001'),
    MapMzt TEXT -- date
        CONSTRAINT "MapMzt must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (MapMzt IS datetime(julianday(MapMzt)) AND MapMzt >= '0001'),
    MapDat TEXT -- date
        CONSTRAINT "MapDat must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (MapDat IS datetime(julianday(MapDat)) AND MapDat >= '0001'),
    MapErf TEXT,
    MapSts TEXT,
    MapUbg TEXT,
    MapTnr TEXT,
    PRIMARY KEY (MapObj, MapApl, MapApk, MapApp, MapPnr)
) WITHOUT ROWID;
-- The rows of a person, across work places, orders and operations.
CREATE INDEX IF NOT EXISTS Nrd565Map_Pnr ON Nrd565Map (MapPnr);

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
    MldMld TEXT -- date
        CONSTRAINT "MldMld must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (MldMld IS datetime(julianday(MldMld)) AND MldMld >= '0001'),
    MldLfn INTEGER,
    MldObj INTEGER,
    MldArt TEXT,
    MldArg TEXT,
    MldDat TEXT -- date
        CONSTRAINT "MldDat must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (MldDat IS datetime(julianday(MldDat)) AND MldDat >= '0001'),
    MldErf TEXT,
    MldAtg TEXT -- date
        CONSTRAINT "MldAtg must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (MldAtg IS datetime(julianday(MldAtg)) AND MldAtg >= '0001'),
    MldPbg TEXT -- date
        CONSTRAINT "MldPbg must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (MldPbg IS datetime(julianday(MldPbg)) AND MldPbg >= '0001'),
    MldPen TEXT -- date
        CONSTRAINT "MldPen must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (MldPen IS datetime(julianday(MldPen)) AND MldPen >= '0001')
);
CREATE INDEX IF NOT EXISTS Nrd562Mld_PnrAtg ON Nrd562Mld (MldPnr, MldAtg);

-- Time management: the span of a person on a day.
CREATE TABLE IF NOT EXISTS Nrd327Tag (
    TagPnr TEXT NOT NULL,
    TagTag TEXT NOT NULL -- date
        CONSTRAINT "TagTag must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (TagTag IS datetime(julianday(TagTag)) AND TagTag >= '0001'),
    TagVon TEXT -- date
        CONSTRAINT "TagVon must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (TagVon IS datetime(julianday(TagVon)) AND TagVon >= '0001'),
    TagUhr TEXT -- date
        CONSTRAINT "TagUhr must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (TagUhr IS datetime(julianday(TagUhr)) AND TagUhr >= '0001'),
    TagBis TEXT -- date
        CONSTRAINT "TagBis must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (TagBis IS datetime(julianday(TagBis)) AND TagBis >= '0001'),
    TagEnd TEXT -- date
        CONSTRAINT "TagEnd must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (TagEnd IS datetime(julianday(TagEnd)) AND TagEnd >= '0001'),
    TagTgb TEXT,
    TagOne INTEGER,
    PRIMARY KEY (TagPnr, TagTag)
) WITHOUT ROWID;

-- Time management: bookings of a person within a span.
CREATE TABLE IF NOT EXISTS Nrd328Bup (
    BupPnr TEXT,
    BupVon TEXT -- date
        CONSTRAINT "BupVon must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (BupVon IS datetime(julianday(BupVon)) AND BupVon >= '0001'),
    BupUhr TEXT -- date
        CONSTRAINT "BupUhr must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (BupUhr IS datetime(julianday(BupUhr)) AND BupUhr >= '0001'),
    BupFkt INTEGER,
    BupBis TEXT -- date
        CONSTRAINT "BupBis must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (BupBis IS datetime(julianday(BupBis)) AND BupBis >= '0001'),
    BupEnd TEXT -- date
        CONSTRAINT "BupEnd must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (BupEnd IS datetime(julianday(BupEnd)) AND BupEnd >= '0001'),
    BupFfk INTEGER,
    BupTvo INTEGER,
    BupTbi INTEGER,
    BupAvo INTEGER,
    BupAbi INTEGER,
    BupWzv INTEGER,
    BupWzb INTEGER
);
CREATE INDEX IF NOT EXISTS Nrd328Bup_PnrVon ON Nrd328Bup (BupPnr, BupVon);

-- Time management: the working-time number, day type and cost centre of a
-- person for a day.
CREATE TABLE IF NOT EXISTS Nrd329Ztg (
    ZtgPnr TEXT,
    ZtgVon TEXT -- date
        CONSTRAINT "ZtgVon must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (ZtgVon IS datetime(julianday(ZtgVon)) AND ZtgVon >= '0001'),
    ZtgAzt TEXT,
    ZtgTtp TEXT,
    ZtgAgr TEXT,
    ZtgKst TEXT
);
CREATE INDEX IF NOT EXISTS Nrd329Ztg_PnrVon ON Nrd329Ztg (ZtgPnr, ZtgVon);

-- Time management: working-time rules per number, valid from AzvGvo.
CREATE TABLE IF NOT EXISTS Nrd140Azv (
    AzvNum TEXT,
    AzvGvo TEXT -- date
        CONSTRAINT "AzvGvo must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (AzvGvo IS datetime(julianday(AzvGvo)) AND AzvGvo >= '0001'),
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
CREATE INDEX IF NOT EXISTS Nrd140Azv_NumGvo ON Nrd140Azv (AzvNum, AzvGvo);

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
CREATE INDEX IF NOT EXISTS Nrd143Pse_NumLfd ON Nrd143Pse (PseNum, PseLfd);

-- Time management: break rules of a person for a day.
CREATE TABLE IF NOT EXISTS Nrd323Gps (
    GpsPnr TEXT NOT NULL,
    GpsDtm TEXT NOT NULL -- date
        CONSTRAINT "GpsDtm must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (GpsDtm IS datetime(julianday(GpsDtm)) AND GpsDtm >= '0001'),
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
    GazDtm TEXT NOT NULL -- date
        CONSTRAINT "GazDtm must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (GazDtm IS datetime(julianday(GazDtm)) AND GazDtm >= '0001'),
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
    ApkBgs TEXT -- date
        CONSTRAINT "ApkBgs must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (ApkBgs IS datetime(julianday(ApkBgs)) AND ApkBgs >= '0001'),
    ApkEns TEXT -- date
        CONSTRAINT "ApkEns must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (ApkEns IS datetime(julianday(ApkEns)) AND ApkEns >= '0001'),
    ApkAfo INTEGER,
    ApkEaf INTEGER,
    ApkTnr TEXT,
    ApkTb1 TEXT,
    ApkTb2 TEXT,
    ApkSme REAL,
    ApkIme REAL,
    ApkMee TEXT,
    ApkBdi TEXT -- date
        CONSTRAINT "ApkBdi must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (ApkBdi IS datetime(julianday(ApkBdi)) AND ApkBdi >= '0001'),
    ApkEdi TEXT -- date
        CONSTRAINT "ApkEdi must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (ApkEdi IS datetime(julianday(ApkEdi)) AND ApkEdi >= '0001'),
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
    ApkDat TEXT -- date
        CONSTRAINT "ApkDat must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (ApkDat IS datetime(julianday(ApkDat)) AND ApkDat >= '0001'),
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
    AppBdi TEXT -- date
        CONSTRAINT "AppBdi must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (AppBdi IS datetime(julianday(AppBdi)) AND AppBdi >= '0001'),
    AppBds TEXT -- date
        CONSTRAINT "AppBds must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (AppBds IS datetime(julianday(AppBds)) AND AppBds >= '0001'),
    AppSbd TEXT -- date
        CONSTRAINT "AppSbd must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (AppSbd IS datetime(julianday(AppSbd)) AND AppSbd >= '0001'),
    AppEdi TEXT -- date
        CONSTRAINT "AppEdi must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (AppEdi IS datetime(julianday(AppEdi)) AND AppEdi >= '0001'),
    AppEds TEXT -- date
        CONSTRAINT "AppEds must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (AppEds IS datetime(julianday(AppEds)) AND AppEds >= '0001'),
    AppSed TEXT -- date
        CONSTRAINT "AppSed must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (AppSed IS datetime(julianday(AppSed)) AND AppSed >= '0001'),
    AppRad TEXT -- date
        CONSTRAINT "AppRad must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (AppRad IS datetime(julianday(AppRad)) AND AppRad >= '0001'),
    AppRed TEXT -- date
        CONSTRAINT "AppRed must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (AppRed IS datetime(julianday(AppRed)) AND AppRed >= '0001'),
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
    AppDat TEXT -- date
        CONSTRAINT "AppDat must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (AppDat IS datetime(julianday(AppDat)) AND AppDat >= '0001'),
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
    ApgDat TEXT -- date
        CONSTRAINT "ApgDat must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (ApgDat IS datetime(julianday(ApgDat)) AND ApgDat >= '0001'),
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
    AplUdt TEXT -- date
        CONSTRAINT "AplUdt must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (AplUdt IS datetime(julianday(AplUdt)) AND AplUdt >= '0001'),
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
    AplDat TEXT -- date
        CONSTRAINT "AplDat must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (AplDat IS datetime(julianday(AplDat)) AND AplDat >= '0001'),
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
    UbgDat TEXT -- date
        CONSTRAINT "UbgDat must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (UbgDat IS datetime(julianday(UbgDat)) AND UbgDat >= '0001'),
    UbgErf TEXT,
    PRIMARY KEY (UbgUbg)
) WITHOUT ROWID;

-- Personnel. PrvApl and PrvApp are numbers, not work place or operation keys.
CREATE TABLE IF NOT EXISTS Nrd510Prv (
    PrvPnr TEXT NOT NULL,
    PrvGvo TEXT -- date
        CONSTRAINT "PrvGvo must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (PrvGvo IS datetime(julianday(PrvGvo)) AND PrvGvo >= '0001'),
    PrvGbi TEXT -- date
        CONSTRAINT "PrvGbi must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (PrvGbi IS datetime(julianday(PrvGbi)) AND PrvGbi >= '0001'),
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
    PrvAvn TEXT -- date
        CONSTRAINT "PrvAvn must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (PrvAvn IS datetime(julianday(PrvAvn)) AND PrvAvn >= '0001'),
    PrvAbi TEXT -- date
        CONSTRAINT "PrvAbi must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (PrvAbi IS datetime(julianday(PrvAbi)) AND PrvAbi >= '0001'),
    PrvApl INTEGER,
    PrvApp INTEGER,
    PrvSta INTEGER,
    PrvDat TEXT -- date
        CONSTRAINT "PrvDat must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (PrvDat IS datetime(julianday(PrvDat)) AND PrvDat >= '0001'),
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
    KsgGvo TEXT NOT NULL -- date
        CONSTRAINT "KsgGvo must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (KsgGvo IS datetime(julianday(KsgGvo)) AND KsgGvo >= '0001'),
    KsgGbi TEXT -- date
        CONSTRAINT "KsgGbi must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (KsgGbi IS datetime(julianday(KsgGbi)) AND KsgGbi >= '0001'),
    KsgFbe TEXT,
    KsgKst TEXT,
    KsgZf1 TEXT,
    KsgZf2 TEXT,
    KsgZf3 TEXT,
    KsgSta INTEGER,
    KsgDat TEXT -- date
        CONSTRAINT "KsgDat must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (KsgDat IS datetime(julianday(KsgDat)) AND KsgDat >= '0001'),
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
    FzuDat TEXT -- date
        CONSTRAINT "FzuDat must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (FzuDat IS datetime(julianday(FzuDat)) AND FzuDat >= '0001'),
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
    BsvGvo TEXT -- date
        CONSTRAINT "BsvGvo must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (BsvGvo IS datetime(julianday(BsvGvo)) AND BsvGvo >= '0001'),
    BsvGbi TEXT -- date
        CONSTRAINT "BsvGbi must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (BsvGbi IS datetime(julianday(BsvGbi)) AND BsvGbi >= '0001')
);
CREATE INDEX IF NOT EXISTS Nrd310Bsv_Pnr ON Nrd310Bsv (BsvPnr);

-- Shift-model assignments: AemKng 2 for a work place, 1 for a work place group;
-- AemGbi NULL means open-ended.
CREATE TABLE IF NOT EXISTS Nrd532Aem (
    AemKng INTEGER,
    AemApg TEXT,
    AemEmo TEXT,
    AemGvo TEXT -- date
        CONSTRAINT "AemGvo must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (AemGvo IS datetime(julianday(AemGvo)) AND AemGvo >= '0001'),
    AemGbi TEXT -- date
        CONSTRAINT "AemGbi must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (AemGbi IS datetime(julianday(AemGbi)) AND AemGbi >= '0001'),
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
    PmzGvo TEXT -- date
        CONSTRAINT "PmzGvo must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (PmzGvo IS datetime(julianday(PmzGvo)) AND PmzGvo >= '0001'),
    PmzGbi TEXT -- date
        CONSTRAINT "PmzGbi must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (PmzGbi IS datetime(julianday(PmzGbi)) AND PmzGbi >= '0001')
);
CREATE INDEX IF NOT EXISTS Nrd536Pmz_Pmo ON Nrd536Pmz (PmzPmo);

-- Evaluation parameters: one row per evaluation kind and validity period.
CREATE TABLE IF NOT EXISTS Nrd591Nzp (
    NzpAkz INTEGER NOT NULL,
    NzpGvn TEXT NOT NULL -- date
        CONSTRAINT "NzpGvn must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (NzpGvn IS datetime(julianday(NzpGvn)) AND NzpGvn >= '0001'),
    NzpGbi TEXT NOT NULL -- date
        CONSTRAINT "NzpGbi must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (NzpGbi IS datetime(julianday(NzpGbi)) AND NzpGbi >= '0001'),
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
    NzpAdt TEXT -- date
        CONSTRAINT "NzpAdt must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (NzpAdt IS datetime(julianday(NzpAdt)) AND NzpAdt >= '0001'),
    NzpAus TEXT,
    PRIMARY KEY (NzpAkz, NzpGvn, NzpGbi)
) WITHOUT ROWID;

-- Base calendar: one row per day.
CREATE TABLE IF NOT EXISTS Nrd133Bak (
    BakDtm TEXT NOT NULL -- date
        CONSTRAINT "BakDtm must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (BakDtm IS datetime(julianday(BakDtm)) AND BakDtm >= '0001'),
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
    KalDtm TEXT NOT NULL -- date
        CONSTRAINT "KalDtm must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (KalDtm IS datetime(julianday(KalDtm)) AND KalDtm >= '0001'),
    KalBtp TEXT,
    PRIMARY KEY (KalNum, KalDtm)
) WITHOUT ROWID;

-- Assignments of a number to a person, valid from AswGvo to AswGbi.
CREATE TABLE IF NOT EXISTS Nrd301Asw (
    AswPnr TEXT,
    AswNum TEXT NOT NULL,
    AswGvo TEXT NOT NULL -- date
        CONSTRAINT "AswGvo must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (AswGvo IS datetime(julianday(AswGvo)) AND AswGvo >= '0001'),
    AswGbi TEXT -- date
        CONSTRAINT "AswGbi must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (AswGbi IS datetime(julianday(AswGbi)) AND AswGbi >= '0001'),
    AswErf TEXT,
    AswDat TEXT -- date
        CONSTRAINT "AswDat must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (AswDat IS datetime(julianday(AswDat)) AND AswDat >= '0001'),
    PRIMARY KEY (AswNum, AswGvo)
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS Nrd301Asw_Pnr ON Nrd301Asw (AswPnr);
