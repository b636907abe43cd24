#pragma once
// Built-in bitmap fonts. Glyphs are pixel art of our own; text reaches them as Unicode.

#include <span>
#include <string_view>

namespace desk {

struct Glyph {
    char32_t code = 0;
    int advance = 0;                   // distance to the next glyph's origin
    const char* const* rows = nullptr; // `height` rows of equal length, '#' = ink, '.' = none
};

struct Font {
    std::string_view name;
    int height = 0;       // line height in pixels (tmHeight)
    int ascent = 0;       // baseline from the top
    int averageWidth = 0; // tmAveCharWidth
    int maxWidth = 0;
    std::span<const Glyph> glyphs; // sorted by code

    // The glyph of a code point, or the font's replacement box when it has none.
    const Glyph& glyph(char32_t code) const;
    int textWidth(std::u32string_view text) const;
};

// The default font of every window: average width 7, height 16.
const Font& systemFont();
// The dialogs' "MS Sans Serif" 8-point look.
const Font& dialogFont();
// The About box's "Times New Roman" 11-point look.
const Font& serifFont();
// A face and point size as a dialog template names them; the dialog font when unknown.
const Font& findFont(std::string_view face, int pointSize);

} // namespace desk
