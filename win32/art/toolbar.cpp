// Bitmap 115, the toolbar's images: one 16 x 15 image a slot, in the sixteen classic colours.

#include <array>
#include <cstddef>
#include <span>

#include "win32/art/art.h"
#include "win32/art/palette.h"

namespace win32::art {
namespace {

// clang-format off

// The separators' slots.
constexpr const char* kSeparatorRows[] = {
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
};

// Person: three figures.
constexpr const char* kPeopleRows[] = {
    "..kkk......kkk..",
    ".kBBBkkkk.kMMMk.",
    ".kBBBkGGGkkMMMk.",
    ".kBBBkGGGkkMMMk.",
    ".kkkkkGGGkkkkkk.",
    "kBBBBkkkkkMMMMMk",
    "kBBBkGGGGGkMMMMk",
    "kBBBkGGGGGkMMMMk",
    "kBBBkGGGGGkMMMMk",
    ".kBBkGGGGGkMMMk.",
    ".kBkBkGGGkkMkMk.",
    ".kBkBkGkGkkMkMk.",
    ".kBkBkGkGkkMkMk.",
    "..k.kkGkGk.k.k..",
    "......k.k.......",
};

// Go to Date: an open calendar.
constexpr const char* kCalendarRows[] = {
    "................",
    "...k.k....k.k...",
    ".kkskskkkkskskk.",
    ".kRRRRRddRRRRRk.",
    ".kRRRRRddRRRRRk.",
    ".kWWWWWddWWWWWk.",
    ".kWWkWWddWkkWWk.",
    ".kWkkWWddWWWkWk.",
    ".kWWkWWddWWkWWk.",
    ".kWWkWWddWkWWWk.",
    ".kWkkkWddWkkkWk.",
    ".kWWWWWddWWWWWk.",
    ".kWWWWWddWWWWWk.",
    ".kddddddddddddk.",
    "................",
};

// Search: a lit bulb.
constexpr const char* kBulbRows[] = {
    "........Y.......",
    "..Y...........Y.",
    "...Y..kkkk...Y..",
    ".....kYYYYk.....",
    "....kYWWYYYk....",
    "....kYWYYYYk....",
    ".YY.kYYYYYYk.YY.",
    "....kYYYYYYk....",
    ".....kYYYYk.....",
    ".....kYYYYk.....",
    "...Y.kssssk.Y...",
    "..Y..kddddk..Y..",
    ".....kssssk.....",
    "......kkkk......",
    "................",
};

// Today: a red letter T.
constexpr const char* kTodayRows[] = {
    "................",
    "..RRRRRRRRRRRR..",
    "..RRRRRRRRRRRRr.",
    "..RRRRRRRRRRRRr.",
    "..Rr..RRRRr..Rr.",
    "......RRRRr.....",
    "......RRRRr.....",
    "......RRRRr.....",
    "......RRRRr.....",
    "......RRRRr.....",
    "......RRRRr.....",
    "......RRRRr.....",
    "......RRRRr.....",
    "....RRRRRRRR....",
    ".....rrrrrrrr...",
};

// Curve Moving: a blue arrow right over a red arrow left.
constexpr const char* kMovingRows[] = {
    "..........B.....",
    "..........BB....",
    ".BBBBBBBBBBBB...",
    ".BBBBBBBBBBBBB..",
    ".BBBBBBBBBBBB...",
    "..........BB....",
    "..........B.....",
    "................",
    ".....R..........",
    "....RR..........",
    "...RRRRRRRRRRRR.",
    "..RRRRRRRRRRRRR.",
    "...RRRRRRRRRRRR.",
    "....RR..........",
    ".....R..........",
};

// Grid: a blue grid.
constexpr const char* kGridRows[] = {
    "................",
    ".BBBBBBBBBBBBB..",
    ".B...B...B...B..",
    ".B...B...B...B..",
    ".B...B...B...B..",
    ".BBBBBBBBBBBBB..",
    ".B...B...B...B..",
    ".B...B...B...B..",
    ".B...B...B...B..",
    ".BBBBBBBBBBBBB..",
    ".B...B...B...B..",
    ".B...B...B...B..",
    ".B...B...B...B..",
    ".BBBBBBBBBBBBB..",
    "................",
};

// Size 1, 2 and 3: a pencil, with its number in the top left corner (below).
constexpr const char* kPencilRows[] = {
    "...........kkM..",
    "..........kkMMM.",
    ".........kksMMkk",
    "........kkysskk.",
    ".......kkyYYkk..",
    "......kkyYYkk...",
    ".....kkyYYkk....",
    "....kkyYYkk.....",
    "...kkyYYkk......",
    "...kyYYkk.......",
    "...WWYkk........",
    "..kWWkk.........",
    "..kk............",
    "................",
    "................",
};

// The numbers of the size buttons, 3 x 5.
constexpr const char* kNumberRows[3][5] = {
    {".k.", "kk.", ".k.", ".k.", "kkk"},
    {"kk.", "..k", ".k.", "k..", "kkk"},
    {"kk.", "..k", ".k.", "..k", "kk."},
};

// Contents: a yellow question mark.
constexpr const char* kHelpRows[] = {
    "................",
    "....kkkkkkk.....",
    "...kkYYYYYkk....",
    "...kYYkkkYYk....",
    "...kYYk.kYYk....",
    "...kkkkkkYYk....",
    "......kkYYkk....",
    "......kYYkk.....",
    "......kYYk......",
    "......kYYk......",
    "......kkkk......",
    "......kYYk......",
    "......kYYk......",
    "......kkkk......",
    "................",
};

// About: the program's emblem.
constexpr const char* kAboutRows[] = {
    ".....ssssss.....",
    "...sskkkkkkdd...",
    "..skkkkkkkkkkd..",
    ".sGGkkkkkGGGkkd.",
    ".skkGkkkGkkkGkd.",
    "skkkkGGGkkkkkGGd",
    "sMMkkkkkMMMkkkkd",
    "skkMkkkMkkkMkkkd",
    "skkkMMMkkkkkMMMd",
    "sBkkkkkBBBkkkkkd",
    ".sBkkkBkkkBkkkd.",
    ".skBBBkkkkkBBBd.",
    "..skkkkkkkkkkd..",
    "...sdkkkkkkdd...",
    ".....dddddd.....",
};

// clang-format on

// Some images are put together when the program is compiled: their text lives in a table of
// rows, and the art points at the rows.
template <std::size_t width>
using ImageText = std::array<std::array<char, width + 1>, kToolbarImageHeight>;

template <std::size_t length>
constexpr auto rowsOf(const std::array<std::array<char, length>, kToolbarImageHeight>& text)
{
    std::array<const char*, kToolbarImageHeight> rows{};
    for (int y = 0; y < kToolbarImageHeight; ++y)
        rows[y] = text[y].data();
    return rows;
}

constexpr ImageText<kToolbarImageWidth> pencilMarked(int size)
{
    ImageText<kToolbarImageWidth> text{};
    for (int y = 0; y < kToolbarImageHeight; ++y)
        for (int x = 0; x < kToolbarImageWidth; ++x)
            text[y][x] = kPencilRows[y][x];
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 3; ++x)
            if (const char key = kNumberRows[size - 1][y][x]; key != '.')
                text[1 + y][1 + x] = key;
    return text;
}

constexpr auto kSize1Text = pencilMarked(1);
constexpr auto kSize2Text = pencilMarked(2);
constexpr auto kSize3Text = pencilMarked(3);
constexpr auto kSize1Rows = rowsOf(kSize1Text);
constexpr auto kSize2Rows = rowsOf(kSize2Text);
constexpr auto kSize3Rows = rowsOf(kSize3Text);

constexpr desk::PixelArt art(std::span<const char* const> rows)
{
    return {rows, kClassicColours, {}};
}

constexpr desk::PixelArt kImages[kToolbarImageCount] = {
    art(kSeparatorRows), art(kPeopleRows),    art(kCalendarRows), art(kBulbRows),
    art(kSeparatorRows), art(kSeparatorRows), art(kTodayRows),    art(kMovingRows),
    art(kSeparatorRows), art(kGridRows),      art(kSize1Rows),    art(kSize2Rows),
    art(kSize3Rows),     art(kSeparatorRows), art(kHelpRows),     art(kAboutRows),
};

// The strip: image k fills columns 16 k to 16 k + 15, its transparent ground the button face.
constexpr int kStripWidth = kToolbarImageCount * kToolbarImageWidth;
static_assert(
    [] {
        for (const desk::PaletteEntry& e : kClassicColours)
            if (e.key == 's')
                return e.colour == kButtonFace;
        return false;
    }(),
    "'s' is the button face");

constexpr auto kStripText = [] {
    ImageText<kStripWidth> text{};
    for (int y = 0; y < kToolbarImageHeight; ++y) {
        for (int slot = 0; slot < kToolbarImageCount; ++slot) {
            for (int x = 0; x < kToolbarImageWidth; ++x) {
                const char key = kImages[slot].rows[y][x];
                text[y][slot * kToolbarImageWidth + x] = key == '.' ? 's' : key;
            }
        }
    }
    return text;
}();

constexpr auto kStripRows = rowsOf(kStripText);

} // namespace

const desk::PixelArt kToolbarBitmap{kStripRows, kClassicColours, {}};

const desk::PixelArt& toolbarImage(int slot)
{
    // A slot the strip does not have shows as a separator's empty image.
    return slot >= 0 && slot < kToolbarImageCount ? kImages[slot] : kImages[0];
}

} // namespace win32::art
