// The message log.
//
// The run's only report channel: an append-only text file that receives one
// record per report. A report is a MsgSatz; it is written only when its kind
// flags meet the mask set by Msg_Init, so nothing at all is written before
// Msg_Init. Each record is stamped with the local date and time (Uhr_Jetzt)
// and is appended whole or not at all; only a
// record written and closed completely is counted. Once the process has
// counted more than 3000 records since its start or the last rotation, the
// next request first moves the log to its rotation name (the name with
// ".old" in place of its extension) and then begins a new log.
//
// The log file itself is never opened through a symbolic link. A record that
// does not end up whole in the log goes to standard error instead, behind a
// line that names the log and the reason; nothing of it stays in the log.
// Logging never fails towards the caller, and nothing is thrown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Kind flags of a request; a request may combine several.
inline constexpr int32_t DMSG = 1;   // data: the block at Daten follows the record
inline constexpr int32_t SMSG = 2;   // the record ends with an empty line pair
inline constexpr int32_t FMSG = 4;   // failure
inline constexpr int32_t WMSG = 8;   // warning
inline constexpr int32_t CMSG = 16;

// Longest log file name and rotation name kept by the log; longer names are
// cut to this many characters.
inline constexpr std::size_t Msg_NameLaenge = 64;

// One log request, owned by the caller and read only during the call.
struct MsgSatz {
    const char* Funktion = nullptr;  // reporting function, e.g. "Lza_Ermitteln()"
    const char* Message = nullptr;   // as a rule the failed operation, e.g. "Nzp_PKeyReadk"
    int32_t MsgArt = 0;              // kind flags
    int32_t ErrorCode = 0;           // the failing status or another named number
    const void* Daten = nullptr;     // written raw after the record, DMSG only
    int32_t DatenLaenge = 0;         // bytes at Daten
    int32_t Reserve = 0;             // not used
};

// Sets the kind mask and the log file name (nullptr or "" gives "msg.dat")
// and derives the rotation name. The record count is left as it is.
void Msg_Init(int32_t maske, const char* name = nullptr);

// Writes one record for the request when its kinds meet the mask.
void Msg_Schreiben(const MsgSatz* satz);

// Shorthand: fills a MsgSatz with the four values and writes it.
void Msg_Melden(int32_t code, const char* funktion, const char* message, int32_t art);

// Appends "daten" (laenge bytes) and CR LF to the named file, waiting while
// another writer holds it; all of it or, when a write fails, none. A symbolic
// link as the file fails with ELOOP. Returns 0, or the errno of the first
// step that failed; the file is closed in every case.
int32_t Msg_ZeileAnhaengen(const char* name, const void* daten, int32_t laenge);

// Appends CR LF to the NUL-terminated text in puffer; a text with no room
// left for both characters is left as it is. The number is not used.
template <std::size_t N>
inline void Msg_Crlf(char (&puffer)[N], int32_t /*unbenutzt*/)
{
    std::size_t n = ::strnlen(puffer, N);
    if (n + 2 < N) {
        puffer[n] = '\r';
        puffer[n + 1] = '\n';
        puffer[n + 2] = '\0';
    }
}

// The rotation name of a log file name: the extension of its final component
// (after the last '/' or '\') replaced by ".old", or ".old" appended when that
// component has no '.'. When the result would be longer than Msg_NameLaenge
// the stem of the final component is shortened; when no name can be formed
// that fits and differs from the log's own name, rotation is left empty
// (and the log is then never rotated).
void Msg_RotationsnameBilden(const char* name, char (&rotation)[Msg_NameLaenge + 1]);

// For tests only: puts the log back into its state at process start
// (default names, mask 0, record count 0).
void Msg_TestZuruecksetzen();
