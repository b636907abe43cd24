// The PM look's message box icons, 32 pixels square, as text pixel art.

#include <array>

#include "desk/raster/pixel_art.h"
#include "desk/theme/pm_theme.h"

namespace desk {

namespace {

// One palette serves all four pictures: the balloons use k, W and B, the diamond k and Y, the
// octagon k, R and W. The dot that fills the space around each shape has no entry, so it must not
// be given a colour here. The B is full blue, (0, 0, 255), not the dark (0, 0, 128) of an active
// title bar.
constexpr PaletteEntry kColours[] = {
    {'k', rgb(0, 0, 0)},     {'W', rgb(255, 255, 255)}, {'B', rgb(0, 0, 255)},
    {'Y', rgb(255, 255, 0)}, {'R', rgb(255, 0, 0)},
};

// clang-format off
// Information: a blue i in a speech balloon.
constexpr const char* kInformationRows[] = {
    "................................",
    "................................",
    "................................",
    ".....kkkkkkkkkkkkkkkkkkkkkk.....",
    "...kkWWWWWWWWWWWWWWWWWWWWWWkk...",
    "...kWWWWWWWWWWWWWWWWWWWWWWWWk...",
    "..kWWWWWWWWWWWBBBBWWWWWWWWWWWk..",
    "..kWWWWWWWWWWWBBBBWWWWWWWWWWWk..",
    "..kWWWWWWWWWWWBBBBWWWWWWWWWWWk..",
    "..kWWWWWWWWWWWWWWWWWWWWWWWWWWk..",
    "..kWWWWWWWWWBBBBBBWWWWWWWWWWWk..",
    "..kWWWWWWWWWWWBBBBWWWWWWWWWWWk..",
    "..kWWWWWWWWWWWBBBBWWWWWWWWWWWk..",
    "..kWWWWWWWWWWWBBBBWWWWWWWWWWWk..",
    "..kWWWWWWWWWWWBBBBWWWWWWWWWWWk..",
    "..kWWWWWWWWWWWBBBBWWWWWWWWWWWk..",
    "..kWWWWWWWWWWWBBBBWWWWWWWWWWWk..",
    "..kWWWWWWWWWWWBBBBWWWWWWWWWWWk..",
    "..kWWWWWWWWWWWBBBBWWWWWWWWWWWk..",
    "..kWWWWWWWWWBBBBBBBBWWWWWWWWWk..",
    "...kWWWWWWWWBBBBBBBBWWWWWWWWk...",
    "...kkWWWWWWWWWWWWWWWWWWWWWWkk...",
    ".....kkkkWWWWWWkkkkkkkkkkkk.....",
    ".........kWWWWk.................",
    ".........kWWWk..................",
    "........kWWWk...................",
    "........kWWk....................",
    ".......kWWk.....................",
    ".......kWk......................",
    "......kkk.......................",
    "................................",
    "................................",
};

// Question: a blue question mark in the same balloon.
constexpr const char* kQuestionRows[] = {
    "................................",
    "................................",
    "................................",
    ".....kkkkkkkkkkkkkkkkkkkkkk.....",
    "...kkWWWWWWWWWWWWWWWWWWWWWWkk...",
    "...kWWWWWWWWWWWWWWWWWWWWWWWWk...",
    "..kWWWWWWWWWWWWWWWWWWWWWWWWWWk..",
    "..kWWWWWWWWWWBBBBBBWWWWWWWWWWk..",
    "..kWWWWWWWWWBBWWWWBBWWWWWWWWWk..",
    "..kWWWWWWWWWBBWWWWBBWWWWWWWWWk..",
    "..kWWWWWWWWWWWWWWBBWWWWWWWWWWk..",
    "..kWWWWWWWWWWWWWBBWWWWWWWWWWWk..",
    "..kWWWWWWWWWWWWBBWWWWWWWWWWWWk..",
    "..kWWWWWWWWWWWWBBWWWWWWWWWWWWk..",
    "..kWWWWWWWWWWWWWWWWWWWWWWWWWWk..",
    "..kWWWWWWWWWWWWBBWWWWWWWWWWWWk..",
    "..kWWWWWWWWWWWWBBWWWWWWWWWWWWk..",
    "..kWWWWWWWWWWWWWWWWWWWWWWWWWWk..",
    "..kWWWWWWWWWWWWWWWWWWWWWWWWWWk..",
    "..kWWWWWWWWWWWWWWWWWWWWWWWWWWk..",
    "...kWWWWWWWWWWWWWWWWWWWWWWWWk...",
    "...kkWWWWWWWWWWWWWWWWWWWWWWkk...",
    ".....kkkkWWWWWWkkkkkkkkkkkk.....",
    ".........kWWWWk.................",
    ".........kWWWk..................",
    "........kWWWk...................",
    "........kWWk....................",
    ".......kWWk.....................",
    ".......kWk......................",
    "......kkk.......................",
    "................................",
    "................................",
};

// Warning: an exclamation mark on a yellow diamond.
constexpr const char* kWarningRows[] = {
    "................................",
    "................................",
    "...............kk...............",
    "..............kYYk..............",
    ".............kYYYYk.............",
    "............kYYYYYYk............",
    "...........kYYYYYYYYk...........",
    "..........kYYYYYYYYYYk..........",
    ".........kYYYYYkkYYYYYk.........",
    "........kYYYYYYkkYYYYYYk........",
    ".......kYYYYYYYkkYYYYYYYk.......",
    "......kYYYYYYYYkkYYYYYYYYk......",
    ".....kYYYYYYYYYkkYYYYYYYYYk.....",
    "....kYYYYYYYYYYkkYYYYYYYYYYk....",
    "...kYYYYYYYYYYYkkYYYYYYYYYYYk...",
    "..kYYYYYYYYYYYYkkYYYYYYYYYYYYk..",
    "..kYYYYYYYYYYYYkkYYYYYYYYYYYYk..",
    "...kYYYYYYYYYYYkkYYYYYYYYYYYk...",
    "....kYYYYYYYYYYkkYYYYYYYYYYk....",
    ".....kYYYYYYYYYYYYYYYYYYYYk.....",
    "......kYYYYYYYYYYYYYYYYYYk......",
    ".......kYYYYYYYkkYYYYYYYk.......",
    "........kYYYYYYkkYYYYYYk........",
    ".........kYYYYYYYYYYYYk.........",
    "..........kYYYYYYYYYYk..........",
    "...........kYYYYYYYYk...........",
    "............kYYYYYYk............",
    ".............kYYYYk.............",
    "..............kYYk..............",
    "...............kk...............",
    "................................",
    "................................",
};

// Error: a red octagon with a white bar across it.
constexpr const char* kErrorRows[] = {
    "................................",
    "..........kkkkkkkkkkkk..........",
    ".........kRRRRRRRRRRRRk.........",
    "........kRRRRRRRRRRRRRRk........",
    ".......kRRRRRRRRRRRRRRRRk.......",
    "......kRRRRRRRRRRRRRRRRRRk......",
    ".....kRRRRRRRRRRRRRRRRRRRRk.....",
    "....kRRRRRRRRRRRRRRRRRRRRRRk....",
    "...kRRRRRRRRRRRRRRRRRRRRRRRRk...",
    "..kRRRRRRRRRRRRRRRRRRRRRRRRRRk..",
    ".kRRRRRRRRRRRRRRRRRRRRRRRRRRRRk.",
    ".kRRRRRRRRRRRRRRRRRRRRRRRRRRRRk.",
    ".kRRRRRRRRRRRRRRRRRRRRRRRRRRRRk.",
    ".kRRRRRWWWWWWWWWWWWWWWWWWRRRRRk.",
    ".kRRRRRWWWWWWWWWWWWWWWWWWRRRRRk.",
    ".kRRRRRWWWWWWWWWWWWWWWWWWRRRRRk.",
    ".kRRRRRWWWWWWWWWWWWWWWWWWRRRRRk.",
    ".kRRRRRWWWWWWWWWWWWWWWWWWRRRRRk.",
    ".kRRRRRWWWWWWWWWWWWWWWWWWRRRRRk.",
    ".kRRRRRRRRRRRRRRRRRRRRRRRRRRRRk.",
    ".kRRRRRRRRRRRRRRRRRRRRRRRRRRRRk.",
    ".kRRRRRRRRRRRRRRRRRRRRRRRRRRRRk.",
    "..kRRRRRRRRRRRRRRRRRRRRRRRRRRk..",
    "...kRRRRRRRRRRRRRRRRRRRRRRRRk...",
    "....kRRRRRRRRRRRRRRRRRRRRRRk....",
    ".....kRRRRRRRRRRRRRRRRRRRRk.....",
    "......kRRRRRRRRRRRRRRRRRRk......",
    ".......kRRRRRRRRRRRRRRRRk.......",
    "........kRRRRRRRRRRRRRRk........",
    ".........kRRRRRRRRRRRRk.........",
    "..........kkkkkkkkkkkk..........",
    "................................",
};
// clang-format on

} // namespace

// Hands out a pointer into an array that lives until the program ends, so a caller neither owns
// nor frees it, and asking twice for one icon gives the same address. The method reads no member
// of the theme, so every PmTheme object shares the same pictures.
const Image* PmTheme::messageBoxIcon(BoxIcon icon) const
{
    // Made once for every run: they are constant pictures.
    static const std::array<Image, 5> icons = [] {
        // One slot for each value of the enum, indexed by the value itself, so the order of the
        // four assignments does not matter. The index is not checked: an enumerator with a value
        // of 5 or more would write past the end, and the array has to grow with the enum. The slot
        // that gets no picture keeps a default Image.
        std::array<Image, 5> made;
        // The white bar fills 6 of the 32 rows with 13 rows above it and 13 below, which keeps it
        // in the middle of the octagon. A row added on one side needs one taken away on the same
        // side.
        made[std::size_t(BoxIcon::Error)] = imageFromArt({kErrorRows, kColours, {}});
        // The diamond grows by one pixel on each side from row 2 to row 15, then shrinks again
        // from row 16 to row 29. Row y of the upper half starts at column 17 - y, so row 2 starts
        // at 15 and row 15 at 2. An edit that breaks this step shows as a dent in the outline.
        made[std::size_t(BoxIcon::Warning)] = imageFromArt({kWarningRows, kColours, {}});
        // The balloon and its tail are written out in full in this table and again in the
        // question's. A change to the outline has to be made in both, or the two icons stop
        // matching.
        made[std::size_t(BoxIcon::Information)] = imageFromArt({kInformationRows, kColours, {}});
        made[std::size_t(BoxIcon::Question)] = imageFromArt({kQuestionRows, kColours, {}});
        // Filling a local array and returning it lets `icons` itself be const. The language runs
        // this initialiser once, on the first call, and a second thread that arrives meanwhile
        // waits for it to finish.
        return made;
    }();
    // None is sorted out here, after the pictures are made, so even a first call with None builds
    // all four. Without the test it would return the address of the default Image in its slot, and
    // a caller could not tell from the pointer that there is no icon.
    return icon == BoxIcon::None ? nullptr : &icons[std::size_t(icon)];
}

} // namespace desk
