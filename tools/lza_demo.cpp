// lza-demo: fills an empty database with the data of a small plant, so that
// a run of lza has something to evaluate.
//
//   lza-demo LOGIN PASSWORD SERVICE
//
// Two work place groups with a day and a night shift model, three work
// places (one with a model of its own), the base calendar from a year back
// to two years ahead, two orders in range (one operation in status 10, which
// range mode leaves out), one order outside it with an "LZA" marker, the
// parameter rows, and last week's booking messages with setup, work,
// interruptions and a work end by "AT".
//
// It loads only into a database whose tables of the plant are all empty: a
// second load would meet the rows of the first (or of a real plant) under
// their keys, and double the rows of the tables that have no key. So it
// reads every table it writes first and, when one holds rows, names them
// and writes nothing. A load that fails midway is rolled back whole.
#include <cstdio>
#include <string>
#include <vector>

#include "db/DbDb.h"
#include "sql/Sitzung.h"
#include "tools/Anlage.h"

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: lza-demo LOGIN PASSWORD SERVICE\n");
        return 2;
    }
    int32_t st = Db_Verbinden(argv[1], argv[2], argv[3]);
    if (st != 0) {
        std::fprintf(stderr, "lza-demo: connect failed with %d\n", st);
        return 1;
    }
    std::vector<std::string> belegt;
    std::string unlesbar;
    st = Anlage_Belegt(belegt, unlesbar);
    if (st != 0) {
        std::fprintf(stderr, "lza-demo: cannot read %s (%d); nothing written\n", unlesbar.c_str(), st);
        return 1;
    }
    if (!belegt.empty()) {
        std::string namen;
        for (const std::string& t : belegt)
            namen += (namen.empty() ? "" : ", ") + t;
        std::fprintf(stderr,
                     "lza-demo: the database holds a plant already (rows in %s); nothing written: "
                     "load the demo plant into an empty database\n",
                     namen.c_str());
        return 1;
    }
    Tag heute = Tag_Heute();
    Tag jahr = Tag_Plus(heute, -366);
    Anlage_Kalender(jahr, 3 * 366);
    Anlage_Schichtmodelle(jahr);
    Anlage_Gruppe("DREHEREI", "Drehen", "TAG", jahr);
    Anlage_Gruppe("FRAESEREI", "Fraesen", "NACHT", jahr);
    Anlage_Platz("DREH01", "Drehbank 1", "DREHEREI", "", jahr);
    Anlage_Platz("DREH02", "Drehbank 2", "DREHEREI", "TAG", jahr);
    Anlage_Platz("FRAES01", "Fraese 1", "FRAESEREI", "", jahr);
    Anlage_Auftrag("A-1001", "T-4711", "Welle");
    Anlage_Arbeitsgang("A-1001", "0010", "Drehen", 0);
    Anlage_Arbeitsgang("A-1001", "0020", "Feindrehen", 0);
    Anlage_Auftrag("A-1002", "T-0815", "Flansch");
    Anlage_Arbeitsgang("A-1002", "0010", "Gesperrt", 10);
    Anlage_Arbeitsgang("A-1002", "0020", "Fraesen", 0);
    Anlage_Auftrag("B-2001", "T-0042", "Nachtrag");
    Anlage_Arbeitsgang("B-2001", "0010", "Fraesen", 0);
    Anlage_Parameter(true);

    // Last week, Monday to Friday.
    Tag montag = Tag_Plus(heute, -(Tag_Wochentag(heute) - 1) - 7);
    int32_t bnr = 1000;
    for (int i = 0; i < 5; ++i) {
        Tag t = Tag_Plus(montag, i);
        Tag morgen = Tag_Plus(t, 1);
        int32_t lfn = 0;
        ++bnr;
        // Day shift on DREH01: setup, work with an interruption.
        Anlage_Meldung(bnr, ++lfn, "DREH01", "A-1001", "0010", t, "060500", "RB");
        Anlage_Meldung(bnr, ++lfn, "DREH01", "A-1001", "0010", t, "063500", "RE");
        Anlage_Meldung(bnr, ++lfn, "DREH01", "A-1001", "0010", t, "063500", "AB");
        Anlage_Meldung(bnr, ++lfn, "DREH01", "A-1001", "0010", t, "094000", "AU", "0815");
        Anlage_Meldung(bnr, ++lfn, "DREH01", "A-1001", "0010", t, "100500", "AW");
        Anlage_Meldung(bnr, ++lfn, "DREH01", "A-1001", "0010", t, "134500", "AE");
        // DREH02, its own day model: work ended by "AT", resumed.
        Anlage_Meldung(bnr, ++lfn, "DREH02", "A-1001", "0020", t, "060000", "AB");
        Anlage_Meldung(bnr, ++lfn, "DREH02", "A-1001", "0020", t, "110000", "AT");
        Anlage_Meldung(bnr, ++lfn, "DREH02", "A-1001", "0020", t, "113000", "AB");
        Anlage_Meldung(bnr, ++lfn, "DREH02", "A-1001", "0020", t, "135500", "AE");
        // Night shift on FRAES01 (its group's model), across midnight.
        Anlage_Meldung(bnr, ++lfn, "FRAES01", "A-1002", "0020", t, "221000", "RB");
        Anlage_Meldung(bnr, ++lfn, "FRAES01", "A-1002", "0020", t, "224000", "RE");
        Anlage_Meldung(bnr, ++lfn, "FRAES01", "A-1002", "0020", t, "224000", "AB");
        Anlage_Meldung(bnr, ++lfn, "FRAES01", "A-1002", "0020", morgen, "010000", "AU", "0042");
        Anlage_Meldung(bnr, ++lfn, "FRAES01", "A-1002", "0020", morgen, "013000", "AW");
        Anlage_Meldung(bnr, ++lfn, "FRAES01", "A-1002", "0020", morgen, "055000", "AE");
        // The operation in status 10 has messages too; range mode skips it.
        Anlage_Meldung(bnr, ++lfn, "DREH01", "A-1002", "0010", t, "140000", "AB");
        Anlage_Meldung(bnr, ++lfn, "DREH01", "A-1002", "0010", t, "141000", "AE");
    }
    // Outside the range: evaluated in marker mode through its marker.
    Tag mittwoch = Tag_Plus(montag, 2);
    Anlage_Meldung(2001, 1, "FRAES01", "B-2001", "0010", mittwoch, "230000", "AB");
    Anlage_Meldung(2001, 2, "FRAES01", "B-2001", "0010", Tag_Plus(mittwoch, 1), "040000", "AE");
    Anlage_Merker("FRAES01", "B-2001", "0010");

    st = Anlage_Ende();
    if (st != 0) {
        std::fprintf(stderr, "lza-demo: loading failed with %d; nothing written\n", st);
        return 1;
    }
    std::printf("demo plant loaded: 3 work places, 3 orders, messages from %s to %s\n",
                Tag_Text(montag).c_str(), Tag_Text(Tag_Plus(montag, 5)).c_str());
    return 0;
}
