#include "desk/raster/font.h"

#include <algorithm>
#include <string>

namespace desk {

const Glyph& Font::glyph(char32_t code) const
{
    // The printable ASCII run follows the replacement box without a gap, so the common case
    // is found where it would stand; anything else is looked up.
    const std::size_t guess = std::size_t(code) - 0x20 + 1;
    if (code >= 0x20 && guess < glyphs.size() && glyphs[guess].code == code) {
        return glyphs[guess];
    }
    auto it = std::lower_bound(glyphs.begin(), glyphs.end(), code,
                               [](const Glyph& g, char32_t c) { return g.code < c; });
    if (it != glyphs.end() && it->code == code) {
        return *it;
    }
    return glyphs.front(); // the replacement box, code 0
}

int Font::textWidth(std::u32string_view text) const
{
    int width = 0;
    for (char32_t code : text) {
        width += glyph(code).advance;
    }
    return width;
}

const Font& findFont(std::string_view face, int pointSize)
{
    if (face == "System") {
        return systemFont();
    }
    if (face == "Times New Roman" && pointSize == 11) {
        return serifFont();
    }
    return dialogFont();
}

} // namespace desk
