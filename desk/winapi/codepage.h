#pragma once
// The Windows ANSI code page (1252) to and from the desk's UTF-8.

#include <string>
#include <string_view>

namespace desk::winapi {

std::string fromAnsi(std::string_view ansi);
std::string toAnsi(std::string_view utf8); // '?' for what 1252 cannot say
char32_t ansiToUnicode(unsigned char c);
int unicodeToAnsi(char32_t c); // -1 when 1252 has no such character

} // namespace desk::winapi
