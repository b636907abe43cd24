/*
 * Converts text character by character: codes below 0x80 pass unchanged in both directions, and
 * anything else becomes a question mark in the converted string, so such characters do not survive
 * a round trip.
 */
#include "desk/pmapi/codepage.h"

#include "desk/raster/painter.h"

namespace desk::pmapi {

char32_t pmToUnicode(unsigned char c)
{
    return c < 0x80 ? char32_t(c) : U'?';
}

int unicodeToPm(char32_t c)
{
    return c < 0x80 ? int(c) : -1;
}

std::string fromPm(std::string_view text)
{
    std::u32string wide;
    wide.reserve(text.size());
    for (char c : text)
        wide.push_back(pmToUnicode(static_cast<unsigned char>(c)));
    return encodeUtf8(wide);
}

std::string toPm(std::string_view utf8)
{
    std::string out;
    for (char32_t c : decodeUtf8(utf8)) {
        int b = unicodeToPm(c);
        out.push_back(b < 0 ? '?' : char(b));
    }
    return out;
}

} // namespace desk::pmapi
