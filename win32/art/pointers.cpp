// Pointers 101, 102 and 114. Each picture has a black outline inside a white one, so that it
// stands out over the black chart as well as over a light dialog.

#include "win32/art/art.h"
#include "win32/art/palette.h"

namespace win32::art {
namespace {

// clang-format off

// An open desk calendar at its pages 1 and 2.
constexpr const char* kCalendarRows[] = {
    "................................",
    "................................",
    "................................",
    "....WWWWWWWWWW....WWWWWWWWWW....",
    "....WkkkWWkkkW....WkkkWWkkkW....",
    "....WkskWWkskW....WkskWWkskW....",
    ".WWWWkkkWWkkkWWWWWWkkkWWkkkWWWW.",
    ".WkkkkkkkkkkkkkkkkkkkkkkkkkkkkW.",
    ".WkRRRkRRRRkRRRddRRRkRRRRkRRRkW.",
    ".WkRRRkRRRRkRRRddRRRkRRRRkRRRkW.",
    ".WkRRRRRRRRRRRRddRRRRRRRRRRRRkW.",
    ".WkRRRRRRRRRRRRddRRRRRRRRRRRRkW.",
    ".WkwwwwwwwwwwwwddwwwwwwwwwwwwkW.",
    ".WkwwwwwwwwwwwwddwwwwwwwwwwwwkW.",
    ".WkwwwwwkkwwwwwddwwwwkkkwwwwwkW.",
    ".WkwwwwkkkwwwwwddwwwkkwkkwwwwkW.",
    ".WkwwwkkkkwwwwwddwwwwwwkkwwwwkW.",
    ".WkwwwwwkkwwwwwddwwwwwwkkwwwwkW.",
    ".WkwwwwwkkwwwwwddwwwwwkkwwwwwkW.",
    ".WkwwwwwkkwwwwwddwwwwkkwwwwwwkW.",
    ".WkwwwwwkkwwwwwddwwwkkwwwwwwwkW.",
    ".WkwwwwwkkwwwwwddwwwkkwwwwwwwkW.",
    ".WkwwwkkkkkwwwwddwwwkkkkkwwwwkW.",
    ".WkwwwwwwwwwwwwddwwwwwwwwwwwwkW.",
    ".WkwwwwwwwwwwwwddwwwwwwwwwwwwkW.",
    ".WkwwwwwwwwwwwwddwwwwwwwwwwwwkW.",
    ".WksssssssssssssssssssssssssskW.",
    ".WkkddddddddddddddddddddddddkkW.",
    ".WWkkkkkkkkkkkkkkkkkkkkkkkkkkWW.",
    "..WWWWWWWWWWWWWWWWWWWWWWWWWWWW..",
    "................................",
    "................................",
};

// Three standing figures, blue, green and magenta, the green one in front.
constexpr const char* kPeopleRows[] = {
    "....WWWWW.............WWWWW.....",
    "...WWkkkWW...........WWkkkWW....",
    "..WWkBBBkWW.........WWkMMMkWW...",
    "..WkBBBBBkW.........WkMMMMMkW...",
    "..WkBBBBBkW..WWWWW..WkMMMMMkW...",
    "..WkBBBBBkW.WWkkkWW.WkMMMMMkW...",
    "..WWkBBBkWWWWkGGGkWWWWkMMMkWW...",
    "..WWkkkkkWWWkGGGGGkWWWkkkkkWW...",
    ".WWkBBBBBkWWkGGGGGkWWkMMMMMkWW..",
    "WWkBBBBBBBkWkGGGGGkWkMMMMMMMkWW.",
    "WkBBbBBBbBBkWkGGGkWkMMmMMMmMMkW.",
    "WkBBbBBBbBBkWkkkkkWkMMmMMMmMMkW.",
    "WkBBbBBBbBBkkGGGGGkkMMmMMMmMMkW.",
    "WkBBbBBBbBBkGGGGGGGkMMmMMMmMMkW.",
    "WkBBbBBBbBkGGgGGGgGGkMmMMMmMMkW.",
    "WkBBbBBBbBkGGgGGGgGGkMmMMMmMMkW.",
    "WWkkBBBBBkkGGgGGGgGGkkMMMMMkkWW.",
    ".WWkBBbBBkkGGgGGGgGGkkMMmMMkWW..",
    "..WkBBbBBkkGGgGGGgGGkkMMmMMkW...",
    "..WkBBbBBkkGGgGGGgGGkkMMmMMkW...",
    "..WkBBbBBkWkkGGGGGkkWkMMmMMkW...",
    "..WkBBbBBkWWkGGgGGkWWkMMmMMkW...",
    "..WkBBbBBkWWkGGgGGkWWkMMmMMkW...",
    "..WkBBkBBkWWkGGgGGkWWkMMkMMkW...",
    "..WWkkWkkWWWkGGgGGkWWWkkWkkWW...",
    "...WWWWWWW.WkGGgGGkW.WWWWWWW....",
    "...........WkGGgGGkW............",
    "...........WkGGkGGkW............",
    "...........WWkkWkkWW............",
    "............WWWWWWW.............",
    "................................",
    "................................",
};

// A lit light bulb; the hot spot lies in the middle of its glass.
constexpr const char* kBulbRows[] = {
    "................k...............",
    "........kk.....kYk.....kk.......",
    ".......kYYk....kYk....kYYk......",
    "......kYYk..WWWWWWWWW..kYYk.....",
    ".....kYYk.WWWkkkkkkkWWW.kYYk....",
    "......kk..WkkkOOOOOkkkW..kk.....",
    ".........WWkOOYYYYYOOkWW........",
    ".........WkkOYPPYYYYOkkW........",
    ".........WkOYPPPPYYYYOkW........",
    "...kkk...WkOYPPPPYYYYOkW...kkk..",
    "..kYYYk..WkOYYPPYYYYYOkW..kYYYk.",
    "...kkk...WkOYYYYYYYYYOkW...kkk..",
    ".........WkOYYYOOOYYYOkW........",
    ".........WkkOYYOYOYYOkkW........",
    ".........WWkOOYOYOYOOkWW........",
    ".......kk.WkkOYOYOYOkkW.kk......",
    "......kYYkWWkOYOYOYOkWWkYYk.....",
    ".....kYYk..WkOYYYYYOkW..kYYk....",
    "....kYYk...WkssssssskW...kYYk...",
    ".....kk....WkdddddddkW....kk....",
    "...........WkssssssskW..........",
    "...........WkdddddddkW..........",
    "...........WkssssssskW..........",
    "...........WkdddddddkW..........",
    "...........WkkkkkkkkkW..........",
    "...........WWWkkkkkWWW..........",
    ".............WWWWWWW............",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

// clang-format on

} // namespace

// The art points at the rows, which works because they are static data that lasts as long as the
// program. The point counts from 0 at the top left: row 15, column 15 is a 'd', the left column of
// the grey fold between the two pages, so moving the drawing within its transparent margin means
// moving the point too. The paper's 'w' is found only in kRichColours. toolbar.cpp has a smaller
// picture under the same row name, kept apart because both are local to their files.
const desk::PixelArt kCalendarPointer{kCalendarRows, kRichColours, {15, 15}};
// The hot spot falls on the front figure: in row 15 its green body runs from column 11 to 19, so
// column 15 is its middle. Redrawing the figures with another one in front would leave the point
// on the wrong body unless it moves as well. The lower-case 'b', 'g' and 'm' draw the darker lines
// between arms, body and legs, and every key used here is also one of the classic sixteen.
const desk::PixelArt kPeoplePointer{kPeopleRows, kRichColours, {15, 15}};
// Here the two numbers differ, so their order matters: column first, then row. In row 10 the
// glass, white edges included, runs from column 9 to 23, which puts column 16 at its centre;
// swapped, the point would land at column 10 of row 16, on the white outline beside the neck. The
// glow 'O' and the bright centre 'P' need kRichColours. The rays around the bulb have a black edge
// but no white one, so over the black chart it is their yellow that shows.
const desk::PixelArt kSearchPointer{kBulbRows, kRichColours, {16, 10}};

} // namespace win32::art
