// Protection of the secrets a process holds.
//
// The run and lza-config hold the database password in memory. Made
// non-dumpable at their start, they write no core file, and processes of
// other users can neither attach to them nor read their memory
// (/proc/PID/mem), as programs that hold secrets do. The setting stays for
// the life of the process (an exec of a set-user-ID program aside).
#pragma once

// Makes the process non-dumpable. Returns 0, or the errno of the failure.
int Prozess_NichtAuslesbar();
