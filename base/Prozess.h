// Protection of the process: of the secrets it holds, and of its files.
//
// The run and lza-config hold the database password in memory. Made
// non-dumpable at their start, they write no core file, and processes of
// other users can neither attach to them nor read their memory
// (/proc/PID/mem), as programs that hold secrets do. The setting stays for
// the life of the process (an exec of a set-user-ID program aside).
#pragma once

// Makes the process non-dumpable. Returns 0, or the errno of the failure.
int Prozess_NichtAuslesbar();

// Opens /dev/null on each of the standard descriptors 0, 1 and 2 that the
// process was started without. The log writes to standard error what it
// cannot write to its file; without this, a file or socket the run opens
// later could take descriptor 2 and receive those records. Returns 0, or the
// errno of the failure.
int Prozess_StandardKanaeleOeffnen();

// Ignores SIGXFSZ: a write beyond the process's file size limit (ulimit -f)
// then fails with EFBIG, which the log and the database session report,
// rather than ending the run without a record. Returns 0, or the errno of the
// failure.
int Prozess_DateigrenzeMelden();
