// The dialog and About fonts are set tight, one clear column a glyph: what keeps them legible
// and their numbers in line.

#include <gtest/gtest.h>

#include "desk/raster/font.h"

namespace desk {
namespace {

struct ProportionalFont {
    const char* name;
    const Font& (*font)();
};

const ProportionalFont kProportional[] = {{"dialog", dialogFont}, {"serif", serifFont}};

TEST(ProportionalFonts, NoGlyphTouchesTheNext)
{
    for (const ProportionalFont& f : kProportional) {
        const Font& font = f.font();
        for (const Glyph& g : font.glyphs) {
            for (int y = 0; y < font.height; ++y) {
                EXPECT_EQ(g.rows[y][g.advance - 1], '.')
                    << f.name << " U+" << std::hex << unsigned(g.code) << std::dec << " row " << y;
            }
        }
    }
}

// Dates in a result list and a count that climbs keep their places.
TEST(ProportionalFonts, DigitsShareOneAdvance)
{
    for (const ProportionalFont& f : kProportional) {
        const Font& font = f.font();
        for (char32_t c = U'1'; c <= U'9'; ++c) {
            EXPECT_EQ(font.glyph(c).advance, font.glyph(U'0').advance) << f.name << " " << char(c);
        }
    }
}

} // namespace
} // namespace desk
