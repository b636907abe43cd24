/*
 * Checks the built-in fonts from their drawn art up to lookup by face name. A table pairs each
 * font with the metrics expected of it, and most tests run over that table with one shared set of
 * characters. Glyphs are compared by address as well as by content: a character the font lacks
 * yields the font's single box glyph, so a reference to that box means "missing". The art's rows
 * are the standard against which the runs and pixels derived from them are measured.
 */
#include <gtest/gtest.h>

#include "desk/raster/font_art.h"
#include "desk/raster/painter.h"

namespace desk {
namespace {

// Holds the function and not the font, so the font is fetched when a test runs and not while this
// table is being initialised.
struct FontCase {
    const char* name;
    const BuiltFont& (*built)();
    int height;
    int averageWidth;
};

const FontCase kFonts[] = {
    {"system", builtSystemFont, 16, 7},
    {"dialog", builtDialogFont, 13, 6},
    {"serif", builtSerifFont, 17, 7},
};

// Everything the programs write: printable ASCII, one half, plus-minus, the arrows, the euro
// of code page 1252 and the Latin-1 letters of Western names.
std::u32string everythingWritten()
{
    // 95 printable ASCII characters, 5 signs and the 64 codes from C0 to FF, which include the
    // multiplication and division signs, make 164 in all.
    std::u32string text;
    for (char32_t c = 32; c <= 126; ++c) {
        text += c;
    }
    text += U"\u00BD\u00B1\u2191\u2193\u20AC";
    for (char32_t c = 0xC0; c <= 0xFF; ++c) {
        text += c;
    }
    return text;
}

TEST(Fonts, MetricsAreAsTheLayoutsExpect)
{
    for (const FontCase& f : kFonts) {
        const Font& font = f.built().font();
        EXPECT_EQ(font.height, f.height) << f.name;
        EXPECT_EQ(font.averageWidth, f.averageWidth) << f.name;
        // Together these place the baseline in the lower half of the cell with at least one row
        // below it: a height of 16 allows an ascent of 9 to 15.
        EXPECT_GT(font.ascent, font.height / 2) << f.name;
        EXPECT_LT(font.ascent, font.height) << f.name;
        // Drawing leaves out a text whose widest possible box misses the clip.
        for (const Glyph& g : font.glyphs)
            EXPECT_LE(g.advance, font.maxWidth) << f.name << " U+" << std::hex << int(g.code);
    }
}

TEST(Fonts, ArtIsWellFormedAndCoversEveryCharacterWritten)
{
    for (const FontCase& f : kFonts) {
        const BuiltFont& built = f.built();
        // Comparing with an empty list, and not just asking whether it is empty, makes a failure
        // print the problems themselves.
        EXPECT_EQ(built.problems(), std::vector<std::string>{}) << f.name;
        const Font& font = built.font();
        // None of the fonts draws this character, so looking it up gives the box that the loop
        // compares against.
        const Glyph& box = font.glyph(0x4E00);
        for (char32_t c : everythingWritten()) {
            const Glyph& g = font.glyph(c);
            EXPECT_NE(&g, &box) << f.name << " lacks U+" << std::hex << unsigned(c);
            EXPECT_GT(g.advance, 0) << f.name;
            // A space may be blank, so it counts as inked from the start. Any other character has
            // to show at least one '#'.
            bool inked = c == U' ';
            for (int y = 0; y < font.height; ++y) {
                // This has to stop the test on failure, because the strings built below are as
                // wide as the advance and are compared with these rows.
                ASSERT_EQ(std::string(g.rows[y]).size(), std::size_t(g.advance)) << f.name;
                inked = inked || std::string(g.rows[y]).find('#') != std::string::npos;
            }
            EXPECT_TRUE(inked) << f.name << " draws nothing for U+" << std::hex << unsigned(c);
            // The runs the painter draws are the art's ink exactly.
            std::vector<std::string> fromRuns(std::size_t(font.height),
                                              std::string(std::size_t(g.advance), '.'));
            for (const GlyphRun& run : g.ink) {
                // A run's right end is exclusive: left 2 and right 5 ink columns 2, 3 and 4.
                // Overlapping runs would pass unnoticed here, unlike the pixels below, which are
                // checked for repeats.
                for (int x = run.left; x < run.right; ++x) {
                    fromRuns[std::size_t(run.row)][std::size_t(x)] = '#';
                }
            }
            // So are its pixels, each once.
            std::vector<std::string> fromPixels(std::size_t(font.height),
                                                std::string(std::size_t(g.advance), '.'));
            for (const GlyphPixel& pixel : g.pixels) {
                // Row and column are checked before they are used, since the indexing that follows
                // has no bounds check of its own.
                ASSERT_LT(pixel.row, font.height) << f.name;
                ASSERT_LT(pixel.column, g.advance) << f.name;
                char& at = fromPixels[pixel.row][pixel.column];
                ASSERT_EQ(at, '.') << f.name << " U+" << std::hex << unsigned(c) << " twice";
                at = '#';
            }
            for (int y = 0; y < font.height; ++y) {
                ASSERT_EQ(fromRuns[std::size_t(y)], g.rows[y])
                    << f.name << " U+" << std::hex << unsigned(c) << " row " << y;
                ASSERT_EQ(fromPixels[std::size_t(y)], g.rows[y])
                    << f.name << " U+" << std::hex << unsigned(c) << " row " << y;
            }
        }
    }
}

TEST(Fonts, SystemFontIsFixedPitchSoDigitsCentreOnTheirTicks)
{
    const Font& font = systemFont();
    for (char32_t c : everythingWritten()) {
        EXPECT_EQ(font.glyph(c).advance, 7) << "U+" << std::hex << unsigned(c);
    }
    // A digit's ink is centred in its cell: column 3 of 0..6.
    for (char32_t c = U'0'; c <= U'9'; ++c) {
        const Glyph& g = font.glyph(c);
        int left = 7, right = -1;
        for (int y = 0; y < font.height; ++y) {
            for (int x = 0; x < 7; ++x) {
                if (g.rows[y][x] == '#') {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        // Equal margins on both sides of a cell 7 wide make the outermost inked columns add up to
        // 6, as 1 and 5 or 2 and 4 do. Ink from 1 to 4 gives 5 and sits off centre.
        EXPECT_EQ(left + right, 6) << char(c);
    }
}

TEST(Fonts, ACharacterTheFontLacksDrawsTheFontsOwnBox)
{
    for (const FontCase& f : kFonts) {
        const Font& font = f.built().font();
        // The box is the first glyph and has code 0, which no written character uses.
        const Glyph& box = font.glyphs.front();
        EXPECT_EQ(box.code, 0u) << f.name;
        // A letter of another alphabet, another script, a picture: all the one box.
        for (char32_t c : {char32_t(0x0141), char32_t(0x674E), char32_t(0x1F600)})
            EXPECT_EQ(&font.glyph(c), &box) << f.name << " U+" << std::hex << unsigned(c);
        EXPECT_NE(&font.glyph(U'x'), &box) << f.name;
        // Measuring has to use the same fallback as drawing, so two missing characters are as wide
        // as two boxes.
        EXPECT_EQ(font.textWidth(U"\u674E\u0141"), 2 * box.advance) << f.name;
    }
}

TEST(Fonts, AccentedLettersCarryTheirMarkAboveTheLetter)
{
    // An e with acute has all of e's ink and more of its own, and the extra ink sits above.
    for (const FontCase& f : kFonts) {
        const Font& font = f.built().font();
        for (auto [plain, marked] :
             {std::pair{U'e', U'\u00E9'}, std::pair{U'A', U'\u00C4'}, std::pair{U'O', U'\u00D5'}}) {
            const Glyph& a = font.glyph(plain);
            const Glyph& b = font.glyph(marked);
            // Equal advances let one loop over the columns serve both glyphs, and mean that a mark
            // doesn't shift the text after it.
            ASSERT_EQ(a.advance, b.advance) << f.name;
            // Rows count downwards, so this becomes the lowest row holding ink that only the
            // marked letter has. It stays -1 when there is none, which the check after the loops
            // catches.
            int extraBottom = -1;
            int plainTop = font.height;
            for (int y = 0; y < font.height; ++y) {
                for (int x = 0; x < a.advance; ++x) {
                    if (a.rows[y][x] == '#') {
                        EXPECT_EQ(b.rows[y][x], '#') << f.name;
                        plainTop = std::min(plainTop, y);
                    } else if (b.rows[y][x] == '#') {
                        extraBottom = std::max(extraBottom, y);
                    }
                }
            }
            EXPECT_GE(extraBottom, 0) << f.name;
            // With the plain letter starting at row 5, the mark may reach row 3 but not row 4.
            // Extra ink beside or below the letter's top would fail here too.
            EXPECT_LT(extraBottom, plainTop - 1) << f.name << ": a clear row between";
        }
    }
}

TEST(Fonts, FindFontByFaceAndSize)
{
    // Addresses are compared, so the lookup must return the shared font itself and not an equal
    // copy. Two face names, MS Sans Serif and Helv, lead to the same dialog font.
    EXPECT_EQ(&findFont("MS Sans Serif", 8), &dialogFont());
    EXPECT_EQ(&findFont("Times New Roman", 11), &serifFont());
    EXPECT_EQ(&findFont("System", 10), &systemFont());
    EXPECT_EQ(&findFont("Helv", 8), &dialogFont());
}

} // namespace
} // namespace desk
