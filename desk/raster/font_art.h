#pragma once
// How a font is written down and made: the glyphs as text art, turned into a Font once, on
// first use. Internal to the raster.
//
// Art is a list of entries, each a header line and then its rows, '#' ink and '.' none:
//   [A]        the glyph of that character (any single character, also '[' or ']')
//   [U+00BD]   the glyph of that code point
//   [box]      the replacement for a character the font lacks
//   [grave] [acute] [circumflex] [tilde] [diaeresis] [ring] [cedilla]
//              accent marks, only their own rows; the Latin-1 letters that carry them are put
//              together from a base letter and the mark when the font is made.
// A glyph's rows all have the font's height and one length, which is also its advance.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "desk/raster/font.h"

namespace desk {

struct FontArt {
    std::string_view name;
    int height = 0;
    int ascent = 0;   // the first row below the baseline
    int capTop = 0;   // first row of a capital letter
    int smallTop = 0; // first row of a small letter without ascender
    bool fixedPitch = false;
    std::string_view art;
    // Another font with the same rows for capitals, small letters and baseline, whose
    // figures, signs and marks this one takes for all it does not draw itself: cut to their
    // ink and set with one clear column after. Letters are always the font's own.
    const FontArt* borrows = nullptr;
    int spaceWidth = 0; // the advance of a borrowed space
};

// The system font's art, for fonts that borrow from it.
const FontArt& systemFontArt();

// A font made from its art, with the storage its glyphs point into.
class BuiltFont {
public:
    explicit BuiltFont(const FontArt& art);
    BuiltFont(const BuiltFont&) = delete;
    BuiltFont& operator=(const BuiltFont&) = delete;

    const Font& font() const { return font_; }
    // Faults found in the art (a wrong row count, a ragged row, an unknown header); empty when
    // all is well. The tests look.
    const std::vector<std::string>& problems() const { return problems_; }

private:
    Font font_;
    std::vector<Glyph> glyphs_;
    std::vector<std::string> rows_;
    std::vector<const char*> rowPointers_;
    std::vector<GlyphRun> runs_;
    std::vector<GlyphPixel> pixels_;
    std::vector<std::string> problems_;
};

const BuiltFont& builtSystemFont();
const BuiltFont& builtDialogFont();
const BuiltFont& builtSerifFont();

} // namespace desk
