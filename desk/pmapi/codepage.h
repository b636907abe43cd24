#pragma once
// The program's texts, code page 437, to and from the desk's UTF-8.

#include <string>
#include <string_view>

namespace desk::pmapi {

std::string fromPm(std::string_view cp437);
std::string toPm(std::string_view utf8); // '?' for what 437 cannot say
char32_t pmToUnicode(unsigned char c);
int unicodeToPm(char32_t c); // -1 when 437 has no such character

} // namespace desk::pmapi
