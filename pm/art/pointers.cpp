// Pointers 123, 124 and 125, edged in black inside white so that they show over the black
// client area as well as over a light dialog.

#include "pm/art/art.h"
#include "pm/art/palette.h"

namespace pm::art {
namespace {

// clang-format off

// A group of people: two behind, one in front.
constexpr const char* kPeopleRows[] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "....WWWWWW............WWWWWW....",
    "...WWkkkkWW..........WWkkkkWW...",
    "..WWkBBBBkWW........WWkMMMMkWW..",
    "..WkBBBBBBkW........WkMMMMMMkW..",
    "..WkBBBBBBkW........WkMMMMMMkW..",
    "..WkBBBBBBkWWWWWWWW.WkMMMMMMkW..",
    "..WWkBBBBkWWWkkkkkWWWWkMMMMkWW..",
    "..WWkkkkkkWWkGGGGGkWWWkkkkkkWW..",
    ".WWkBBBBBBkkGGGGGGGkWkMMMMMMkWW.",
    ".WkBBBBBBBBkGGGGGGGkkMMMMMMMMkW.",
    ".WkBBBBBBBBkGGGGGGGkkMMMMMMMMkW.",
    ".WkBBBBBBBBkGGGGGGGkkMMMMMMMMkW.",
    ".WWkkkkkkkkWkGGGGGkWWkkkkkkkkWW.",
    "..WWWWWWWWWWkkkkkkkWWWWWWWWWWW..",
    ".........WWkGGGGGGGkWW..........",
    "........WWkGGGGGGGGGkWW.........",
    "........WkGGGGGGGGGGGkW.........",
    "........WkGGGGGGGGGGGkW.........",
    "........WkGGGGGGGGGGGkW.........",
    "........WkGGGGGGGGGGGkW.........",
    "........WWkkkkkkkkkkkWW.........",
    ".........WWWWWWWWWWWWW..........",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

// An open calendar with its days, the page's corner turned up.
constexpr const char* kCalendarRows[] = {
    "................................",
    "......WWWWWW.WWWWWW.WWWWWW......",
    "......WkkkkW.WkkkkW.WkkkkW......",
    "......WkkkkW.WkkkkW.WkkkkW......",
    ".WWWWWWksskWWWksskWWWksskWWWWWW.",
    ".WkkkkkksskkkkksskkkkksskkkkkkW.",
    ".WkkkkkksskkkkksskkkkksskkkkkkW.",
    ".WkkRRRRkkRRRRRkkRRRRRkkRRRRkkW.",
    ".WkkRRRRkkRRRRRkkRRRRRkkRRRRkkW.",
    ".WkkRRRRkkRRRRRkkRRRRRkkRRRRkkW.",
    ".WkkRRRRRRRRRRRRRRRRRRRRRRRRkkW.",
    ".WkkRRRRRRRRRRRRRRRRRRRRRRRRkkW.",
    ".WkkkkkkkkkkkkkkkkkkkkkkkkkkkkW.",
    ".WkkWWWWWWWWWWWWWWWWWWWWWWWWkkW.",
    ".WkkWWBBWWbbWWbbWWbbWWbbWWRRkkW.",
    ".WkkWWBBWWbbWWbbWWbbWWbbWWRRkkW.",
    ".WkkWWWWWWWWWWWWWWWWWWWWWWWWkkW.",
    ".WkkWWbbWWbbWWbbWWbbWWbbWWRRkkW.",
    ".WkkWWbbWWbbWWbbWWbbWWbbWWRRkkW.",
    ".WkkWWWWWWWWWWWWWWWWWWWWWWWWkkW.",
    ".WkkWWbbWWbbWWbbWWbbWWbbWWRRkkW.",
    ".WkkWWbbWWbbWWbbWWbbWWbkkkkkkkW.",
    ".WkkWWWWWWWWWWWWWWWWWWssssskkkW.",
    ".WkkWWbbWWbbWWbbWWbbWksssskkkkW.",
    ".WkkWWbbWWbbWWbbWWbbWkssskkkkWW.",
    ".WkkWWWWWWWWWWWWWWWWWksskkkkWW..",
    ".WkkWWWWWWWWWWWWWWWWWkskkkkWW...",
    ".WkkWWWWWWWWWWWWWWWWWkkkkkWW....",
    ".WkkkkkkkkkkkkkkkkkkkkkkkWW.....",
    ".WkkkkkkkkkkkkkkkkkkkkkkWW......",
    ".WWWWWWWWWWWWWWWWWWWWWWWW.......",
    "................................",
};

// A light bulb.
constexpr const char* kBulbRows[] = {
    "................................",
    "...........WWWWWWWWWW...........",
    ".........WWWkkkkkkkkWWW.........",
    "........WWkkkyyYyyykkkWW........",
    ".......WWkkyYYYYYYYyykkWW.......",
    ".......WkkyYYYYYYYYYyykkW.......",
    "......WWkyYYWWYYYYYYYyykWW......",
    "......WkkYYWWWWYYYYYYYykkW......",
    "......WkyYYWWWWYYYYYYYyykW......",
    "......WkyYYYWWYYYYYYYYyykW......",
    "......WkYYYYYYYYYYYYYYYykW......",
    "......WkyYYYYYYYYYYYYYyykW......",
    "......WkyYYYYYYYYYYYYYyykW......",
    "......WkyYYYYYYYYYYYYYyykW......",
    "......WkkyYYYYYYYYYYYyykkW......",
    "......WWkyyYYYYYYYYYyyykWW......",
    ".......WkkyyYYYYYYYyyykkW.......",
    ".......WWkkyyyyYyyyyykkWW.......",
    "........WWkkyYYYYYYykkWW........",
    ".........WWkyYYYYYYykWW.........",
    "..........WkyYYYYYYykW..........",
    "..........WksssssssskW..........",
    "..........WkddddddddkW..........",
    "..........WksssssssskW..........",
    "..........WkddddddddkW..........",
    "..........WksssssssskW..........",
    "..........WkddddddddkW..........",
    "..........WkkkkkkkkkkW..........",
    "..........WWWkkkkkkWWW..........",
    "............WkkkkkkW............",
    "............WWWWWWWW............",
    "................................",
};

// clang-format on

} // namespace

// The hot spot, column 16 of row 15, lands in the green head of the front figure. Each figure has
// a bright fill of its own, B on the left, M on the right and G in front, with k around the fill
// and W outside that. In rows 13 to 15 the single k at column 11 is the edge of both the blue body
// and the green head, so moving it changes two figures at once.
const desk::PixelArt kPeoplePointer{kPeopleRows, kColours, kHotSpot};
// The day marks are two columns wide and repeat every four columns and three rows: they start at
// columns 6, 10, 14, 18, 22 and 26 and at rows 14, 17, 20 and 23. The first is bright B, the last
// column is R and the others are b. The turned corner covers marks at the lower right, and from
// row 24 to row 30 the white rim steps in by one column a row, from column 30 to column 24. The
// hot spot falls on white paper between two marks.
const desk::PixelArt kCalendarPointer{kCalendarRows, kColours, kHotSpot};
// W has two uses here: the outer rim, and the glint inside the glass in rows 6 to 9, so
// recolouring the rim through the palette would recolour the glint as well. The glass is Y shaded
// with y towards its edge, and the base alternates s and d from row 21 to row 26. The hot spot
// lies in the yellow of the glass, not at the tip of the base.
const desk::PixelArt kSearchPointer{kBulbRows, kColours, kHotSpot};

} // namespace pm::art
