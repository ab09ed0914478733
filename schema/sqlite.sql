-- Database schema for SQLite.
--
-- Creates every table and index of the running-time evaluation on an empty
-- database: sqlite3 x.db < schema/sqlite.sql. The tables of the schema
-- NdSystem (Nrd133Bak, Nrd133Kal, Nrd301Asw) are plain tables of the same
-- file; the program attaches the file a second time as NdSystem, so both
-- NdSystem.Nrd133Bak and Nrd133Bak name the same table. Identifiers are
-- unquoted and mixed case; SQLite matches them without regard to case.
--
-- Types: texts TEXT, integers (16-bit ones too) INTEGER, doubles REAL.
-- SQLite would store any value in any column; each column that is no text
-- has a CHECK that lets through only what its PostgreSQL column holds, or
-- NULL, whoever writes: the program or a person at the sqlite3 shell.
-- Date columns (marked "-- date") are TEXT holding 'YYYY-MM-DD HH:MM:SS', and
-- only that, as a PostgreSQL timestamp(0) holds it: a valid date and time of
-- the years 1 to 9999 in exactly that form. A date without its time, an hour
-- 24, a 29 February of a common year, a blank or an empty text is refused
-- with "CHECK constraint failed: <column> must be a date YYYY-MM-DD
-- HH:MM:SS"; so every stored date reads the same on both backends. Texts
-- that hold a date as a 'yyyymmddHHMMSS' text (MltDat, PpsDat) stay texts.
-- An integer column takes an integer of its PostgreSQL column's range, of
-- integer (-2147483648 to 2147483647, "<column> must be an integer of 32
-- bits") or smallint (-32768 to 32767, "<column> must be an integer of 16
-- bits"); a double column takes a number ("<column> must be a number"). A
-- text that reads as a number is stored as that number (SQLite converts it
-- first); any other text, a fraction in an integer column, or an integer
-- beyond the range is refused.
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

-- The journal is WAL from the start, as the program keeps it: switching a
-- file to WAL needs the file to itself, which a connect would have to wait
-- for while another program writes.
PRAGMA journal_mode=WAL;

-- Evaluation records: one row per record kind, work place, order, operation,
-- person and begin.
CREATE TABLE IF NOT EXISTS Nrd590Nza (
    NzaSa  INTEGER NOT NULL
        CONSTRAINT "NzaSa must be an integer of 16 bits"
        CHECK (NzaSa IS NULL OR typeof(NzaSa) = 'integer'
               AND NzaSa BETWEEN -32768 AND 32767),
    NzaApl TEXT NOT NULL,
    NzaApk TEXT NOT NULL,
    NzaApp TEXT NOT NULL,
    NzaPnr TEXT NOT NULL,
    NzaDtm TEXT NOT NULL -- date
        CONSTRAINT "NzaDtm must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (NzaDtm IS datetime(julianday(NzaDtm)) AND NzaDtm >= '0001'),
    NzaBeg INTEGER
        CONSTRAINT "NzaBeg must be an integer of 32 bits"
        CHECK (NzaBeg IS NULL OR typeof(NzaBeg) = 'integer'
               AND NzaBeg BETWEEN -2147483648 AND 2147483647),
    NzaBbn INTEGER
        CONSTRAINT "NzaBbn must be an integer of 32 bits"
        CHECK (NzaBbn IS NULL OR typeof(NzaBbn) = 'integer'
               AND NzaBbn BETWEEN -2147483648 AND 2147483647),
    NzaBln INTEGER
        CONSTRAINT "NzaBln must be an integer of 32 bits"
        CHECK (NzaBln IS NULL OR typeof(NzaBln) = 'integer'
               AND NzaBln BETWEEN -2147483648 AND 2147483647),
    NzaBmk TEXT,
    NzaEdt TEXT -- date
        CONSTRAINT "NzaEdt must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (NzaEdt IS datetime(julianday(NzaEdt)) AND NzaEdt >= '0001'),
    NzaEnd INTEGER
        CONSTRAINT "NzaEnd must be an integer of 32 bits"
        CHECK (NzaEnd IS NULL OR typeof(NzaEnd) = 'integer'
               AND NzaEnd BETWEEN -2147483648 AND 2147483647),
    NzaEbn INTEGER
        CONSTRAINT "NzaEbn must be an integer of 32 bits"
        CHECK (NzaEbn IS NULL OR typeof(NzaEbn) = 'integer'
               AND NzaEbn BETWEEN -2147483648 AND 2147483647),
    NzaEln INTEGER
        CONSTRAINT "NzaEln must be an integer of 32 bits"
        CHECK (NzaEln IS NULL OR typeof(NzaEln) = 'integer'
               AND NzaEln BETWEEN -2147483648 AND 2147483647),
    NzaEmk TEXT,
    NzaUbg TEXT,
    NzaRau INTEGER
        CONSTRAINT "NzaRau must be an integer of 32 bits"
        CHECK (NzaRau IS NULL OR typeof(NzaRau) = 'integer'
               AND NzaRau BETWEEN -2147483648 AND 2147483647),
    NzaVar INTEGER
        CONSTRAINT "NzaVar must be an integer of 32 bits"
        CHECK (NzaVar IS NULL OR typeof(NzaVar) = 'integer'
               AND NzaVar BETWEEN -2147483648 AND 2147483647),
    Nza00A INTEGER
        CONSTRAINT "Nza00A must be an integer of 32 bits"
        CHECK (Nza00A IS NULL OR typeof(Nza00A) = 'integer'
               AND Nza00A BETWEEN -2147483648 AND 2147483647),
    Nza00U INTEGER
        CONSTRAINT "Nza00U must be an integer of 32 bits"
        CHECK (Nza00U IS NULL OR typeof(Nza00U) = 'integer'
               AND Nza00U BETWEEN -2147483648 AND 2147483647),
    Nza00S INTEGER
        CONSTRAINT "Nza00S must be an integer of 32 bits"
        CHECK (Nza00S IS NULL OR typeof(Nza00S) = 'integer'
               AND Nza00S BETWEEN -2147483648 AND 2147483647),
    NzaEmo TEXT,
    NzaWtg INTEGER
        CONSTRAINT "NzaWtg must be an integer of 32 bits"
        CHECK (NzaWtg IS NULL OR typeof(NzaWtg) = 'integer'
               AND NzaWtg BETWEEN -2147483648 AND 2147483647),
    NzaJtg INTEGER
        CONSTRAINT "NzaJtg must be an integer of 32 bits"
        CHECK (NzaJtg IS NULL OR typeof(NzaJtg) = 'integer'
               AND NzaJtg BETWEEN -2147483648 AND 2147483647),
    NzaTtp TEXT,
    NzaJwo TEXT,
    NzaWoc INTEGER
        CONSTRAINT "NzaWoc must be an integer of 32 bits"
        CHECK (NzaWoc IS NULL OR typeof(NzaWoc) = 'integer'
               AND NzaWoc BETWEEN -2147483648 AND 2147483647),
    NzaPzm INTEGER
        CONSTRAINT "NzaPzm must be an integer of 32 bits"
        CHECK (NzaPzm IS NULL OR typeof(NzaPzm) = 'integer'
               AND NzaPzm BETWEEN -2147483648 AND 2147483647),
    NzaMaz INTEGER
        CONSTRAINT "NzaMaz must be an integer of 32 bits"
        CHECK (NzaMaz IS NULL OR typeof(NzaMaz) = 'integer'
               AND NzaMaz BETWEEN -2147483648 AND 2147483647),
    NzaNzr REAL
        CONSTRAINT "NzaNzr must be a number"
        CHECK (NzaNzr IS NULL OR typeof(NzaNzr) = 'real'),
    NzaBzr REAL
        CONSTRAINT "NzaBzr must be a number"
        CHECK (NzaBzr IS NULL OR typeof(NzaBzr) = 'real'),
    NzaUzr REAL
        CONSTRAINT "NzaUzr must be a number"
        CHECK (NzaUzr IS NULL OR typeof(NzaUzr) = 'real'),
    NzaPzr REAL
        CONSTRAINT "NzaPzr must be a number"
        CHECK (NzaPzr IS NULL OR typeof(NzaPzr) = 'real'),
    NzaRbz REAL
        CONSTRAINT "NzaRbz must be a number"
        CHECK (NzaRbz IS NULL OR typeof(NzaRbz) = 'real'),
    NzaNza REAL
        CONSTRAINT "NzaNza must be a number"
        CHECK (NzaNza IS NULL OR typeof(NzaNza) = 'real'),
    NzaBzA REAL
        CONSTRAINT "NzaBzA must be a number"
        CHECK (NzaBzA IS NULL OR typeof(NzaBzA) = 'real'),
    NzaUza REAL
        CONSTRAINT "NzaUza must be a number"
        CHECK (NzaUza IS NULL OR typeof(NzaUza) = 'real'),
    NzaPza REAL
        CONSTRAINT "NzaPza must be a number"
        CHECK (NzaPza IS NULL OR typeof(NzaPza) = 'real'),
    NzaAbz REAL
        CONSTRAINT "NzaAbz must be a number"
        CHECK (NzaAbz IS NULL OR typeof(NzaAbz) = 'real'),
    NzaNzu REAL
        CONSTRAINT "NzaNzu must be a number"
        CHECK (NzaNzu IS NULL OR typeof(NzaNzu) = 'real'),
    NzaBzu REAL
        CONSTRAINT "NzaBzu must be a number"
        CHECK (NzaBzu IS NULL OR typeof(NzaBzu) = 'real'),
    NzaPzu REAL
        CONSTRAINT "NzaPzu must be a number"
        CHECK (NzaPzu IS NULL OR typeof(NzaPzu) = 'real'),
    NzaUbz REAL
        CONSTRAINT "NzaUbz must be a number"
        CHECK (NzaUbz IS NULL OR typeof(NzaUbz) = 'real'),
    NzaSol REAL
        CONSTRAINT "NzaSol must be a number"
        CHECK (NzaSol IS NULL OR typeof(NzaSol) = 'real'),
    NzaIst REAL
        CONSTRAINT "NzaIst must be a number"
        CHECK (NzaIst IS NULL OR typeof(NzaIst) = 'real'),
    NzaPau REAL
        CONSTRAINT "NzaPau must be a number"
        CHECK (NzaPau IS NULL OR typeof(NzaPau) = 'real'),
    NzaRf1 REAL
        CONSTRAINT "NzaRf1 must be a number"
        CHECK (NzaRf1 IS NULL OR typeof(NzaRf1) = 'real'),
    NzaRf2 REAL
        CONSTRAINT "NzaRf2 must be a number"
        CHECK (NzaRf2 IS NULL OR typeof(NzaRf2) = 'real'),
    NzaRf3 REAL
        CONSTRAINT "NzaRf3 must be a number"
        CHECK (NzaRf3 IS NULL OR typeof(NzaRf3) = 'real'),
    NzaFnr INTEGER
        CONSTRAINT "NzaFnr must be an integer of 32 bits"
        CHECK (NzaFnr IS NULL OR typeof(NzaFnr) = 'integer'
               AND NzaFnr BETWEEN -2147483648 AND 2147483647),
    NzaDat TEXT -- date
        CONSTRAINT "NzaDat must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (NzaDat IS datetime(julianday(NzaDat)) AND NzaDat >= '0001'),
    NzaErf TEXT,
    NzaGum REAL
        CONSTRAINT "NzaGum must be a number"
        CHECK (NzaGum IS NULL OR typeof(NzaGum) = 'real'),
    NzaAum REAL
        CONSTRAINT "NzaAum must be a number"
        CHECK (NzaAum IS NULL OR typeof(NzaAum) = 'real'),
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
    MltLfn INTEGER NOT NULL
        CONSTRAINT "MltLfn must be an integer of 32 bits"
        CHECK (MltLfn IS NULL OR typeof(MltLfn) = 'integer'
               AND MltLfn BETWEEN -2147483648 AND 2147483647),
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
    MltWoc INTEGER
        CONSTRAINT "MltWoc must be an integer of 32 bits"
        CHECK (MltWoc IS NULL OR typeof(MltWoc) = 'integer'
               AND MltWoc BETWEEN -2147483648 AND 2147483647),
    MltWtg INTEGER
        CONSTRAINT "MltWtg must be an integer of 32 bits"
        CHECK (MltWtg IS NULL OR typeof(MltWtg) = 'integer'
               AND MltWtg BETWEEN -2147483648 AND 2147483647),
    MltJtg INTEGER
        CONSTRAINT "MltJtg must be an integer of 32 bits"
        CHECK (MltJtg IS NULL OR typeof(MltJtg) = 'integer'
               AND MltJtg BETWEEN -2147483648 AND 2147483647),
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
    MrkBnr INTEGER NOT NULL
        CONSTRAINT "MrkBnr must be an integer of 32 bits"
        CHECK (MrkBnr IS NULL OR typeof(MrkBnr) = 'integer'
               AND MrkBnr BETWEEN -2147483648 AND 2147483647),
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
    ErrFnr INTEGER
        CONSTRAINT "ErrFnr must be an integer of 32 bits"
        CHECK (ErrFnr IS NULL OR typeof(ErrFnr) = 'integer'
               AND ErrFnr BETWEEN -2147483648 AND 2147483647),
    ErrBnr INTEGER
        CONSTRAINT "ErrBnr must be an integer of 32 bits"
        CHECK (ErrBnr IS NULL OR typeof(ErrBnr) = 'integer'
               AND ErrBnr BETWEEN -2147483648 AND 2147483647),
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
    KeyBnr INTEGER NOT NULL
        CONSTRAINT "KeyBnr must be an integer of 32 bits"
        CHECK (KeyBnr IS NULL OR typeof(KeyBnr) = 'integer'
               AND KeyBnr BETWEEN -2147483648 AND 2147483647),
    KeyLfn INTEGER NOT NULL
        CONSTRAINT "KeyLfn must be an integer of 32 bits"
        CHECK (KeyLfn IS NULL OR typeof(KeyLfn) = 'integer'
               AND KeyLfn BETWEEN -2147483648 AND 2147483647),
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
    MelFnr INTEGER
        CONSTRAINT "MelFnr must be an integer of 16 bits"
        CHECK (MelFnr IS NULL OR typeof(MelFnr) = 'integer'
               AND MelFnr BETWEEN -32768 AND 32767),
    MelGum REAL
        CONSTRAINT "MelGum must be a number"
        CHECK (MelGum IS NULL OR typeof(MelGum) = 'real'),
    MelFam REAL
        CONSTRAINT "MelFam must be a number"
        CHECK (MelFam IS NULL OR typeof(MelFam) = 'real'),
    MelMam REAL
        CONSTRAINT "MelMam must be a number"
        CHECK (MelMam IS NULL OR typeof(MelMam) = 'real'),
    MelNam REAL
        CONSTRAINT "MelNam must be a number"
        CHECK (MelNam IS NULL OR typeof(MelNam) = 'real'),
    MelMee TEXT,
    MelZt1 REAL
        CONSTRAINT "MelZt1 must be a number"
        CHECK (MelZt1 IS NULL OR typeof(MelZt1) = 'real'),
    MelZt2 REAL
        CONSTRAINT "MelZt2 must be a number"
        CHECK (MelZt2 IS NULL OR typeof(MelZt2) = 'real'),
    MelZt3 REAL
        CONSTRAINT "MelZt3 must be a number"
        CHECK (MelZt3 IS NULL OR typeof(MelZt3) = 'real'),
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
    MelKgm REAL
        CONSTRAINT "MelKgm must be a number"
        CHECK (MelKgm IS NULL OR typeof(MelKgm) = 'real'),
    MelKfm REAL
        CONSTRAINT "MelKfm must be a number"
        CHECK (MelKfm IS NULL OR typeof(MelKfm) = 'real'),
    MelKmm REAL
        CONSTRAINT "MelKmm must be a number"
        CHECK (MelKmm IS NULL OR typeof(MelKmm) = 'real'),
    MelKnm REAL
        CONSTRAINT "MelKnm must be a number"
        CHECK (MelKnm IS NULL OR typeof(MelKnm) = 'real'),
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
    BnrBnr INTEGER
        CONSTRAINT "BnrBnr must be an integer of 32 bits"
        CHECK (BnrBnr IS NULL OR typeof(BnrBnr) = 'integer'
               AND BnrBnr BETWEEN -2147483648 AND 2147483647),
    BnrEdt TEXT -- date
        CONSTRAINT "BnrEdt must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (BnrEdt IS datetime(julianday(BnrEdt)) AND BnrEdt >= '0001'),
    BnrEsb TEXT,
    PRIMARY KEY (BnrKey)
) WITHOUT ROWID;

-- One row per object (object type, work place, order, operation, person) with
-- its status flags; MapMdt and MapMzt both hold the full date and time.
CREATE TABLE IF NOT EXISTS Nrd565Map (
    MapBnr INTEGER
        CONSTRAINT "MapBnr must be an integer of 32 bits"
        CHECK (MapBnr IS NULL OR typeof(MapBnr) = 'integer'
               AND MapBnr BETWEEN -2147483648 AND 2147483647),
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
    PpsLfn INTEGER
        CONSTRAINT "PpsLfn must be an integer of 32 bits"
        CHECK (PpsLfn IS NULL OR typeof(PpsLfn) = 'integer'
               AND PpsLfn BETWEEN -2147483648 AND 2147483647),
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
    PpsSts INTEGER
        CONSTRAINT "PpsSts must be an integer of 32 bits"
        CHECK (PpsSts IS NULL OR typeof(PpsSts) = 'integer'
               AND PpsSts BETWEEN -2147483648 AND 2147483647),
    PpsSto TEXT,
    PpsGum REAL
        CONSTRAINT "PpsGum must be a number"
        CHECK (PpsGum IS NULL OR typeof(PpsGum) = 'real'),
    PpsFam REAL
        CONSTRAINT "PpsFam must be a number"
        CHECK (PpsFam IS NULL OR typeof(PpsFam) = 'real'),
    PpsMam REAL
        CONSTRAINT "PpsMam must be a number"
        CHECK (PpsMam IS NULL OR typeof(PpsMam) = 'real'),
    PpsNam REAL
        CONSTRAINT "PpsNam must be a number"
        CHECK (PpsNam IS NULL OR typeof(PpsNam) = 'real'),
    PpsMee TEXT,
    PpsZt1 REAL
        CONSTRAINT "PpsZt1 must be a number"
        CHECK (PpsZt1 IS NULL OR typeof(PpsZt1) = 'real'),
    PpsZt2 REAL
        CONSTRAINT "PpsZt2 must be a number"
        CHECK (PpsZt2 IS NULL OR typeof(PpsZt2) = 'real'),
    PpsZt3 REAL
        CONSTRAINT "PpsZt3 must be a number"
        CHECK (PpsZt3 IS NULL OR typeof(PpsZt3) = 'real'),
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
    MldLfn INTEGER
        CONSTRAINT "MldLfn must be an integer of 32 bits"
        CHECK (MldLfn IS NULL OR typeof(MldLfn) = 'integer'
               AND MldLfn BETWEEN -2147483648 AND 2147483647),
    MldObj INTEGER
        CONSTRAINT "MldObj must be an integer of 32 bits"
        CHECK (MldObj IS NULL OR typeof(MldObj) = 'integer'
               AND MldObj BETWEEN -2147483648 AND 2147483647),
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
    TagOne INTEGER
        CONSTRAINT "TagOne must be an integer of 32 bits"
        CHECK (TagOne IS NULL OR typeof(TagOne) = 'integer'
               AND TagOne BETWEEN -2147483648 AND 2147483647),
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
    BupFkt INTEGER
        CONSTRAINT "BupFkt must be an integer of 32 bits"
        CHECK (BupFkt IS NULL OR typeof(BupFkt) = 'integer'
               AND BupFkt BETWEEN -2147483648 AND 2147483647),
    BupBis TEXT -- date
        CONSTRAINT "BupBis must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (BupBis IS datetime(julianday(BupBis)) AND BupBis >= '0001'),
    BupEnd TEXT -- date
        CONSTRAINT "BupEnd must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (BupEnd IS datetime(julianday(BupEnd)) AND BupEnd >= '0001'),
    BupFfk INTEGER
        CONSTRAINT "BupFfk must be an integer of 32 bits"
        CHECK (BupFfk IS NULL OR typeof(BupFfk) = 'integer'
               AND BupFfk BETWEEN -2147483648 AND 2147483647),
    BupTvo INTEGER
        CONSTRAINT "BupTvo must be an integer of 32 bits"
        CHECK (BupTvo IS NULL OR typeof(BupTvo) = 'integer'
               AND BupTvo BETWEEN -2147483648 AND 2147483647),
    BupTbi INTEGER
        CONSTRAINT "BupTbi must be an integer of 32 bits"
        CHECK (BupTbi IS NULL OR typeof(BupTbi) = 'integer'
               AND BupTbi BETWEEN -2147483648 AND 2147483647),
    BupAvo INTEGER
        CONSTRAINT "BupAvo must be an integer of 32 bits"
        CHECK (BupAvo IS NULL OR typeof(BupAvo) = 'integer'
               AND BupAvo BETWEEN -2147483648 AND 2147483647),
    BupAbi INTEGER
        CONSTRAINT "BupAbi must be an integer of 32 bits"
        CHECK (BupAbi IS NULL OR typeof(BupAbi) = 'integer'
               AND BupAbi BETWEEN -2147483648 AND 2147483647),
    BupWzv INTEGER
        CONSTRAINT "BupWzv must be an integer of 32 bits"
        CHECK (BupWzv IS NULL OR typeof(BupWzv) = 'integer'
               AND BupWzv BETWEEN -2147483648 AND 2147483647),
    BupWzb INTEGER
        CONSTRAINT "BupWzb must be an integer of 32 bits"
        CHECK (BupWzb IS NULL OR typeof(BupWzb) = 'integer'
               AND BupWzb BETWEEN -2147483648 AND 2147483647)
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
    AzvMav INTEGER
        CONSTRAINT "AzvMav must be an integer of 32 bits"
        CHECK (AzvMav IS NULL OR typeof(AzvMav) = 'integer'
               AND AzvMav BETWEEN -2147483648 AND 2147483647),
    AzvMab INTEGER
        CONSTRAINT "AzvMab must be an integer of 32 bits"
        CHECK (AzvMab IS NULL OR typeof(AzvMab) = 'integer'
               AND AzvMab BETWEEN -2147483648 AND 2147483647),
    AzvNov INTEGER
        CONSTRAINT "AzvNov must be an integer of 32 bits"
        CHECK (AzvNov IS NULL OR typeof(AzvNov) = 'integer'
               AND AzvNov BETWEEN -2147483648 AND 2147483647),
    AzvNob INTEGER
        CONSTRAINT "AzvNob must be an integer of 32 bits"
        CHECK (AzvNob IS NULL OR typeof(AzvNob) = 'integer'
               AND AzvNob BETWEEN -2147483648 AND 2147483647),
    AzvGlv INTEGER
        CONSTRAINT "AzvGlv must be an integer of 32 bits"
        CHECK (AzvGlv IS NULL OR typeof(AzvGlv) = 'integer'
               AND AzvGlv BETWEEN -2147483648 AND 2147483647),
    AzvGlb INTEGER
        CONSTRAINT "AzvGlb must be an integer of 32 bits"
        CHECK (AzvGlb IS NULL OR typeof(AzvGlb) = 'integer'
               AND AzvGlb BETWEEN -2147483648 AND 2147483647),
    AzvKev INTEGER
        CONSTRAINT "AzvKev must be an integer of 32 bits"
        CHECK (AzvKev IS NULL OR typeof(AzvKev) = 'integer'
               AND AzvKev BETWEEN -2147483648 AND 2147483647),
    AzvKeb INTEGER
        CONSTRAINT "AzvKeb must be an integer of 32 bits"
        CHECK (AzvKeb IS NULL OR typeof(AzvKeb) = 'integer'
               AND AzvKeb BETWEEN -2147483648 AND 2147483647),
    AzvSol INTEGER
        CONSTRAINT "AzvSol must be an integer of 32 bits"
        CHECK (AzvSol IS NULL OR typeof(AzvSol) = 'integer'
               AND AzvSol BETWEEN -2147483648 AND 2147483647)
);
CREATE INDEX IF NOT EXISTS Nrd140Azv_NumGvo ON Nrd140Azv (AzvNum, AzvGvo);

-- Time management: break rules per number.
CREATE TABLE IF NOT EXISTS Nrd143Pse (
    PseNum TEXT,
    PseLfd INTEGER
        CONSTRAINT "PseLfd must be an integer of 32 bits"
        CHECK (PseLfd IS NULL OR typeof(PseLfd) = 'integer'
               AND PseLfd BETWEEN -2147483648 AND 2147483647),
    PseVon INTEGER
        CONSTRAINT "PseVon must be an integer of 32 bits"
        CHECK (PseVon IS NULL OR typeof(PseVon) = 'integer'
               AND PseVon BETWEEN -2147483648 AND 2147483647),
    PseBis INTEGER
        CONSTRAINT "PseBis must be an integer of 32 bits"
        CHECK (PseBis IS NULL OR typeof(PseBis) = 'integer'
               AND PseBis BETWEEN -2147483648 AND 2147483647),
    PseMin INTEGER
        CONSTRAINT "PseMin must be an integer of 32 bits"
        CHECK (PseMin IS NULL OR typeof(PseMin) = 'integer'
               AND PseMin BETWEEN -2147483648 AND 2147483647),
    PseMax INTEGER
        CONSTRAINT "PseMax must be an integer of 32 bits"
        CHECK (PseMax IS NULL OR typeof(PseMax) = 'integer'
               AND PseMax BETWEEN -2147483648 AND 2147483647),
    PseInt INTEGER
        CONSTRAINT "PseInt must be an integer of 32 bits"
        CHECK (PseInt IS NULL OR typeof(PseInt) = 'integer'
               AND PseInt BETWEEN -2147483648 AND 2147483647),
    PsePse INTEGER
        CONSTRAINT "PsePse must be an integer of 32 bits"
        CHECK (PsePse IS NULL OR typeof(PsePse) = 'integer'
               AND PsePse BETWEEN -2147483648 AND 2147483647)
);
CREATE INDEX IF NOT EXISTS Nrd143Pse_NumLfd ON Nrd143Pse (PseNum, PseLfd);

-- Time management: break rules of a person for a day.
CREATE TABLE IF NOT EXISTS Nrd323Gps (
    GpsPnr TEXT NOT NULL,
    GpsDtm TEXT NOT NULL -- date
        CONSTRAINT "GpsDtm must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (GpsDtm IS datetime(julianday(GpsDtm)) AND GpsDtm >= '0001'),
    GpsLfd INTEGER NOT NULL
        CONSTRAINT "GpsLfd must be an integer of 32 bits"
        CHECK (GpsLfd IS NULL OR typeof(GpsLfd) = 'integer'
               AND GpsLfd BETWEEN -2147483648 AND 2147483647),
    GpsVon INTEGER
        CONSTRAINT "GpsVon must be an integer of 32 bits"
        CHECK (GpsVon IS NULL OR typeof(GpsVon) = 'integer'
               AND GpsVon BETWEEN -2147483648 AND 2147483647),
    GpsBis INTEGER
        CONSTRAINT "GpsBis must be an integer of 32 bits"
        CHECK (GpsBis IS NULL OR typeof(GpsBis) = 'integer'
               AND GpsBis BETWEEN -2147483648 AND 2147483647),
    GpsMin INTEGER
        CONSTRAINT "GpsMin must be an integer of 32 bits"
        CHECK (GpsMin IS NULL OR typeof(GpsMin) = 'integer'
               AND GpsMin BETWEEN -2147483648 AND 2147483647),
    GpsMax INTEGER
        CONSTRAINT "GpsMax must be an integer of 32 bits"
        CHECK (GpsMax IS NULL OR typeof(GpsMax) = 'integer'
               AND GpsMax BETWEEN -2147483648 AND 2147483647),
    GpsInt INTEGER
        CONSTRAINT "GpsInt must be an integer of 32 bits"
        CHECK (GpsInt IS NULL OR typeof(GpsInt) = 'integer'
               AND GpsInt BETWEEN -2147483648 AND 2147483647),
    GpsPse INTEGER
        CONSTRAINT "GpsPse must be an integer of 32 bits"
        CHECK (GpsPse IS NULL OR typeof(GpsPse) = 'integer'
               AND GpsPse BETWEEN -2147483648 AND 2147483647),
    PRIMARY KEY (GpsPnr, GpsDtm, GpsLfd)
) WITHOUT ROWID;

-- Time management: working-time values of a person for a day.
CREATE TABLE IF NOT EXISTS Nrd322Gaz (
    GazPnr TEXT NOT NULL,
    GazDtm TEXT NOT NULL -- date
        CONSTRAINT "GazDtm must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (GazDtm IS datetime(julianday(GazDtm)) AND GazDtm >= '0001'),
    GazMav INTEGER
        CONSTRAINT "GazMav must be an integer of 32 bits"
        CHECK (GazMav IS NULL OR typeof(GazMav) = 'integer'
               AND GazMav BETWEEN -2147483648 AND 2147483647),
    GazMab INTEGER
        CONSTRAINT "GazMab must be an integer of 32 bits"
        CHECK (GazMab IS NULL OR typeof(GazMab) = 'integer'
               AND GazMab BETWEEN -2147483648 AND 2147483647),
    GazNov INTEGER
        CONSTRAINT "GazNov must be an integer of 32 bits"
        CHECK (GazNov IS NULL OR typeof(GazNov) = 'integer'
               AND GazNov BETWEEN -2147483648 AND 2147483647),
    GazNob INTEGER
        CONSTRAINT "GazNob must be an integer of 32 bits"
        CHECK (GazNob IS NULL OR typeof(GazNob) = 'integer'
               AND GazNob BETWEEN -2147483648 AND 2147483647),
    GazKev INTEGER
        CONSTRAINT "GazKev must be an integer of 32 bits"
        CHECK (GazKev IS NULL OR typeof(GazKev) = 'integer'
               AND GazKev BETWEEN -2147483648 AND 2147483647),
    GazGlv INTEGER
        CONSTRAINT "GazGlv must be an integer of 32 bits"
        CHECK (GazGlv IS NULL OR typeof(GazGlv) = 'integer'
               AND GazGlv BETWEEN -2147483648 AND 2147483647),
    GazGlb INTEGER
        CONSTRAINT "GazGlb must be an integer of 32 bits"
        CHECK (GazGlb IS NULL OR typeof(GazGlb) = 'integer'
               AND GazGlb BETWEEN -2147483648 AND 2147483647),
    GazKeb INTEGER
        CONSTRAINT "GazKeb must be an integer of 32 bits"
        CHECK (GazKeb IS NULL OR typeof(GazKeb) = 'integer'
               AND GazKeb BETWEEN -2147483648 AND 2147483647),
    GazSol INTEGER
        CONSTRAINT "GazSol must be an integer of 32 bits"
        CHECK (GazSol IS NULL OR typeof(GazSol) = 'integer'
               AND GazSol BETWEEN -2147483648 AND 2147483647),
    PRIMARY KEY (GazPnr, GazDtm)
) WITHOUT ROWID;

-- Order headers.
CREATE TABLE IF NOT EXISTS Nrd501Apk (
    ApkApk TEXT NOT NULL,
    ApkBz1 TEXT,
    ApkBz2 TEXT,
    ApkTxt TEXT,
    ApkSts INTEGER
        CONSTRAINT "ApkSts must be an integer of 16 bits"
        CHECK (ApkSts IS NULL OR typeof(ApkSts) = 'integer'
               AND ApkSts BETWEEN -32768 AND 32767),
    ApkSis INTEGER
        CONSTRAINT "ApkSis must be an integer of 16 bits"
        CHECK (ApkSis IS NULL OR typeof(ApkSis) = 'integer'
               AND ApkSis BETWEEN -32768 AND 32767),
    ApkKun TEXT,
    ApkKb1 TEXT,
    ApkKb2 TEXT,
    ApkBgs TEXT -- date
        CONSTRAINT "ApkBgs must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (ApkBgs IS datetime(julianday(ApkBgs)) AND ApkBgs >= '0001'),
    ApkEns TEXT -- date
        CONSTRAINT "ApkEns must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (ApkEns IS datetime(julianday(ApkEns)) AND ApkEns >= '0001'),
    ApkAfo INTEGER
        CONSTRAINT "ApkAfo must be an integer of 16 bits"
        CHECK (ApkAfo IS NULL OR typeof(ApkAfo) = 'integer'
               AND ApkAfo BETWEEN -32768 AND 32767),
    ApkEaf INTEGER
        CONSTRAINT "ApkEaf must be an integer of 16 bits"
        CHECK (ApkEaf IS NULL OR typeof(ApkEaf) = 'integer'
               AND ApkEaf BETWEEN -32768 AND 32767),
    ApkTnr TEXT,
    ApkTb1 TEXT,
    ApkTb2 TEXT,
    ApkSme REAL
        CONSTRAINT "ApkSme must be a number"
        CHECK (ApkSme IS NULL OR typeof(ApkSme) = 'real'),
    ApkIme REAL
        CONSTRAINT "ApkIme must be a number"
        CHECK (ApkIme IS NULL OR typeof(ApkIme) = 'real'),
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
    ApkSsn INTEGER
        CONSTRAINT "ApkSsn must be an integer of 16 bits"
        CHECK (ApkSsn IS NULL OR typeof(ApkSsn) = 'integer'
               AND ApkSsn BETWEEN -32768 AND 32767),
    ApkDwn TEXT,
    ApkDna TEXT,
    ApkSta INTEGER
        CONSTRAINT "ApkSta must be an integer of 16 bits"
        CHECK (ApkSta IS NULL OR typeof(ApkSta) = 'integer'
               AND ApkSta BETWEEN -32768 AND 32767),
    ApkDat TEXT -- date
        CONSTRAINT "ApkDat must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (ApkDat IS datetime(julianday(ApkDat)) AND ApkDat >= '0001'),
    ApkErf TEXT,
    ApkAba INTEGER
        CONSTRAINT "ApkAba must be an integer of 32 bits"
        CHECK (ApkAba IS NULL OR typeof(ApkAba) = 'integer'
               AND ApkAba BETWEEN -2147483648 AND 2147483647),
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
    AppSts INTEGER
        CONSTRAINT "AppSts must be an integer of 16 bits"
        CHECK (AppSts IS NULL OR typeof(AppSts) = 'integer'
               AND AppSts BETWEEN -32768 AND 32767),
    AppSis INTEGER
        CONSTRAINT "AppSis must be an integer of 16 bits"
        CHECK (AppSis IS NULL OR typeof(AppSis) = 'integer'
               AND AppSis BETWEEN -32768 AND 32767),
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
    AppAgs INTEGER
        CONSTRAINT "AppAgs must be an integer of 32 bits"
        CHECK (AppAgs IS NULL OR typeof(AppAgs) = 'integer'
               AND AppAgs BETWEEN -2147483648 AND 2147483647),
    AppAbs INTEGER
        CONSTRAINT "AppAbs must be an integer of 32 bits"
        CHECK (AppAbs IS NULL OR typeof(AppAbs) = 'integer'
               AND AppAbs BETWEEN -2147483648 AND 2147483647),
    AppAes INTEGER
        CONSTRAINT "AppAes must be an integer of 32 bits"
        CHECK (AppAes IS NULL OR typeof(AppAes) = 'integer'
               AND AppAes BETWEEN -2147483648 AND 2147483647),
    AppSme REAL
        CONSTRAINT "AppSme must be a number"
        CHECK (AppSme IS NULL OR typeof(AppSme) = 'real'),
    AppIme REAL
        CONSTRAINT "AppIme must be a number"
        CHECK (AppIme IS NULL OR typeof(AppIme) = 'real'),
    AppAme REAL
        CONSTRAINT "AppAme must be a number"
        CHECK (AppAme IS NULL OR typeof(AppAme) = 'real'),
    AppMee TEXT,
    AppSza REAL
        CONSTRAINT "AppSza must be a number"
        CHECK (AppSza IS NULL OR typeof(AppSza) = 'real'),
    AppStr REAL
        CONSTRAINT "AppStr must be a number"
        CHECK (AppStr IS NULL OR typeof(AppStr) = 'real'),
    AppSte REAL
        CONSTRAINT "AppSte must be a number"
        CHECK (AppSte IS NULL OR typeof(AppSte) = 'real'),
    AppIta REAL
        CONSTRAINT "AppIta must be a number"
        CHECK (AppIta IS NULL OR typeof(AppIta) = 'real'),
    AppItr REAL
        CONSTRAINT "AppItr must be a number"
        CHECK (AppItr IS NULL OR typeof(AppItr) = 'real'),
    AppIte REAL
        CONSTRAINT "AppIte must be a number"
        CHECK (AppIte IS NULL OR typeof(AppIte) = 'real'),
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
    AppSsn INTEGER
        CONSTRAINT "AppSsn must be an integer of 16 bits"
        CHECK (AppSsn IS NULL OR typeof(AppSsn) = 'integer'
               AND AppSsn BETWEEN -32768 AND 32767),
    AppDna TEXT,
    AppDwn TEXT,
    AppSta INTEGER
        CONSTRAINT "AppSta must be an integer of 16 bits"
        CHECK (AppSta IS NULL OR typeof(AppSta) = 'integer'
               AND AppSta BETWEEN -32768 AND 32767),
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
    ApgApl INTEGER
        CONSTRAINT "ApgApl must be an integer of 32 bits"
        CHECK (ApgApl IS NULL OR typeof(ApgApl) = 'integer'
               AND ApgApl BETWEEN -2147483648 AND 2147483647),
    ApgTag INTEGER
        CONSTRAINT "ApgTag must be an integer of 32 bits"
        CHECK (ApgTag IS NULL OR typeof(ApgTag) = 'integer'
               AND ApgTag BETWEEN -2147483648 AND 2147483647),
    ApgKap REAL
        CONSTRAINT "ApgKap must be a number"
        CHECK (ApgKap IS NULL OR typeof(ApgKap) = 'real'),
    ApgPrd REAL
        CONSTRAINT "ApgPrd must be a number"
        CHECK (ApgPrd IS NULL OR typeof(ApgPrd) = 'real'),
    ApgRst REAL
        CONSTRAINT "ApgRst must be a number"
        CHECK (ApgRst IS NULL OR typeof(ApgRst) = 'real'),
    ApgPau REAL
        CONSTRAINT "ApgPau must be a number"
        CHECK (ApgPau IS NULL OR typeof(ApgPau) = 'real'),
    ApgUnt REAL
        CONSTRAINT "ApgUnt must be a number"
        CHECK (ApgUnt IS NULL OR typeof(ApgUnt) = 'real'),
    ApgIak REAL
        CONSTRAINT "ApgIak must be a number"
        CHECK (ApgIak IS NULL OR typeof(ApgIak) = 'real'),
    ApgSt1 TEXT,
    ApgSt2 TEXT,
    ApgSt3 TEXT,
    ApgSf1 REAL
        CONSTRAINT "ApgSf1 must be a number"
        CHECK (ApgSf1 IS NULL OR typeof(ApgSf1) = 'real'),
    ApgSf2 REAL
        CONSTRAINT "ApgSf2 must be a number"
        CHECK (ApgSf2 IS NULL OR typeof(ApgSf2) = 'real'),
    ApgSf3 REAL
        CONSTRAINT "ApgSf3 must be a number"
        CHECK (ApgSf3 IS NULL OR typeof(ApgSf3) = 'real'),
    ApgZf1 TEXT,
    ApgZf2 TEXT,
    ApgZf3 TEXT,
    ApgDna TEXT,
    ApgDwn TEXT,
    ApgSta INTEGER
        CONSTRAINT "ApgSta must be an integer of 16 bits"
        CHECK (ApgSta IS NULL OR typeof(ApgSta) = 'integer'
               AND ApgSta BETWEEN -32768 AND 32767),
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
    AplSts INTEGER
        CONSTRAINT "AplSts must be an integer of 16 bits"
        CHECK (AplSts IS NULL OR typeof(AplSts) = 'integer'
               AND AplSts BETWEEN -32768 AND 32767),
    AplSis INTEGER
        CONSTRAINT "AplSis must be an integer of 16 bits"
        CHECK (AplSis IS NULL OR typeof(AplSis) = 'integer'
               AND AplSis BETWEEN -32768 AND 32767),
    AplApr INTEGER
        CONSTRAINT "AplApr must be an integer of 32 bits"
        CHECK (AplApr IS NULL OR typeof(AplApr) = 'integer'
               AND AplApr BETWEEN -2147483648 AND 2147483647),
    AplAaf INTEGER
        CONSTRAINT "AplAaf must be an integer of 32 bits"
        CHECK (AplAaf IS NULL OR typeof(AplAaf) = 'integer'
               AND AplAaf BETWEEN -2147483648 AND 2147483647),
    AplUbg TEXT,
    AplUdt TEXT -- date
        CONSTRAINT "AplUdt must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (AplUdt IS datetime(julianday(AplUdt)) AND AplUdt >= '0001'),
    AplTag INTEGER
        CONSTRAINT "AplTag must be an integer of 32 bits"
        CHECK (AplTag IS NULL OR typeof(AplTag) = 'integer'
               AND AplTag BETWEEN -2147483648 AND 2147483647),
    AplVrf REAL
        CONSTRAINT "AplVrf must be a number"
        CHECK (AplVrf IS NULL OR typeof(AplVrf) = 'real'),
    AplRsp REAL
        CONSTRAINT "AplRsp must be a number"
        CHECK (AplRsp IS NULL OR typeof(AplRsp) = 'real'),
    AplRsi REAL
        CONSTRAINT "AplRsi must be a number"
        CHECK (AplRsi IS NULL OR typeof(AplRsi) = 'real'),
    AplAfp REAL
        CONSTRAINT "AplAfp must be a number"
        CHECK (AplAfp IS NULL OR typeof(AplAfp) = 'real'),
    AplAfi REAL
        CONSTRAINT "AplAfi must be a number"
        CHECK (AplAfi IS NULL OR typeof(AplAfi) = 'real'),
    AplPau REAL
        CONSTRAINT "AplPau must be a number"
        CHECK (AplPau IS NULL OR typeof(AplPau) = 'real'),
    AplUnt REAL
        CONSTRAINT "AplUnt must be a number"
        CHECK (AplUnt IS NULL OR typeof(AplUnt) = 'real'),
    AplIak REAL
        CONSTRAINT "AplIak must be a number"
        CHECK (AplIak IS NULL OR typeof(AplIak) = 'real'),
    AplAvt INTEGER
        CONSTRAINT "AplAvt must be an integer of 32 bits"
        CHECK (AplAvt IS NULL OR typeof(AplAvt) = 'integer'
               AND AplAvt BETWEEN -2147483648 AND 2147483647),
    AplKap REAL
        CONSTRAINT "AplKap must be a number"
        CHECK (AplKap IS NULL OR typeof(AplKap) = 'real'),
    AplAvr REAL
        CONSTRAINT "AplAvr must be a number"
        CHECK (AplAvr IS NULL OR typeof(AplAvr) = 'real'),
    AplAvp REAL
        CONSTRAINT "AplAvp must be a number"
        CHECK (AplAvp IS NULL OR typeof(AplAvp) = 'real'),
    AplSt1 TEXT,
    AplSt2 TEXT,
    AplSt3 TEXT,
    AplSf1 REAL
        CONSTRAINT "AplSf1 must be a number"
        CHECK (AplSf1 IS NULL OR typeof(AplSf1) = 'real'),
    AplSf2 REAL
        CONSTRAINT "AplSf2 must be a number"
        CHECK (AplSf2 IS NULL OR typeof(AplSf2) = 'real'),
    AplSf3 REAL
        CONSTRAINT "AplSf3 must be a number"
        CHECK (AplSf3 IS NULL OR typeof(AplSf3) = 'real'),
    AplZf1 TEXT,
    AplZf2 TEXT,
    AplZf3 TEXT,
    AplDna TEXT,
    AplDwn TEXT,
    AplSta INTEGER
        CONSTRAINT "AplSta must be an integer of 16 bits"
        CHECK (AplSta IS NULL OR typeof(AplSta) = 'integer'
               AND AplSta BETWEEN -32768 AND 32767),
    AplDat TEXT -- date
        CONSTRAINT "AplDat must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (AplDat IS datetime(julianday(AplDat)) AND AplDat >= '0001'),
    AplErf TEXT,
    PRIMARY KEY (AplApl)
) WITHOUT ROWID;

-- Ubg rows (interruption reasons).
CREATE TABLE IF NOT EXISTS Nrd521Ubg (
    UbgUbg TEXT NOT NULL,
    UbgKnz INTEGER
        CONSTRAINT "UbgKnz must be an integer of 32 bits"
        CHECK (UbgKnz IS NULL OR typeof(UbgKnz) = 'integer'
               AND UbgKnz BETWEEN -2147483648 AND 2147483647),
    UbgFbe TEXT,
    UbgBez TEXT,
    UbgTxt TEXT,
    UbgZf1 TEXT,
    UbgZf2 TEXT,
    UbgZf3 TEXT,
    UbgAst INTEGER
        CONSTRAINT "UbgAst must be an integer of 32 bits"
        CHECK (UbgAst IS NULL OR typeof(UbgAst) = 'integer'
               AND UbgAst BETWEEN -2147483648 AND 2147483647),
    UbgRst REAL
        CONSTRAINT "UbgRst must be a number"
        CHECK (UbgRst IS NULL OR typeof(UbgRst) = 'real'),
    UbgAsf REAL
        CONSTRAINT "UbgAsf must be a number"
        CHECK (UbgAsf IS NULL OR typeof(UbgAsf) = 'real'),
    UbgSt1 TEXT,
    UbgSt2 TEXT,
    UbgSt3 TEXT,
    UbgSf1 REAL
        CONSTRAINT "UbgSf1 must be a number"
        CHECK (UbgSf1 IS NULL OR typeof(UbgSf1) = 'real'),
    UbgSf2 REAL
        CONSTRAINT "UbgSf2 must be a number"
        CHECK (UbgSf2 IS NULL OR typeof(UbgSf2) = 'real'),
    UbgSf3 REAL
        CONSTRAINT "UbgSf3 must be a number"
        CHECK (UbgSf3 IS NULL OR typeof(UbgSf3) = 'real'),
    UbgDna TEXT,
    UbgDwn TEXT,
    UbgSta INTEGER
        CONSTRAINT "UbgSta must be an integer of 16 bits"
        CHECK (UbgSta IS NULL OR typeof(UbgSta) = 'integer'
               AND UbgSta BETWEEN -32768 AND 32767),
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
    PrvBer INTEGER
        CONSTRAINT "PrvBer must be an integer of 32 bits"
        CHECK (PrvBer IS NULL OR typeof(PrvBer) = 'integer'
               AND PrvBer BETWEEN -2147483648 AND 2147483647),
    PrvKst TEXT,
    PrvFbe TEXT,
    PrvMmb INTEGER
        CONSTRAINT "PrvMmb must be an integer of 32 bits"
        CHECK (PrvMmb IS NULL OR typeof(PrvMmb) = 'integer'
               AND PrvMmb BETWEEN -2147483648 AND 2147483647),
    PrvZf1 TEXT,
    PrvZf2 TEXT,
    PrvZf3 TEXT,
    PrvDna TEXT,
    PrvDwn TEXT,
    PrvAwa INTEGER
        CONSTRAINT "PrvAwa must be an integer of 32 bits"
        CHECK (PrvAwa IS NULL OR typeof(PrvAwa) = 'integer'
               AND PrvAwa BETWEEN -2147483648 AND 2147483647),
    PrvAwn TEXT,
    PrvAnw INTEGER
        CONSTRAINT "PrvAnw must be an integer of 32 bits"
        CHECK (PrvAnw IS NULL OR typeof(PrvAnw) = 'integer'
               AND PrvAnw BETWEEN -2147483648 AND 2147483647),
    PrvAvn TEXT -- date
        CONSTRAINT "PrvAvn must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (PrvAvn IS datetime(julianday(PrvAvn)) AND PrvAvn >= '0001'),
    PrvAbi TEXT -- date
        CONSTRAINT "PrvAbi must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (PrvAbi IS datetime(julianday(PrvAbi)) AND PrvAbi >= '0001'),
    PrvApl INTEGER
        CONSTRAINT "PrvApl must be an integer of 32 bits"
        CHECK (PrvApl IS NULL OR typeof(PrvApl) = 'integer'
               AND PrvApl BETWEEN -2147483648 AND 2147483647),
    PrvApp INTEGER
        CONSTRAINT "PrvApp must be an integer of 32 bits"
        CHECK (PrvApp IS NULL OR typeof(PrvApp) = 'integer'
               AND PrvApp BETWEEN -2147483648 AND 2147483647),
    PrvSta INTEGER
        CONSTRAINT "PrvSta must be an integer of 16 bits"
        CHECK (PrvSta IS NULL OR typeof(PrvSta) = 'integer'
               AND PrvSta BETWEEN -32768 AND 32767),
    PrvDat TEXT -- date
        CONSTRAINT "PrvDat must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (PrvDat IS datetime(julianday(PrvDat)) AND PrvDat >= '0001'),
    PrvErf TEXT,
    PrvPzm INTEGER
        CONSTRAINT "PrvPzm must be an integer of 32 bits"
        CHECK (PrvPzm IS NULL OR typeof(PrvPzm) = 'integer'
               AND PrvPzm BETWEEN -2147483648 AND 2147483647),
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
    KsgSta INTEGER
        CONSTRAINT "KsgSta must be an integer of 16 bits"
        CHECK (KsgSta IS NULL OR typeof(KsgSta) = 'integer'
               AND KsgSta BETWEEN -32768 AND 32767),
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
        CONSTRAINT "FbeTyp must be an integer of 32 bits"
        CHECK (FbeTyp IS NULL OR typeof(FbeTyp) = 'integer'
               AND FbeTyp BETWEEN -2147483648 AND 2147483647)
);

-- Function codes with their message codes.
CREATE TABLE IF NOT EXISTS Nrd553Fzu (
    FzuFcd TEXT NOT NULL,
    FzuMld TEXT,
    FzuBez TEXT,
    FzuTxt TEXT,
    FzuArt INTEGER
        CONSTRAINT "FzuArt must be an integer of 32 bits"
        CHECK (FzuArt IS NULL OR typeof(FzuArt) = 'integer'
               AND FzuArt BETWEEN -2147483648 AND 2147483647),
    FzuObj INTEGER
        CONSTRAINT "FzuObj must be an integer of 32 bits"
        CHECK (FzuObj IS NULL OR typeof(FzuObj) = 'integer'
               AND FzuObj BETWEEN -2147483648 AND 2147483647),
    FzuUpl INTEGER
        CONSTRAINT "FzuUpl must be an integer of 32 bits"
        CHECK (FzuUpl IS NULL OR typeof(FzuUpl) = 'integer'
               AND FzuUpl BETWEEN -2147483648 AND 2147483647),
    FzuGen INTEGER
        CONSTRAINT "FzuGen must be an integer of 32 bits"
        CHECK (FzuGen IS NULL OR typeof(FzuGen) = 'integer'
               AND FzuGen BETWEEN -2147483648 AND 2147483647),
    FzuZf1 TEXT,
    FzuZf2 TEXT,
    FzuZf3 TEXT,
    FzuSta INTEGER
        CONSTRAINT "FzuSta must be an integer of 16 bits"
        CHECK (FzuSta IS NULL OR typeof(FzuSta) = 'integer'
               AND FzuSta BETWEEN -32768 AND 32767),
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
    AemKng INTEGER
        CONSTRAINT "AemKng must be an integer of 32 bits"
        CHECK (AemKng IS NULL OR typeof(AemKng) = 'integer'
               AND AemKng BETWEEN -2147483648 AND 2147483647),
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
    AemLkz INTEGER
        CONSTRAINT "AemLkz must be an integer of 32 bits"
        CHECK (AemLkz IS NULL OR typeof(AemLkz) = 'integer'
               AND AemLkz BETWEEN -2147483648 AND 2147483647),
    AemVzt INTEGER
        CONSTRAINT "AemVzt must be an integer of 32 bits"
        CHECK (AemVzt IS NULL OR typeof(AemVzt) = 'integer'
               AND AemVzt BETWEEN -2147483648 AND 2147483647),
    AemEzt INTEGER
        CONSTRAINT "AemEzt must be an integer of 32 bits"
        CHECK (AemEzt IS NULL OR typeof(AemEzt) = 'integer'
               AND AemEzt BETWEEN -2147483648 AND 2147483647),
    AemPrz INTEGER
        CONSTRAINT "AemPrz must be an integer of 32 bits"
        CHECK (AemPrz IS NULL OR typeof(AemPrz) = 'integer'
               AND AemPrz BETWEEN -2147483648 AND 2147483647),
    AemAfz INTEGER
        CONSTRAINT "AemAfz must be an integer of 32 bits"
        CHECK (AemAfz IS NULL OR typeof(AemAfz) = 'integer'
               AND AemAfz BETWEEN -2147483648 AND 2147483647),
    AemApz INTEGER
        CONSTRAINT "AemApz must be an integer of 32 bits"
        CHECK (AemApz IS NULL OR typeof(AemApz) = 'integer'
               AND AemApz BETWEEN -2147483648 AND 2147483647),
    AemPrp INTEGER
        CONSTRAINT "AemPrp must be an integer of 32 bits"
        CHECK (AemPrp IS NULL OR typeof(AemPrp) = 'integer'
               AND AemPrp BETWEEN -2147483648 AND 2147483647),
    AemAfp INTEGER
        CONSTRAINT "AemAfp must be an integer of 32 bits"
        CHECK (AemAfp IS NULL OR typeof(AemAfp) = 'integer'
               AND AemAfp BETWEEN -2147483648 AND 2147483647),
    AemApp INTEGER
        CONSTRAINT "AemApp must be an integer of 32 bits"
        CHECK (AemApp IS NULL OR typeof(AemApp) = 'integer'
               AND AemApp BETWEEN -2147483648 AND 2147483647),
    AemMaz INTEGER
        CONSTRAINT "AemMaz must be an integer of 32 bits"
        CHECK (AemMaz IS NULL OR typeof(AemMaz) = 'integer'
               AND AemMaz BETWEEN -2147483648 AND 2147483647)
);
CREATE INDEX IF NOT EXISTS Nrd532Aem_ApgKng ON Nrd532Aem (AemApg, AemKng);

-- Shift lines of a shift model per day type, with their break model.
CREATE TABLE IF NOT EXISTS Nrd533Emo (
    EmoEmo TEXT,
    EmoTtp TEXT,
    EmoTxt TEXT,
    EmoBeg INTEGER
        CONSTRAINT "EmoBeg must be an integer of 32 bits"
        CHECK (EmoBeg IS NULL OR typeof(EmoBeg) = 'integer'
               AND EmoBeg BETWEEN -2147483648 AND 2147483647),
    EmoEnd INTEGER
        CONSTRAINT "EmoEnd must be an integer of 32 bits"
        CHECK (EmoEnd IS NULL OR typeof(EmoEnd) = 'integer'
               AND EmoEnd BETWEEN -2147483648 AND 2147483647),
    EmoArt INTEGER
        CONSTRAINT "EmoArt must be an integer of 32 bits"
        CHECK (EmoArt IS NULL OR typeof(EmoArt) = 'integer'
               AND EmoArt BETWEEN -2147483648 AND 2147483647),
    EmoPmo TEXT
);
CREATE INDEX IF NOT EXISTS Nrd533Emo_EmoTtp ON Nrd533Emo (EmoEmo, EmoTtp);

-- Breaks; a break whose end is less than its begin runs past midnight.
CREATE TABLE IF NOT EXISTS Nrd535Pms (
    PmsNum TEXT,
    PmsBeg INTEGER
        CONSTRAINT "PmsBeg must be an integer of 32 bits"
        CHECK (PmsBeg IS NULL OR typeof(PmsBeg) = 'integer'
               AND PmsBeg BETWEEN -2147483648 AND 2147483647),
    PmsEnd INTEGER
        CONSTRAINT "PmsEnd must be an integer of 32 bits"
        CHECK (PmsEnd IS NULL OR typeof(PmsEnd) = 'integer'
               AND PmsEnd BETWEEN -2147483648 AND 2147483647),
    PmsInt INTEGER
        CONSTRAINT "PmsInt must be an integer of 32 bits"
        CHECK (PmsInt IS NULL OR typeof(PmsInt) = 'integer'
               AND PmsInt BETWEEN -2147483648 AND 2147483647),
    PmsPse INTEGER
        CONSTRAINT "PmsPse must be an integer of 32 bits"
        CHECK (PmsPse IS NULL OR typeof(PmsPse) = 'integer'
               AND PmsPse BETWEEN -2147483648 AND 2147483647),
    PmsBzt INTEGER
        CONSTRAINT "PmsBzt must be an integer of 32 bits"
        CHECK (PmsBzt IS NULL OR typeof(PmsBzt) = 'integer'
               AND PmsBzt BETWEEN -2147483648 AND 2147483647),
    PmsPrz INTEGER
        CONSTRAINT "PmsPrz must be an integer of 32 bits"
        CHECK (PmsPrz IS NULL OR typeof(PmsPrz) = 'integer'
               AND PmsPrz BETWEEN -2147483648 AND 2147483647)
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
    NzpAkz INTEGER NOT NULL
        CONSTRAINT "NzpAkz must be an integer of 32 bits"
        CHECK (NzpAkz IS NULL OR typeof(NzpAkz) = 'integer'
               AND NzpAkz BETWEEN -2147483648 AND 2147483647),
    NzpGvn TEXT NOT NULL -- date
        CONSTRAINT "NzpGvn must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (NzpGvn IS datetime(julianday(NzpGvn)) AND NzpGvn >= '0001'),
    NzpGbi TEXT NOT NULL -- date
        CONSTRAINT "NzpGbi must be a date YYYY-MM-DD HH:MM:SS"
        CHECK (NzpGbi IS datetime(julianday(NzpGbi)) AND NzpGbi >= '0001'),
    NzpAak INTEGER
        CONSTRAINT "NzpAak must be an integer of 32 bits"
        CHECK (NzpAak IS NULL OR typeof(NzpAak) = 'integer'
               AND NzpAak BETWEEN -2147483648 AND 2147483647),
    NzpAwt INTEGER
        CONSTRAINT "NzpAwt must be an integer of 32 bits"
        CHECK (NzpAwt IS NULL OR typeof(NzpAwt) = 'integer'
               AND NzpAwt BETWEEN -2147483648 AND 2147483647),
    NzpKjh INTEGER
        CONSTRAINT "NzpKjh must be an integer of 32 bits"
        CHECK (NzpKjh IS NULL OR typeof(NzpKjh) = 'integer'
               AND NzpKjh BETWEEN -2147483648 AND 2147483647),
    NzpKmn INTEGER
        CONSTRAINT "NzpKmn must be an integer of 32 bits"
        CHECK (NzpKmn IS NULL OR typeof(NzpKmn) = 'integer'
               AND NzpKmn BETWEEN -2147483648 AND 2147483647),
    NzpKwo INTEGER
        CONSTRAINT "NzpKwo must be an integer of 32 bits"
        CHECK (NzpKwo IS NULL OR typeof(NzpKwo) = 'integer'
               AND NzpKwo BETWEEN -2147483648 AND 2147483647),
    NzpKtg INTEGER
        CONSTRAINT "NzpKtg must be an integer of 32 bits"
        CHECK (NzpKtg IS NULL OR typeof(NzpKtg) = 'integer'
               AND NzpKtg BETWEEN -2147483648 AND 2147483647),
    NzpAan INTEGER
        CONSTRAINT "NzpAan must be an integer of 32 bits"
        CHECK (NzpAan IS NULL OR typeof(NzpAan) = 'integer'
               AND NzpAan BETWEEN -2147483648 AND 2147483647),
    NzpVfh INTEGER
        CONSTRAINT "NzpVfh must be an integer of 32 bits"
        CHECK (NzpVfh IS NULL OR typeof(NzpVfh) = 'integer'
               AND NzpVfh BETWEEN -2147483648 AND 2147483647),
    NzpNfh INTEGER
        CONSTRAINT "NzpNfh must be an integer of 32 bits"
        CHECK (NzpNfh IS NULL OR typeof(NzpNfh) = 'integer'
               AND NzpNfh BETWEEN -2147483648 AND 2147483647),
    NzpMrk INTEGER
        CONSTRAINT "NzpMrk must be an integer of 32 bits"
        CHECK (NzpMrk IS NULL OR typeof(NzpMrk) = 'integer'
               AND NzpMrk BETWEEN -2147483648 AND 2147483647),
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
    BakJhr INTEGER
        CONSTRAINT "BakJhr must be an integer of 32 bits"
        CHECK (BakJhr IS NULL OR typeof(BakJhr) = 'integer'
               AND BakJhr BETWEEN -2147483648 AND 2147483647),
    BakMon INTEGER
        CONSTRAINT "BakMon must be an integer of 32 bits"
        CHECK (BakMon IS NULL OR typeof(BakMon) = 'integer'
               AND BakMon BETWEEN -2147483648 AND 2147483647),
    BakTag INTEGER
        CONSTRAINT "BakTag must be an integer of 32 bits"
        CHECK (BakTag IS NULL OR typeof(BakTag) = 'integer'
               AND BakTag BETWEEN -2147483648 AND 2147483647),
    BakWch INTEGER
        CONSTRAINT "BakWch must be an integer of 32 bits"
        CHECK (BakWch IS NULL OR typeof(BakWch) = 'integer'
               AND BakWch BETWEEN -2147483648 AND 2147483647),
    BakWtg INTEGER
        CONSTRAINT "BakWtg must be an integer of 32 bits"
        CHECK (BakWtg IS NULL OR typeof(BakWtg) = 'integer'
               AND BakWtg BETWEEN -2147483648 AND 2147483647),
    BakJtg INTEGER
        CONSTRAINT "BakJtg must be an integer of 32 bits"
        CHECK (BakJtg IS NULL OR typeof(BakJtg) = 'integer'
               AND BakJtg BETWEEN -2147483648 AND 2147483647),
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
