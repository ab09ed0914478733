// The value cipher: IDEA in its reference form, with the text forms in which
// the configuration file stores enciphered values.
//
// A block is four 16-bit words, each held in an int32_t with a value 0 to
// 65535. A subkey table is 6 rows of 9 columns: row j, column r holds subkey j
// of round r; the ninth column is the output transformation, whose rows 4 and
// 5 are not used (and are set to 0).
//
// The 128-bit key is eight words, one per byte of the key text: the seven
// characters of the cipher key and a zero word.
//
// Text forms of cipher text (form 0 digits, form 1 letters): every cipher word
// is written as five decimal digits with leading zeros; the letter form
// writes each pair of digits nn as the one character 'A' + nn. Plain text has
// one character per word (the low 8 bits); a zero word ends it, and zero
// words fill the last block.
#pragma once

#include <cstdint>

inline constexpr int32_t IDEA_ZIFFERN = 0;    // form: decimal digits
inline constexpr int32_t IDEA_BUCHSTABEN = 1; // form: letters 'A' + nn

// a times b modulo 65537, the word 0 standing for 65536.
int32_t Idea_Mul(int32_t a, int32_t b);

// The multiplicative inverse of x modulo 65537 in the same sense; 0 for 0.
int32_t Idea_Inv(int32_t x);

// Builds the 52 encryption subkeys from a key text. At most eight bytes are
// read; the read stops at the terminator and missing key words are 0.
void Idea_Key(const char* schluessel, int32_t z[6][9]);

// Builds the 52 decryption subkeys from the encryption subkeys "z".
void Idea_DeKey(const int32_t z[6][9], int32_t dk[6][9]);

// Enciphers or deciphers "anzahl" words in blocks of four with the subkeys
// "z". Missing words of a last, partial block are read as 0 and all four
// words of every block are written, so "aus" must hold "anzahl" rounded up to
// a multiple of four words. "ein" and "aus" may be the same area.
void Idea_Cip(const int32_t* ein, int32_t* aus, const int32_t z[6][9], int32_t anzahl);

// Deciphers "chiffre" (form 0 or 1) under the key text into "klar", which
// holds "klarGroesse" bytes. Idea_PlainLen gives the size needed; the plain
// text is cut to the buffer, which is never written past. An unknown form or
// memory that cannot be allocated gives "".
void Idea_Entschl(const char* chiffre, char* klar, const char* schluessel, int32_t form,
                  int32_t klarGroesse);

// Enciphers "klar" under the key text into "chiffre" in form 0 or 1.
// "chiffre" must hold Idea_CipLen(klar, form) bytes; exactly that many are
// written. An unknown form writes nothing.
void Idea_Verschl(const char* klar, char* chiffre, const char* schluessel, int32_t form);

// Bytes needed for the cipher text of "klar" with its terminator: with L the
// length rounded up to a multiple of four, 5 L + 1 (digits) or 5 L / 2 + 1
// (letters); 0 for an unknown form.
int32_t Idea_CipLen(const char* klar, int32_t form);

// Bytes for the plain text of "chiffre" with its terminator: length / 5 + 1
// (digits) or 2 length / 5 + 1 (letters); 0 for an unknown form. A letter
// text whose doubled length plus one is a multiple of five deciphers to one
// word more than this holds; Idea_Entschl cuts that word.
int32_t Idea_PlainLen(const char* chiffre, int32_t form);
