-- Database schema for PostgreSQL.
--
-- Creates the support functions, every table and every index of the
-- running-time evaluation on an empty database:
-- psql -v ON_ERROR_STOP=1 -f schema/postgresql.sql. The tables of
-- the schema NdSystem (Nrd133Bak, Nrd133Kal, Nrd301Asw) live in the schema
-- ndsystem, all others in public. Identifiers are unquoted and fold to lower
-- case. The day count names Nrd133Bak without a schema, so a session that
-- runs it needs ndsystem on its search_path.
--
-- Types: a text of width n is varchar(n) COLLATE "C" (byte order, as the
-- key ranges compare), n being the widest text a record or buffer hands over
-- for that column; integers integer; the 16-bit columns smallint (NzaSa,
-- MelFnr, ApkAfo, ApkEaf and the ...Sts, ...Sis, ...Ssn, ...Sta columns of
-- Nrd501Apk, Nrd504App, Nrd530Apg, Nrd531Apl, Nrd521Ubg, Nrd510Prv,
-- Nrd537Ksg, Nrd553Fzu); doubles double precision; date columns
-- timestamp(0) without time zone. Texts that hold a date as a
-- 'yyyymmddHHMMSS' text (MltDat, PpsDat) stay texts. Only key columns are
-- NOT NULL.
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
--   Width 5 for KeyUbg (its buffer is wider than the record's 4); 4 for
--     AplUbg (only 4 characters travel) and UbgUbg; 7 for ZtgAzt (its buffer)
--     and AzvNum, which it is joined with; 50 for AswErf (read as up to 50);
--     10 for EmoPmo and PmzPmo; 5 for PmzPms (as PmsNum) and KalNum (as
--     AemKal); 1 for FzuAec.

-- Support functions of the shared statement texts. The session's search_path
-- is lza_compat, "$user", public, ndsystem, pg_catalog, so these are found
-- before the built-in functions of the same names. The conversion rules are
-- those of the SQLite side (sql/Datumstext.cpp); a conversion error carries
-- the original database's number in its message ("ORA-01843: ...").
CREATE SCHEMA IF NOT EXISTS lza_compat;

-- TO_DATE with 'yyyymmdd' or 'yyyymmddHH24MISS' that keeps the time (the
-- built-in one drops it). Blanks before a field are skipped, a field takes up
-- to its width in digits and at least one, the text may end after the date;
-- a text of blanks only is no date (NULL).
CREATE OR REPLACE FUNCTION lza_compat.to_date(t text, fmt text)
RETURNS timestamp(0) without time zone
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    f text := upper(fmt);
    n integer := length(t);
    felder integer;
    breite integer[] := ARRAY[4, 2, 2, 2, 2, 2];
    wert integer[] := ARRAY[0, 0, 0, 0, 0, 0];
    i integer := 1;
    k integer;
    d integer;
    z integer;
    tage integer;
BEGIN
    IF f = 'YYYYMMDD' THEN
        felder := 3;
    ELSIF f = 'YYYYMMDDHH24MISS' THEN
        felder := 6;
    ELSE
        RAISE EXCEPTION 'ORA-01821: date format not recognized';
    END IF;
    IF n = 2 * felder + 2 AND t ~ '^[0-9]+$' THEN
        -- the usual case: exactly the digits of the format
        wert[1] := substr(t, 1, 4)::integer;
        FOR k IN 2..felder LOOP
            wert[k] := substr(t, 2 * k + 1, 2)::integer;
        END LOOP;
    ELSE
        WHILE i <= n AND substr(t, i, 1) = ' ' LOOP i := i + 1; END LOOP;
        IF i > n THEN
            RETURN NULL;
        END IF;
        FOR k IN 1..felder LOOP
            WHILE i <= n AND substr(t, i, 1) = ' ' LOOP i := i + 1; END LOOP;
            IF i > n THEN
                IF k <= 3 THEN
                    RAISE EXCEPTION 'ORA-01840: input value not long enough for date format';
                END IF;
                EXIT;
            END IF;
            z := ascii(substr(t, i, 1));
            IF z < 48 OR z > 57 THEN
                RAISE EXCEPTION 'ORA-01858: a non-numeric character was found where a numeric was expected';
            END IF;
            d := 0;
            WHILE d < breite[k] AND i <= n LOOP
                z := ascii(substr(t, i, 1));
                EXIT WHEN z < 48 OR z > 57;
                wert[k] := wert[k] * 10 + z - 48;
                i := i + 1;
                d := d + 1;
            END LOOP;
        END LOOP;
        WHILE i <= n AND substr(t, i, 1) = ' ' LOOP i := i + 1; END LOOP;
        IF i <= n THEN
            RAISE EXCEPTION 'ORA-01830: date format picture ends before converting entire input string';
        END IF;
    END IF;
    IF wert[1] = 0 THEN
        RAISE EXCEPTION 'ORA-01841: (full) year must be between -4713 and +9999, and not be 0';
    END IF;
    IF wert[2] < 1 OR wert[2] > 12 THEN
        RAISE EXCEPTION 'ORA-01843: not a valid month';
    END IF;
    tage := CASE
        WHEN wert[2] = 2 THEN
            CASE WHEN (wert[1] % 4 = 0 AND wert[1] % 100 <> 0) OR wert[1] % 400 = 0 THEN 29 ELSE 28 END
        WHEN wert[2] IN (4, 6, 9, 11) THEN 30
        ELSE 31 END;
    IF wert[3] < 1 OR wert[3] > tage THEN
        RAISE EXCEPTION 'ORA-01847: day of month must be between 1 and last day of month';
    END IF;
    IF wert[4] > 23 THEN
        RAISE EXCEPTION 'ORA-01850: hour must be between 0 and 23';
    END IF;
    IF wert[5] > 59 THEN
        RAISE EXCEPTION 'ORA-01851: minutes must be between 0 and 59';
    END IF;
    IF wert[6] > 59 THEN
        RAISE EXCEPTION 'ORA-01852: seconds must be between 0 and 59';
    END IF;
    RETURN make_timestamp(wert[1], wert[2], wert[3], wert[4], wert[5], wert[6]);
END
$$;

-- The current date and time to the second. It moves with every statement
-- (now() would stand still for a whole transaction).
CREATE OR REPLACE FUNCTION lza_compat.sysdate()
RETURNS timestamp(0) without time zone
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT date_trunc('second', statement_timestamp())::timestamp(0) without time zone
$$;

-- The date at midnight (trunc of a number stays the built-in one).
CREATE OR REPLACE FUNCTION lza_compat.trunc(d timestamp without time zone)
RETURNS timestamp(0) without time zone
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT date_trunc('day', d)::timestamp(0) without time zone
$$;

-- A date plus n days. A date keeps a year of four digits, as in every text
-- form of a date and on SQLite: a result past the year 9999 or before the
-- year 1 is out of range, as one past PostgreSQL's own range is.
CREATE OR REPLACE FUNCTION lza_compat.add_days(d timestamp without time zone, n bigint)
RETURNS timestamp(0) without time zone
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    r timestamp(0) without time zone := (d + n * interval '1 day')::timestamp(0) without time zone;
BEGIN
    IF extract(year FROM r) NOT BETWEEN 1 AND 9999 THEN
        RAISE EXCEPTION 'timestamp out of range' USING ERRCODE = 'datetime_field_overflow';
    END IF;
    RETURN r;
END
$$;

-- Midnight of day t ('yyyymmdd', exactly eight digits of a valid date), and
-- of the day after; NULL for any other text. "col >= day_lo(?) AND col <
-- day_hi(?)" selects what TO_CHAR(col,'yyyymmdd') = ? selects, through an
-- index on col.
CREATE OR REPLACE FUNCTION lza_compat.day_lo(t text)
RETURNS timestamp(0) without time zone
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    j integer;
    m integer;
    d integer;
BEGIN
    IF t !~ '^[0-9]{8}$' THEN
        RETURN NULL;
    END IF;
    j := substr(t, 1, 4)::integer;
    m := substr(t, 5, 2)::integer;
    d := substr(t, 7, 2)::integer;
    IF j = 0 OR m < 1 OR m > 12 OR d < 1 OR d > extract(day FROM
            make_date(j, m, 1) + interval '1 month' - interval '1 day') THEN
        RETURN NULL;
    END IF;
    RETURN make_timestamp(j, m, d, 0, 0, 0);
END
$$;

-- The date-time of day d at time t ('HHMMSS'), both exactly their digits of
-- a valid date and time; NULL for any other texts. "col = day_time(?, ?)"
-- selects what to_char(col, 'yyyymmdd') = ? AND to_char(col, 'HH24MISS') = ?
-- selects, through an index on col.
CREATE OR REPLACE FUNCTION lza_compat.day_time(d text, t text)
RETURNS timestamp(0) without time zone
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT CASE WHEN t ~ '^[0-9]{6}$' AND substr(t, 1, 2) <= '23' AND substr(t, 3, 2) <= '59'
                     AND substr(t, 5, 2) <= '59'
                THEN (lza_compat.day_lo(d) + substr(t, 1, 2)::integer * interval '1 hour'
                      + substr(t, 3, 2)::integer * interval '1 minute'
                      + substr(t, 5, 2)::integer * interval '1 second')::timestamp(0) without time zone
           END
$$;

CREATE OR REPLACE FUNCTION lza_compat.day_hi(t text)
RETURNS timestamp(0) without time zone
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT (lza_compat.day_lo(t) + interval '1 day')::timestamp(0) without time zone
$$;

CREATE SCHEMA IF NOT EXISTS ndsystem;

-- Evaluation records: one row per record kind, work place, order, operation,
-- person and begin.
CREATE TABLE IF NOT EXISTS Nrd590Nza (
    NzaSa  smallint NOT NULL,
    NzaApl varchar(10) COLLATE "C" NOT NULL,
    NzaApk varchar(12) COLLATE "C" NOT NULL,
    NzaApp varchar(5) COLLATE "C" NOT NULL,
    NzaPnr varchar(10) COLLATE "C" NOT NULL,
    NzaDtm timestamp(0) without time zone NOT NULL,
    NzaBeg integer,
    NzaBbn integer,
    NzaBln integer,
    NzaBmk varchar(3) COLLATE "C",
    NzaEdt timestamp(0) without time zone,
    NzaEnd integer,
    NzaEbn integer,
    NzaEln integer,
    NzaEmk varchar(3) COLLATE "C",
    NzaUbg varchar(5) COLLATE "C",
    NzaRau integer,
    NzaVar integer,
    Nza00A integer,
    Nza00U integer,
    Nza00S integer,
    NzaEmo varchar(10) COLLATE "C",
    NzaWtg integer,
    NzaJtg integer,
    NzaTtp varchar(3) COLLATE "C",
    NzaJwo varchar(4) COLLATE "C",
    NzaWoc integer,
    NzaPzm integer,
    NzaMaz integer,
    NzaNzr double precision,
    NzaBzr double precision,
    NzaUzr double precision,
    NzaPzr double precision,
    NzaRbz double precision,
    NzaNza double precision,
    NzaBzA double precision,
    NzaUza double precision,
    NzaPza double precision,
    NzaAbz double precision,
    NzaNzu double precision,
    NzaBzu double precision,
    NzaPzu double precision,
    NzaUbz double precision,
    NzaSol double precision,
    NzaIst double precision,
    NzaPau double precision,
    NzaRf1 double precision,
    NzaRf2 double precision,
    NzaRf3 double precision,
    NzaFnr integer,
    NzaDat timestamp(0) without time zone,
    NzaErf varchar(8) COLLATE "C",
    NzaGum double precision,
    NzaAum double precision,
    NzaTnr varchar(20) COLLATE "C",
    PRIMARY KEY (NzaSa, NzaApl, NzaApk, NzaApp, NzaPnr, NzaDtm)
);
-- The rows of one order operation, in the order of their key; it holds the
-- whole key, so that a lookup by key is exact through either index.
CREATE INDEX IF NOT EXISTS Nrd590Nza_SaApkApp
    ON Nrd590Nza (NzaSa, NzaApk, NzaApp, NzaApl, NzaPnr, NzaDtm);

-- Work table of one evaluation: the time line, keyed by program identifier,
-- evaluation timestamp (a 'yyyymmddHHMMSS' text) and running number; no index
-- beyond the key, as every row is written and deleted in a commit of its own
-- and the cursors sort the few rows of one evaluation. The program's session
-- works on a temporary table of this definition (CREATE TEMPORARY TABLE ...
-- LIKE), which hides this one: its rows are the session's alone and go with
-- it, and its commits need not wait for the disk. This table stays empty;
-- it is unlogged, so that even rows written into it by hand would not cost
-- the disk.
CREATE UNLOGGED TABLE IF NOT EXISTS Nrd561Mlt (
    MltErf varchar(8) COLLATE "C" NOT NULL,
    MltDat varchar(14) COLLATE "C" NOT NULL,
    MltLfn integer NOT NULL,
    MltObj varchar(3) COLLATE "C",
    MltPnr varchar(8) COLLATE "C",
    MltApl varchar(10) COLLATE "C",
    MltApk varchar(12) COLLATE "C",
    MltApp varchar(5) COLLATE "C",
    Mlt00E varchar(1) COLLATE "C",
    Mlt00R varchar(1) COLLATE "C",
    Mlt00A varchar(1) COLLATE "C",
    Mlt00S varchar(1) COLLATE "C",
    Mlt00U varchar(1) COLLATE "C",
    MltBkg varchar(1) COLLATE "C",
    MltPbe varchar(1) COLLATE "C",
    MltArg varchar(10) COLLATE "C",
    MltEmo varchar(10) COLLATE "C",
    MltTtp varchar(3) COLLATE "C",
    MltWoc integer,
    MltWtg integer,
    MltJtg integer,
    MltJwo varchar(4) COLLATE "C",
    MltMdt timestamp(0) without time zone,
    MltUbg varchar(5) COLLATE "C",
    PRIMARY KEY (MltErf, MltDat, MltLfn)
) WITH (autovacuum_vacuum_threshold = 1000, autovacuum_vacuum_scale_factor = 0);

-- Markers: an object named under a marker kind, with the time it was marked.
CREATE TABLE IF NOT EXISTS Nrd563Mrk (
    MrkKng varchar(3) COLLATE "C" NOT NULL,
    MrkApl varchar(10) COLLATE "C" NOT NULL,
    MrkApk varchar(12) COLLATE "C" NOT NULL,
    MrkApp varchar(5) COLLATE "C" NOT NULL,
    MrkPnr varchar(8) COLLATE "C" NOT NULL,
    MrkBnr integer NOT NULL,
    MrkObj varchar(3) COLLATE "C",
    MrkMdt timestamp(0) without time zone,
    MrkDat timestamp(0) without time zone,
    MrkEsb varchar(8) COLLATE "C",
    PRIMARY KEY (MrkKng, MrkApl, MrkApk, MrkApp, MrkPnr, MrkBnr)
);

-- Error rows of the evaluations, by area and function.
CREATE TABLE IF NOT EXISTS Nrd554Err (
    ErrErf varchar(8) COLLATE "C",
    ErrEdt timestamp(0) without time zone,
    ErrBer varchar(3) COLLATE "C",
    ErrPnr varchar(8) COLLATE "C",
    ErrApl varchar(10) COLLATE "C",
    ErrApk varchar(12) COLLATE "C",
    ErrApp varchar(5) COLLATE "C",
    ErrFnr integer,
    ErrBnr integer,
    ErrPgm varchar(10) COLLATE "C",
    ErrFun varchar(3) COLLATE "C",
    ErrDat timestamp(0) without time zone,
    ErrObj varchar(3) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS Nrd554Err_ApkAppBerFun
    ON Nrd554Err (ErrApk, ErrApp, ErrBer, ErrFun);

-- Booking messages, one row per shop-floor event. KeyDat and KeyUhr both hold
-- the full date and time of the message.
CREATE TABLE IF NOT EXISTS Nrd560Mel (
    KeyBnr integer NOT NULL,
    KeyLfn integer NOT NULL,
    ObjTyp varchar(3) COLLATE "C",
    KeyPnr varchar(8) COLLATE "C",
    KeyApl varchar(10) COLLATE "C",
    KeyApk varchar(12) COLLATE "C",
    KeyApp varchar(5) COLLATE "C",
    Sts00E varchar(1) COLLATE "C",
    Sts00R varchar(1) COLLATE "C",
    Sts00A varchar(1) COLLATE "C",
    Sts00U varchar(1) COLLATE "C",
    Sts00S varchar(1) COLLATE "C",
    Sts006 varchar(1) COLLATE "C",
    Sts007 varchar(1) COLLATE "C",
    Sts008 varchar(1) COLLATE "C",
    Sts009 varchar(1) COLLATE "C",
    Sts010 varchar(1) COLLATE "C",
    Sts011 varchar(1) COLLATE "C",
    Sts012 varchar(1) COLLATE "C",
    Sts013 varchar(1) COLLATE "C",
    Sts014 varchar(1) COLLATE "C",
    Sts015 varchar(1) COLLATE "C",
    Sts016 varchar(1) COLLATE "C",
    KeyDat timestamp(0) without time zone,
    KeyUhr timestamp(0) without time zone,
    KeySek varchar(2) COLLATE "C",
    KeyUbg varchar(5) COLLATE "C",
    KeyAug varchar(4) COLLATE "C",
    MelMsk varchar(3) COLLATE "C",
    MelFcd varchar(3) COLLATE "C",
    MelAwn varchar(8) COLLATE "C",
    MelTrm varchar(2) COLLATE "C",
    MelOff varchar(1) COLLATE "C",
    MelFnr smallint,
    MelGum double precision,
    MelFam double precision,
    MelMam double precision,
    MelNam double precision,
    MelMee varchar(3) COLLATE "C",
    MelZt1 double precision,
    MelZt2 double precision,
    MelZt3 double precision,
    MelAec varchar(1) COLLATE "C",
    MelTrc varchar(1) COLLATE "C",
    MelDat timestamp(0) without time zone,
    MelErf varchar(8) COLLATE "C",
    MelKsb varchar(8) COLLATE "C",
    MelKdt timestamp(0) without time zone,
    MelKfc varchar(3) COLLATE "C",
    MelKgm double precision,
    MelKfm double precision,
    MelKmm double precision,
    MelKnm double precision,
    KeyTnr varchar(20) COLLATE "C",
    PRIMARY KEY (KeyBnr, KeyLfn)
);
CREATE INDEX IF NOT EXISTS Nrd560Mel_ObjAplApkApp
    ON Nrd560Mel (ObjTyp, KeyApl, KeyApk, KeyApp, KeyDat);
CREATE INDEX IF NOT EXISTS Nrd560Mel_ApkAppObjApl
    ON Nrd560Mel (KeyApk, KeyApp, ObjTyp, KeyApl, KeyDat);
-- The messages of one person at one work place, order and operation ("MPA").
CREATE INDEX IF NOT EXISTS Nrd560Mel_ObjAplApkAppPnr
    ON Nrd560Mel (ObjTyp, KeyApl, KeyApk, KeyApp, KeyPnr, KeyDat);

-- One number per key.
CREATE TABLE IF NOT EXISTS Nrd552Bnr (
    BnrKey varchar(7) COLLATE "C" NOT NULL,
    BnrBnr integer,
    BnrEdt timestamp(0) without time zone,
    BnrEsb varchar(8) COLLATE "C",
    PRIMARY KEY (BnrKey)
);

-- One row per object (object type, work place, order, operation, person) with
-- its status flags; MapMdt and MapMzt both hold the full date and time.
CREATE TABLE IF NOT EXISTS Nrd565Map (
    MapBnr integer,
    MapObj varchar(3) COLLATE "C" NOT NULL,
    MapPnr varchar(8) COLLATE "C" NOT NULL,
    MapApl varchar(10) COLLATE "C" NOT NULL,
    MapApk varchar(12) COLLATE "C" NOT NULL,
    MapApp varchar(5) COLLATE "C" NOT NULL,
    Map00E varchar(1) COLLATE "C",
    Map00R varchar(1) COLLATE "C",
    Map00A varchar(1) COLLATE "C",
    Map00U varchar(1) COLLATE "C",
    Map00S varchar(1) COLLATE "C",
    Map006 varchar(1) COLLATE "C",
    Map007 varchar(1) COLLATE "C",
    Map008 varchar(1) COLLATE "C",
    Map009 varchar(1) COLLATE "C",
    Map010 varchar(1) COLLATE "C",
    Map011 varchar(1) COLLATE "C",
    Map012 varchar(1) COLLATE "C",
    Map013 varchar(1) COLLATE "C",
    Map014 varchar(1) COLLATE "C",
    Map015 varchar(1) COLLATE "C",
    Map016 varchar(1) COLLATE "C",
    MapMdt timestamp(0) without time zone,
    MapMzt timestamp(0) without time zone,
    MapDat timestamp(0) without time zone,
    MapErf varchar(8) COLLATE "C",
    MapSts varchar(1) COLLATE "C",
    MapUbg varchar(5) COLLATE "C",
    MapTnr varchar(20) COLLATE "C",
    PRIMARY KEY (MapObj, MapApl, MapApk, MapApp, MapPnr)
);
-- The rows of a person, across work places, orders and operations.
CREATE INDEX IF NOT EXISTS Nrd565Map_Pnr ON Nrd565Map (MapPnr);

-- Attributes of booking messages, written as plain texts: PpsDat, PpsMdt and
-- PpsMzt hold the date and time texts exactly as handed over.
CREATE TABLE IF NOT EXISTS Nrd580Pps (
    PpsDat varchar(14) COLLATE "C",
    PpsLfn integer,
    PpsVkz varchar(3) COLLATE "C",
    PpsFcd varchar(3) COLLATE "C",
    PpsPnr varchar(8) COLLATE "C",
    PpsApl varchar(10) COLLATE "C",
    PpsApk varchar(12) COLLATE "C",
    PpsApp varchar(5) COLLATE "C",
    PpsAwn varchar(8) COLLATE "C",
    PpsMdt varchar(8) COLLATE "C",
    PpsMzt varchar(6) COLLATE "C",
    PpsUbg varchar(5) COLLATE "C",
    PpsAug varchar(4) COLLATE "C",
    PpsSts integer,
    PpsSto varchar(1) COLLATE "C",
    PpsGum double precision,
    PpsFam double precision,
    PpsMam double precision,
    PpsNam double precision,
    PpsMee varchar(3) COLLATE "C",
    PpsZt1 double precision,
    PpsZt2 double precision,
    PpsZt3 double precision,
    PpsZf1 varchar(10) COLLATE "C",
    PpsZf2 varchar(20) COLLATE "C",
    PpsZf3 varchar(30) COLLATE "C"
);

-- Rows of a person for a day.
CREATE TABLE IF NOT EXISTS Nrd562Mld (
    MldPnr varchar(8) COLLATE "C",
    MldMld timestamp(0) without time zone,
    MldLfn integer,
    MldObj integer,
    MldArt varchar(3) COLLATE "C",
    MldArg varchar(10) COLLATE "C",
    MldDat timestamp(0) without time zone,
    MldErf varchar(8) COLLATE "C",
    MldAtg timestamp(0) without time zone,
    MldPbg timestamp(0) without time zone,
    MldPen timestamp(0) without time zone
);
CREATE INDEX IF NOT EXISTS Nrd562Mld_PnrAtg ON Nrd562Mld (MldPnr, MldAtg);

-- Time management: the span of a person on a day.
CREATE TABLE IF NOT EXISTS Nrd327Tag (
    TagPnr varchar(8) COLLATE "C" NOT NULL,
    TagTag timestamp(0) without time zone NOT NULL,
    TagVon timestamp(0) without time zone,
    TagUhr timestamp(0) without time zone,
    TagBis timestamp(0) without time zone,
    TagEnd timestamp(0) without time zone,
    TagTgb varchar(5) COLLATE "C",
    TagOne integer,
    PRIMARY KEY (TagPnr, TagTag)
);

-- Time management: bookings of a person within a span.
CREATE TABLE IF NOT EXISTS Nrd328Bup (
    BupPnr varchar(8) COLLATE "C",
    BupVon timestamp(0) without time zone,
    BupUhr timestamp(0) without time zone,
    BupFkt integer,
    BupBis timestamp(0) without time zone,
    BupEnd timestamp(0) without time zone,
    BupFfk integer,
    BupTvo integer,
    BupTbi integer,
    BupAvo integer,
    BupAbi integer,
    BupWzv integer,
    BupWzb integer
);
CREATE INDEX IF NOT EXISTS Nrd328Bup_PnrVon ON Nrd328Bup (BupPnr, BupVon);

-- Time management: the working-time number, day type and cost centre of a
-- person for a day.
CREATE TABLE IF NOT EXISTS Nrd329Ztg (
    ZtgPnr varchar(8) COLLATE "C",
    ZtgVon timestamp(0) without time zone,
    ZtgAzt varchar(7) COLLATE "C",
    ZtgTtp varchar(3) COLLATE "C",
    ZtgAgr varchar(5) COLLATE "C",
    ZtgKst varchar(10) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS Nrd329Ztg_PnrVon ON Nrd329Ztg (ZtgPnr, ZtgVon);

-- Time management: working-time rules per number, valid from AzvGvo.
CREATE TABLE IF NOT EXISTS Nrd140Azv (
    AzvNum varchar(7) COLLATE "C",
    AzvGvo timestamp(0) without time zone,
    AzvPsm varchar(5) COLLATE "C",
    AzvMav integer,
    AzvMab integer,
    AzvNov integer,
    AzvNob integer,
    AzvGlv integer,
    AzvGlb integer,
    AzvKev integer,
    AzvKeb integer,
    AzvSol integer
);
CREATE INDEX IF NOT EXISTS Nrd140Azv_NumGvo ON Nrd140Azv (AzvNum, AzvGvo);

-- Time management: break rules per number.
CREATE TABLE IF NOT EXISTS Nrd143Pse (
    PseNum varchar(5) COLLATE "C",
    PseLfd integer,
    PseVon integer,
    PseBis integer,
    PseMin integer,
    PseMax integer,
    PseInt integer,
    PsePse integer
);
CREATE INDEX IF NOT EXISTS Nrd143Pse_NumLfd ON Nrd143Pse (PseNum, PseLfd);

-- Time management: break rules of a person for a day.
CREATE TABLE IF NOT EXISTS Nrd323Gps (
    GpsPnr varchar(8) COLLATE "C" NOT NULL,
    GpsDtm timestamp(0) without time zone NOT NULL,
    GpsLfd integer NOT NULL,
    GpsVon integer,
    GpsBis integer,
    GpsMin integer,
    GpsMax integer,
    GpsInt integer,
    GpsPse integer,
    PRIMARY KEY (GpsPnr, GpsDtm, GpsLfd)
);

-- Time management: working-time values of a person for a day.
CREATE TABLE IF NOT EXISTS Nrd322Gaz (
    GazPnr varchar(8) COLLATE "C" NOT NULL,
    GazDtm timestamp(0) without time zone NOT NULL,
    GazMav integer,
    GazMab integer,
    GazNov integer,
    GazNob integer,
    GazKev integer,
    GazGlv integer,
    GazGlb integer,
    GazKeb integer,
    GazSol integer,
    PRIMARY KEY (GazPnr, GazDtm)
);

-- Order headers.
CREATE TABLE IF NOT EXISTS Nrd501Apk (
    ApkApk varchar(12) COLLATE "C" NOT NULL,
    ApkBz1 varchar(30) COLLATE "C",
    ApkBz2 varchar(30) COLLATE "C",
    ApkTxt varchar(10) COLLATE "C",
    ApkSts smallint,
    ApkSis smallint,
    ApkKun varchar(7) COLLATE "C",
    ApkKb1 varchar(30) COLLATE "C",
    ApkKb2 varchar(30) COLLATE "C",
    ApkBgs timestamp(0) without time zone,
    ApkEns timestamp(0) without time zone,
    ApkAfo smallint,
    ApkEaf smallint,
    ApkTnr varchar(20) COLLATE "C",
    ApkTb1 varchar(30) COLLATE "C",
    ApkTb2 varchar(30) COLLATE "C",
    ApkSme double precision,
    ApkIme double precision,
    ApkMee varchar(3) COLLATE "C",
    ApkBdi timestamp(0) without time zone,
    ApkEdi timestamp(0) without time zone,
    ApkFbe varchar(10) COLLATE "C",
    ApkKst varchar(10) COLLATE "C",
    ApkZf1 varchar(30) COLLATE "C",
    ApkZf2 varchar(30) COLLATE "C",
    ApkZf3 varchar(30) COLLATE "C",
    ApkKnz varchar(1) COLLATE "C",
    ApkSsn smallint,
    ApkDwn varchar(8) COLLATE "C",
    ApkDna varchar(3) COLLATE "C",
    ApkSta smallint,
    ApkDat timestamp(0) without time zone,
    ApkErf varchar(8) COLLATE "C",
    ApkAba integer,
    PRIMARY KEY (ApkApk)
);

-- Order operations.
CREATE TABLE IF NOT EXISTS Nrd504App (
    AppApk varchar(12) COLLATE "C" NOT NULL,
    AppApp varchar(5) COLLATE "C" NOT NULL,
    AppVaf varchar(5) COLLATE "C",
    AppNaf varchar(5) COLLATE "C",
    AppBz1 varchar(30) COLLATE "C",
    AppBz2 varchar(30) COLLATE "C",
    AppTxt varchar(10) COLLATE "C",
    AppSts smallint,
    AppSis smallint,
    AppBdi timestamp(0) without time zone,
    AppBds timestamp(0) without time zone,
    AppSbd timestamp(0) without time zone,
    AppEdi timestamp(0) without time zone,
    AppEds timestamp(0) without time zone,
    AppSed timestamp(0) without time zone,
    AppRad timestamp(0) without time zone,
    AppRed timestamp(0) without time zone,
    AppAgs integer,
    AppAbs integer,
    AppAes integer,
    AppSme double precision,
    AppIme double precision,
    AppAme double precision,
    AppMee varchar(3) COLLATE "C",
    AppSza double precision,
    AppStr double precision,
    AppSte double precision,
    AppIta double precision,
    AppItr double precision,
    AppIte double precision,
    AppApg varchar(10) COLLATE "C",
    AppApl varchar(10) COLLATE "C",
    AppKt1 varchar(15) COLLATE "C",
    AppKz1 varchar(3) COLLATE "C",
    AppKt2 varchar(15) COLLATE "C",
    AppKz2 varchar(3) COLLATE "C",
    AppKt3 varchar(15) COLLATE "C",
    AppKz3 varchar(3) COLLATE "C",
    AppKt4 varchar(15) COLLATE "C",
    AppKz4 varchar(3) COLLATE "C",
    AppFbe varchar(10) COLLATE "C",
    AppKst varchar(10) COLLATE "C",
    AppZf1 varchar(30) COLLATE "C",
    AppZf2 varchar(30) COLLATE "C",
    AppZf3 varchar(30) COLLATE "C",
    AppKnz varchar(1) COLLATE "C",
    AppSsn smallint,
    AppDna varchar(3) COLLATE "C",
    AppDwn varchar(8) COLLATE "C",
    AppSta smallint,
    AppDat timestamp(0) without time zone,
    AppErf varchar(8) COLLATE "C",
    PRIMARY KEY (AppApk, AppApp)
);

-- Work place groups. ApgApl is a number of the group, not a work place.
CREATE TABLE IF NOT EXISTS Nrd530Apg (
    ApgApg varchar(10) COLLATE "C" NOT NULL,
    ApgBez varchar(30) COLLATE "C",
    ApgTxt varchar(10) COLLATE "C",
    ApgFbe varchar(10) COLLATE "C",
    ApgKst varchar(10) COLLATE "C",
    ApgApl integer,
    ApgTag integer,
    ApgKap double precision,
    ApgPrd double precision,
    ApgRst double precision,
    ApgPau double precision,
    ApgUnt double precision,
    ApgIak double precision,
    ApgSt1 varchar(10) COLLATE "C",
    ApgSt2 varchar(10) COLLATE "C",
    ApgSt3 varchar(10) COLLATE "C",
    ApgSf1 double precision,
    ApgSf2 double precision,
    ApgSf3 double precision,
    ApgZf1 varchar(30) COLLATE "C",
    ApgZf2 varchar(30) COLLATE "C",
    ApgZf3 varchar(30) COLLATE "C",
    ApgDna varchar(3) COLLATE "C",
    ApgDwn varchar(8) COLLATE "C",
    ApgSta smallint,
    ApgDat timestamp(0) without time zone,
    ApgErf varchar(8) COLLATE "C",
    PRIMARY KEY (ApgApg)
);

-- Work places, each naming its group in AplApg.
CREATE TABLE IF NOT EXISTS Nrd531Apl (
    AplApl varchar(10) COLLATE "C" NOT NULL,
    AplBez varchar(30) COLLATE "C",
    AplTxt varchar(10) COLLATE "C",
    AplApg varchar(10) COLLATE "C",
    AplFbe varchar(10) COLLATE "C",
    AplSts smallint,
    AplSis smallint,
    AplApr integer,
    AplAaf integer,
    AplUbg varchar(4) COLLATE "C",
    AplUdt timestamp(0) without time zone,
    AplTag integer,
    AplVrf double precision,
    AplRsp double precision,
    AplRsi double precision,
    AplAfp double precision,
    AplAfi double precision,
    AplPau double precision,
    AplUnt double precision,
    AplIak double precision,
    AplAvt integer,
    AplKap double precision,
    AplAvr double precision,
    AplAvp double precision,
    AplSt1 varchar(10) COLLATE "C",
    AplSt2 varchar(10) COLLATE "C",
    AplSt3 varchar(10) COLLATE "C",
    AplSf1 double precision,
    AplSf2 double precision,
    AplSf3 double precision,
    AplZf1 varchar(30) COLLATE "C",
    AplZf2 varchar(30) COLLATE "C",
    AplZf3 varchar(30) COLLATE "C",
    AplDna varchar(3) COLLATE "C",
    AplDwn varchar(8) COLLATE "C",
    AplSta smallint,
    AplDat timestamp(0) without time zone,
    AplErf varchar(8) COLLATE "C",
    PRIMARY KEY (AplApl)
);

-- Ubg rows (interruption reasons).
CREATE TABLE IF NOT EXISTS Nrd521Ubg (
    UbgUbg varchar(4) COLLATE "C" NOT NULL,
    UbgKnz integer,
    UbgFbe varchar(10) COLLATE "C",
    UbgBez varchar(30) COLLATE "C",
    UbgTxt varchar(10) COLLATE "C",
    UbgZf1 varchar(30) COLLATE "C",
    UbgZf2 varchar(30) COLLATE "C",
    UbgZf3 varchar(30) COLLATE "C",
    UbgAst integer,
    UbgRst double precision,
    UbgAsf double precision,
    UbgSt1 varchar(10) COLLATE "C",
    UbgSt2 varchar(10) COLLATE "C",
    UbgSt3 varchar(10) COLLATE "C",
    UbgSf1 double precision,
    UbgSf2 double precision,
    UbgSf3 double precision,
    UbgDna varchar(3) COLLATE "C",
    UbgDwn varchar(8) COLLATE "C",
    UbgSta smallint,
    UbgDat timestamp(0) without time zone,
    UbgErf varchar(8) COLLATE "C",
    PRIMARY KEY (UbgUbg)
);

-- Personnel. PrvApl and PrvApp are numbers, not work place or operation keys.
CREATE TABLE IF NOT EXISTS Nrd510Prv (
    PrvPnr varchar(8) COLLATE "C" NOT NULL,
    PrvGvo timestamp(0) without time zone,
    PrvGbi timestamp(0) without time zone,
    PrvBer integer,
    PrvKst varchar(10) COLLATE "C",
    PrvFbe varchar(10) COLLATE "C",
    PrvMmb integer,
    PrvZf1 varchar(30) COLLATE "C",
    PrvZf2 varchar(30) COLLATE "C",
    PrvZf3 varchar(30) COLLATE "C",
    PrvDna varchar(3) COLLATE "C",
    PrvDwn varchar(8) COLLATE "C",
    PrvAwa integer,
    PrvAwn varchar(8) COLLATE "C",
    PrvAnw integer,
    PrvAvn timestamp(0) without time zone,
    PrvAbi timestamp(0) without time zone,
    PrvApl integer,
    PrvApp integer,
    PrvSta smallint,
    PrvDat timestamp(0) without time zone,
    PrvErf varchar(8) COLLATE "C",
    PrvPzm integer,
    PrvNam varchar(50) COLLATE "C",
    PrvStr varchar(50) COLLATE "C",
    PrvOrt varchar(50) COLLATE "C",
    PRIMARY KEY (PrvPnr)
);
CREATE INDEX IF NOT EXISTS Nrd510Prv_Awn ON Nrd510Prv (PrvAwn);

-- Cost centre of a work place group, valid from KsgGvo.
CREATE TABLE IF NOT EXISTS Nrd537Ksg (
    KsgApg varchar(10) COLLATE "C" NOT NULL,
    KsgGvo timestamp(0) without time zone NOT NULL,
    KsgGbi timestamp(0) without time zone,
    KsgFbe varchar(10) COLLATE "C",
    KsgKst varchar(10) COLLATE "C",
    KsgZf1 varchar(30) COLLATE "C",
    KsgZf2 varchar(30) COLLATE "C",
    KsgZf3 varchar(30) COLLATE "C",
    KsgSta smallint,
    KsgDat timestamp(0) without time zone,
    KsgErf varchar(8) COLLATE "C",
    PRIMARY KEY (KsgApg, KsgGvo)
);

-- FbeFbe values by type; the row of FbeTyp 1 is the default for new personnel.
CREATE TABLE IF NOT EXISTS Nrd559Fbe (
    FbeFbe varchar(10) COLLATE "C",
    FbeTyp integer
);

-- Function codes with their message codes.
CREATE TABLE IF NOT EXISTS Nrd553Fzu (
    FzuFcd varchar(3) COLLATE "C" NOT NULL,
    FzuMld varchar(3) COLLATE "C",
    FzuBez varchar(30) COLLATE "C",
    FzuTxt varchar(10) COLLATE "C",
    FzuArt integer,
    FzuObj integer,
    FzuUpl integer,
    FzuGen integer,
    FzuZf1 varchar(30) COLLATE "C",
    FzuZf2 varchar(30) COLLATE "C",
    FzuZf3 varchar(30) COLLATE "C",
    FzuSta smallint,
    FzuAec varchar(1) COLLATE "C",
    FzuDat timestamp(0) without time zone,
    FzuErf varchar(8) COLLATE "C",
    PRIMARY KEY (FzuFcd)
);

-- A value per VrgBer and VrgFld.
CREATE TABLE IF NOT EXISTS Nrd555Vrg (
    VrgBer varchar(10) COLLATE "C",
    VrgFld varchar(3) COLLATE "C",
    VrgWrt varchar(30) COLLATE "C"
);

-- Name, street and town of a person.
CREATE TABLE IF NOT EXISTS Nrd300Pnr (
    PnrNum varchar(8) COLLATE "C",
    PnrNam varchar(50) COLLATE "C",
    PnrStr varchar(50) COLLATE "C",
    PnrOrt varchar(50) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS Nrd300Pnr_Num ON Nrd300Pnr (PnrNum);

-- Rows of a person with a validity (only their existence is tested).
CREATE TABLE IF NOT EXISTS Nrd310Bsv (
    BsvPnr varchar(8) COLLATE "C",
    BsvGvo timestamp(0) without time zone,
    BsvGbi timestamp(0) without time zone
);
CREATE INDEX IF NOT EXISTS Nrd310Bsv_Pnr ON Nrd310Bsv (BsvPnr);

-- Shift-model assignments: AemKng 2 for a work place, 1 for a work place group;
-- AemGbi NULL means open-ended.
CREATE TABLE IF NOT EXISTS Nrd532Aem (
    AemKng integer,
    AemApg varchar(10) COLLATE "C",
    AemEmo varchar(10) COLLATE "C",
    AemGvo timestamp(0) without time zone,
    AemGbi timestamp(0) without time zone,
    AemBez varchar(30) COLLATE "C",
    AemTxt varchar(10) COLLATE "C",
    AemKal varchar(5) COLLATE "C",
    AemLkz integer,
    AemVzt integer,
    AemEzt integer,
    AemPrz integer,
    AemAfz integer,
    AemApz integer,
    AemPrp integer,
    AemAfp integer,
    AemApp integer,
    AemMaz integer
);
CREATE INDEX IF NOT EXISTS Nrd532Aem_ApgKng ON Nrd532Aem (AemApg, AemKng);

-- Shift lines of a shift model per day type, with their break model.
CREATE TABLE IF NOT EXISTS Nrd533Emo (
    EmoEmo varchar(10) COLLATE "C",
    EmoTtp varchar(3) COLLATE "C",
    EmoTxt varchar(10) COLLATE "C",
    EmoBeg integer,
    EmoEnd integer,
    EmoArt integer,
    EmoPmo varchar(10) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS Nrd533Emo_EmoTtp ON Nrd533Emo (EmoEmo, EmoTtp);

-- Breaks; a break whose end is less than its begin runs past midnight.
CREATE TABLE IF NOT EXISTS Nrd535Pms (
    PmsNum varchar(5) COLLATE "C",
    PmsBeg integer,
    PmsEnd integer,
    PmsInt integer,
    PmsPse integer,
    PmsBzt integer,
    PmsPrz integer
);
CREATE INDEX IF NOT EXISTS Nrd535Pms_Num ON Nrd535Pms (PmsNum);

-- Breaks of a break model, valid from PmzGvo to PmzGbi.
CREATE TABLE IF NOT EXISTS Nrd536Pmz (
    PmzPmo varchar(10) COLLATE "C",
    PmzPms varchar(5) COLLATE "C",
    PmzGvo timestamp(0) without time zone,
    PmzGbi timestamp(0) without time zone
);
CREATE INDEX IF NOT EXISTS Nrd536Pmz_Pmo ON Nrd536Pmz (PmzPmo);

-- Evaluation parameters: one row per evaluation kind and validity period.
CREATE TABLE IF NOT EXISTS Nrd591Nzp (
    NzpAkz integer NOT NULL,
    NzpGvn timestamp(0) without time zone NOT NULL,
    NzpGbi timestamp(0) without time zone NOT NULL,
    NzpAak integer,
    NzpAwt integer,
    NzpKjh integer,
    NzpKmn integer,
    NzpKwo integer,
    NzpKtg integer,
    NzpAan integer,
    NzpVfh integer,
    NzpNfh integer,
    NzpMrk integer,
    NzpAdt timestamp(0) without time zone,
    NzpAus varchar(8) COLLATE "C",
    PRIMARY KEY (NzpAkz, NzpGvn, NzpGbi)
);

-- Base calendar: one row per day.
CREATE TABLE IF NOT EXISTS ndsystem.Nrd133Bak (
    BakDtm timestamp(0) without time zone NOT NULL,
    BakJhr integer,
    BakMon integer,
    BakTag integer,
    BakWch integer,
    BakWtg integer,
    BakJtg integer,
    PRIMARY KEY (BakDtm)
);

-- Calendars: the days of each calendar with their day type.
CREATE TABLE IF NOT EXISTS ndsystem.Nrd133Kal (
    KalNum varchar(5) COLLATE "C" NOT NULL,
    KalDtm timestamp(0) without time zone NOT NULL,
    KalBtp varchar(3) COLLATE "C",
    PRIMARY KEY (KalNum, KalDtm)
);

-- Assignments of a number to a person, valid from AswGvo to AswGbi.
CREATE TABLE IF NOT EXISTS ndsystem.Nrd301Asw (
    AswPnr varchar(8) COLLATE "C",
    AswNum varchar(8) COLLATE "C" NOT NULL,
    AswGvo timestamp(0) without time zone NOT NULL,
    AswGbi timestamp(0) without time zone,
    AswErf varchar(50) COLLATE "C",
    AswDat timestamp(0) without time zone,
    PRIMARY KEY (AswNum, AswGvo)
);
CREATE INDEX IF NOT EXISTS Nrd301Asw_Pnr ON ndsystem.Nrd301Asw (AswPnr);
