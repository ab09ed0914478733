// One SQL statement of a data-access operation.
//
// Each operation keeps its statement as a static Anweisung; the session
// prepares it on first use and reuses the prepared form for the rest of the
// run, keyed by the statement's text (not by the Anweisung's address, which
// a block-scope Anweisung leaves to the next one). The text is the same for
// every backend: inputs are written as '?', and the statement uses only what
// every backend offers or the session layer supplies (TO_CHAR, TO_DATE,
// sysdate(), trunc(), add_days(), day_lo(), day_hi(); see sql/Sitzung.h).
#pragma once

namespace sql {

// Whether the outputs of a statement are fetched with the module's shared
// NULL indicator (a NULL then reads as an empty text or 0) or without one
// (sums, counts: a NULL makes the fetch fail).
enum class Indikator { Mit, Ohne };

struct Anweisung {
    // The operation, a string literal: the session keeps it as the name of
    // the statement that met the end of its work. A writer's savepoint is
    // name + "_Sp".
    const char* name;
    const char* text;
    Indikator indikator = Indikator::Mit;
};

}  // namespace sql
