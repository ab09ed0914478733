// Building blocks of a plant's data for the demo and the benchmark: the base
// calendar, shift models, work places, orders, parameters and booking
// messages, written through the session of the run in one transaction.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A calendar day as numbers, and as 'yyyymmdd'.
struct Tag {
    int jahr, monat, tag;
};
Tag Tag_Heute();
Tag Tag_Plus(Tag t, int n);
std::string Tag_Text(Tag t);
int Tag_Wochentag(Tag t);  // 1 Monday .. 7 Sunday

// Every write of the loader goes into one transaction that Anlage_Ende commits,
// or rolls back whole once a write has failed, so that a load is there
// entirely or not at all. Returns the first failing status, or 0.
int32_t Anlage_Sql(const char* text, std::initializer_list<std::string> werte);
int32_t Anlage_Ende();

// The tables that the building blocks below write and that hold rows already
// (`belegt`, as the schema files name them), read before anything is
// written. Returns 0, or the status of the first read that failed, whose table
// `unlesbar` then names.
int32_t Anlage_Belegt(std::vector<std::string>& belegt, std::string& unlesbar);

// The base calendar NdSystem.Nrd133Bak and calendar "K1" of NdSystem.Nrd133Kal
// from `von` for `tage` days: Monday to Friday day type "A", the weekend "W".
void Anlage_Kalender(Tag von, int tage);

// The shift models "TAG" (06:00-14:00, breaks 09:00-09:15 and 12:00-12:30)
// and "NACHT" (22:00-06:00, breaks 23:00-23:30 and 02:00-02:30) for day type
// "A", valid from `ab`.
void Anlage_Schichtmodelle(Tag ab);

// A work place group with its shift model, and a work place of a group
// (with a model of its own when `emo` is not empty).
void Anlage_Gruppe(const std::string& apg, const std::string& bez, const std::string& emo, Tag ab);
void Anlage_Platz(const std::string& apl, const std::string& bez, const std::string& apg,
                  const std::string& emo, Tag ab);

void Anlage_Auftrag(const std::string& apk, const std::string& tnr, const std::string& bez);
void Anlage_Arbeitsgang(const std::string& apk, const std::string& app, const std::string& bez,
                        int sts);

// The parameter rows of every evaluation kind, valid from yesterday a year
// back to a year ahead; `art5` switches the interruption records on.
void Anlage_Parameter(bool art5);

// One booking message of object type "M_A"; `uhr` 'HHMMSS'.
void Anlage_Meldung(int32_t bnr, int32_t lfn, const std::string& apl, const std::string& apk,
                    const std::string& app, Tag t, const std::string& uhr, const std::string& msk,
                    const std::string& ubg = "");

// An "LZA" marker of person "00000000", number 0.
void Anlage_Merker(const std::string& apl, const std::string& apk, const std::string& app);
