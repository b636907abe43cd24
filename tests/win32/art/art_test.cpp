// The pictures keep the sizes, hot spots and colours the programs rely on, and every pointer
// keeps the outline that makes it visible over the black chart.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "win32/art/art.h"

namespace {

using win32::art::kToolbarImageCount;
using win32::art::kToolbarImageHeight;
using win32::art::kToolbarImageWidth;

bool inPalette(const desk::PixelArt& art, char key)
{
    return std::any_of(art.palette.begin(), art.palette.end(),
                       [key](const desk::PaletteEntry& e) { return e.key == key; });
}

// Every row as wide as the picture, every character transparent or a palette key.
void expectWellFormed(const desk::PixelArt& art, int width, int height, const std::string& what)
{
    // A wrong size ends this helper at once, because the loops below would otherwise index past
    // the rows. It does not end the calling test, which goes on with its own checks.
    ASSERT_EQ(int(art.rows.size()), height) << what;
    for (int y = 0; y < height; ++y) {
        // The length is checked before the row is indexed by x, so a short row is reported and not
        // read past its end.
        ASSERT_EQ(int(std::strlen(art.rows[y])), width) << what << " row " << y;
        for (int x = 0; x < width; ++x) {
            const char key = art.rows[y][x];
            EXPECT_TRUE(key == '.' || inPalette(art, key))
                << what << ": '" << key << "' at " << x << ", " << y;
        }
    }
}

// What is expected of one picture, with its name for the failure messages. The art is held by
// pointer to the program's own data.
struct PictureCase {
    const char* name;
    const desk::PixelArt* art;
    desk::Point hotSpot;
    bool pointer; // drawn over the chart, so it needs its outline
};

const PictureCase kPictures[] = {
    {"icon 103", &win32::art::kWaveloreIcon, {16, 16}, false},
    {"pointer 101", &win32::art::kCalendarPointer, {15, 15}, true},
    {"pointer 102", &win32::art::kPeoplePointer, {15, 15}, true},
    {"pointer 114", &win32::art::kSearchPointer, {16, 10}, true},
};

TEST(WindowsArt, IconAndPointersAre32By32WithTheirHotSpotOnThePicture)
{
    for (const PictureCase& c : kPictures) {
        expectWellFormed(*c.art, 32, 32, c.name);
        EXPECT_EQ(c.art->hotSpot, c.hotSpot) << c.name;
        const desk::Image image = desk::imageFromArt(*c.art);
        // A hot spot on a transparent pixel would put the point that acts beside the visible
        // picture.
        EXPECT_TRUE(image.isOpaque(c.hotSpot.x, c.hotSpot.y)) << c.name;
    }
}

TEST(WindowsArt, PointersAreEdgedInBlackOrWhite)
{
    constexpr desk::Pixel black = desk::rgb(0, 0, 0);
    constexpr desk::Pixel white = desk::rgb(255, 255, 255);
    for (const PictureCase& c : kPictures) {
        if (!c.pointer)
            continue;
        const desk::Image image = desk::imageFromArt(*c.art);
        // Points outside the picture count as transparent, so a drawn pixel on the border of the
        // 32 by 32 square is an edge pixel and needs black or white too.
        auto clear = [&](int x, int y) {
            return x < 0 || y < 0 || x >= 32 || y >= 32 || !image.isOpaque(x, y);
        };
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                if (clear(x, y))
                    continue;
                // A pixel whose four direct neighbours are drawn lies inside the shape and may
                // have any colour. Diagonal neighbours do not count, so a pixel that touches the
                // outside at a corner alone is also skipped.
                if (!clear(x - 1, y) && !clear(x + 1, y) && !clear(x, y - 1) && !clear(x, y + 1))
                    continue;
                const desk::Pixel p = image.pixels.at(x, y);
                EXPECT_TRUE(p == black || p == white) << c.name << " at " << x << ", " << y;
            }
        }
    }
}

TEST(WindowsArt, ToolbarImagesAreEmptyExactlyInTheSeparatorSlots)
{
    // The slots that must be blank. A picture in one of them fails the test, and so does a blank
    // picture in another slot.
    const std::set<int> separators{0, 4, 5, 8, 13};
    for (int slot = 0; slot < kToolbarImageCount; ++slot) {
        const desk::PixelArt& art = win32::art::toolbarImage(slot);
        const std::string what = "toolbar image " + std::to_string(slot);
        expectWellFormed(art, kToolbarImageWidth, kToolbarImageHeight, what);
        bool drawn = false;
        // strspn counts the dots a row begins with. If that is the row's full length the row is
        // transparent, so one row with any other character makes the image drawn.
        for (const char* row : art.rows)
            drawn = drawn || std::strspn(row, ".") != std::strlen(row);
        EXPECT_EQ(drawn, !separators.contains(slot)) << what;
    }
}

TEST(WindowsArt, ToolbarStripIsTheSixteenImagesOnTheButtonFaceInSixteenColours)
{
    expectWellFormed(win32::art::kToolbarBitmap, 256, 15, "bitmap 115");
    const desk::Image strip = desk::imageFromArt(win32::art::kToolbarBitmap);

    std::set<desk::Pixel> colours;
    for (int slot = 0; slot < kToolbarImageCount; ++slot) {
        const desk::Image image = desk::imageFromArt(win32::art::toolbarImage(slot));
        for (int y = 0; y < kToolbarImageHeight; ++y) {
            for (int x = 0; x < kToolbarImageWidth; ++x) {
                // The images stand side by side in slot order. With images 16 wide, column 5 of
                // slot 3 is column 3 * 16 + 5 = 53 of the strip.
                const int sx = slot * kToolbarImageWidth + x;
                // The single images have transparent pixels but the strip has none: where an image
                // is clear, the strip must hold the button face colour.
                const desk::Pixel expected =
                    image.isOpaque(x, y) ? image.pixels.at(x, y) : win32::art::kButtonFace;
                ASSERT_TRUE(strip.isOpaque(sx, y));
                ASSERT_EQ(strip.pixels.at(sx, y), expected)
                    << "slot " << slot << " at " << x << ", " << y;
                colours.insert(strip.pixels.at(sx, y));
            }
        }
    }
    // The set keeps each colour once over the whole strip, the button face included, and 16 is the
    // most a picture of four bits a pixel can show.
    EXPECT_LE(colours.size(), 16u);
}

} // namespace
