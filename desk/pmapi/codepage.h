#pragma once
// The program's texts, code page 437, to and from the desk's UTF-8.

#include <string>
#include <string_view>

#include "desk/code_page.h"

namespace desk::pmapi {

inline std::string fromPm(std::string_view cp437)
{
    return fromCodePage(kCodePage437, cp437);
}
inline std::string toPm(std::string_view utf8) // '?' for what 437 cannot say
{
    return toCodePage(kCodePage437, utf8);
}
inline char32_t pmToUnicode(unsigned char c)
{
    return characterOf(kCodePage437, c);
}
inline int unicodeToPm(char32_t c) // -1 when 437 has no such character
{
    return byteOf(kCodePage437, c);
}
// Into a program's buffer of `size` bytes, the terminator counted; the bytes before it.
inline std::size_t copyPm(std::string_view utf8, char* buffer, std::size_t size)
{
    return toCodePageBuffer(kCodePage437, utf8, buffer, size);
}

} // namespace desk::pmapi
