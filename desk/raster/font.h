#pragma once
// Built-in bitmap fonts. Glyphs are pixel art of our own; text reaches them as Unicode.

#include <cstdint>
#include <span>
#include <string_view>

namespace desk {

// A run of ink on one row of a glyph: columns [left, right).
struct GlyphRun {
    std::int16_t row = 0;
    std::int16_t left = 0;
    std::int16_t right = 0;
};

// A pixel of a glyph's ink.
struct GlyphPixel {
    std::uint8_t row = 0;
    std::uint8_t column = 0;
};

struct Glyph {
    char32_t code = 0;
    int advance = 0;                   // distance to the next glyph's origin
    const char* const* rows = nullptr; // `height` rows `advance` long, '#' = ink, '.' = none
    std::span<const GlyphRun> ink;     // the same ink as runs, top to bottom, for drawing
    // And pixel by pixel, for drawing a glyph that lies wholly inside the clip: a glyph's runs
    // are a pixel or two long, so a store a pixel costs less than a run's setup.
    std::span<const GlyphPixel> pixels;
};

struct Font {
    std::string_view name;
    int height = 0;       // line height in pixels (tmHeight)
    int ascent = 0;       // baseline from the top
    int averageWidth = 0; // tmAveCharWidth
    int maxWidth = 0;
    std::span<const Glyph> glyphs; // sorted by code; the first, code 0, is the replacement box

    // The glyph of a code point, or the font's replacement box when it has none.
    const Glyph& glyph(char32_t code) const;
    int textWidth(std::u32string_view text) const;
};

// The default font of every window: fixed pitch, 7 wide and 16 high, ascent 13.
const Font& systemFont();
// The dialogs' "MS Sans Serif" 8-point look: proportional, height 13, ascent 11, letters 6
// wide on average.
const Font& dialogFont();
// The About box's "Times New Roman" 11-point look: proportional serif, height 17, ascent 13,
// letters 7 wide on average.
const Font& serifFont();
// A face and point size as a dialog template names them; the dialog font when unknown.
const Font& findFont(std::string_view face, int pointSize);

} // namespace desk
