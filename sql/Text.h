// Fixed-width texts.
//
// Every text of the system lives in a NUL-terminated char array whose size is
// the width of its column plus one for the terminator. These helpers never
// write past the array: a longer source is cut to the width.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

// Copies at most N-1 characters of src into dst and terminates it.
template <std::size_t N>
inline void Text_Setzen(char (&dst)[N], std::string_view src)
{
    std::size_t n = src.size() < N - 1 ? src.size() : N - 1;
    // An empty view may have no address at all; copying from it is undefined.
    if (n > 0)
        std::memmove(dst, src.data(), n);
    dst[n] = '\0';
}

// Fills the whole array with NUL bytes, the terminator's place included.
template <std::size_t N>
inline void Text_Leeren(char (&dst)[N])
{
    std::memset(dst, 0, N);
}

// The text of a field up to its terminator (or its full width when a caller
// left no terminator).
template <std::size_t N>
inline std::string_view Text_Von(const char (&src)[N])
{
    return std::string_view(src, ::strnlen(src, N));
}
