/*
 * Converts text between a single-byte code page and UTF-8, taking each character through its
 * Unicode value. Bytes outside 0x80 to 0x9F equal that value, and the rest are looked up in kHigh
 * in both directions. What has no counterpart becomes '?', so a round trip may lose characters.
 */
#include "desk/winapi/codepage.h"

#include "desk/raster/painter.h"

namespace desk::winapi {

namespace {
// 0x80 to 0x9F; 0 where the code page leaves a hole.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
} // namespace

char32_t ansiToUnicode(unsigned char c)
{
    if (c >= 0x80 && c < 0xA0)
        return kHigh[c - 0x80] ? kHigh[c - 0x80] : U'?';
    return c;
}

int unicodeToAnsi(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    // Holes are skipped, so their 0 never counts as a match. A c from 0x80 to 0x9F also gets here
    // and ends as -1.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != 0 && kHigh[i] == c)
            return 0x80 + i;
    return -1;
}

std::string fromAnsi(std::string_view ansi)
{
    std::u32string wide;
    wide.reserve(ansi.size());
    // Where char is signed, 0xE9 would be negative without the cast.
    for (char c : ansi)
        wide.push_back(ansiToUnicode(static_cast<unsigned char>(c)));
    return encodeUtf8(wide);
}

std::string toAnsi(std::string_view utf8)
{
    std::string out;
    for (char32_t c : decodeUtf8(utf8)) {
        int b = unicodeToAnsi(c);
        out.push_back(b < 0 ? '?' : char(b));
    }
    return out;
}

} // namespace desk::winapi
