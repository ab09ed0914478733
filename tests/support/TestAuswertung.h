// Helpers for the evaluation tests: a message log in a temporary file, the
// work-table rows of a time line, and the evaluation records as texts.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/DbMel/DbMelSatz.h"
#include "support/TestDb.h"

// Points the message log at a fresh file (mask 7, as the run sets it).
void TestLog_Neu();
// The log's contents so far.
std::string TestLog_Inhalt();
// The (Funktion, Message, ErrorCode) lines of every record, one string each:
// "Funktion | Message | Code".
std::vector<std::string> TestLog_Meldungen();
// The same for the text of any message log.
std::vector<std::string> TestLog_Meldungen(const std::string& inhalt);
// The bytes of one record as the log writes it, without data block or
// trailer: date DD.MM.YY, time HH:MM:SS, kind texts ("FMSG "), the two texts
// and the code.
std::string TestLog_Satz(const std::string& datum, const std::string& zeit, const std::string& art,
                         const std::string& message, const std::string& funktion, const std::string& code);

// The work-table rows of one evaluation, numbered as they are added.
class Zeitlinie {
public:
    explicit Zeitlinie(const char* zeitstempel = "20250107120000") : zeitstempel_(zeitstempel) {}
    // Adds a row of kind `art` at date and time ('yyyymmdd', 'HHMMSS'), with
    // the shift text `arg` (a booking message carries eight blanks) and the
    // interruption reason `ubg`. Returns *this.
    Zeitlinie& zeile(const char* art, const char* datum, const char* uhr,
                     const char* arg = "        ", const char* ubg = "");
    const char* zeitstempel() const { return zeitstempel_.c_str(); }

private:
    std::string zeitstempel_;
    int lfn_ = 0;
};

// The object record the walk works on: kind 4, work place "APL1", order
// "A1", operation "0010", person eight blanks.
NzaSatz Objekt();

// The evaluation records of Nrd590Nza ordered by kind, work place, person and
// begin, each as "kind|work place|person|begin|end|Nza BzA Uza Pza Nzr Bzr Uzr
// Pzr Bzu Nzu Pzu Rf1 Ubz|ubg" with the durations in stored form.
std::vector<std::string> Nza_Zeilen();
