#pragma once
// The Windows ANSI code page (1252) of the programs' texts, to and from the desk's UTF-8.

#include <string>
#include <string_view>

#include "desk/code_page.h"

namespace desk::winapi {

inline std::string fromAnsi(std::string_view ansi)
{
    return fromCodePage(kWindows1252, ansi);
}
inline std::string toAnsi(std::string_view utf8) // '?' for what 1252 cannot say
{
    return toCodePage(kWindows1252, utf8);
}
inline char32_t ansiToUnicode(unsigned char c)
{
    return characterOf(kWindows1252, c);
}
inline int unicodeToAnsi(char32_t c) // -1 when 1252 has no such character
{
    return byteOf(kWindows1252, c);
}
// Into a program's buffer of `size` bytes, the terminator counted; the bytes before it.
inline std::size_t copyAnsi(std::string_view utf8, char* buffer, std::size_t size)
{
    return toCodePageBuffer(kWindows1252, utf8, buffer, size);
}

} // namespace desk::winapi
