/*
 * Holds the pointer shapes as rows of characters, one character per pixel, and hands each out as a
 * PixelArt that ties the rows to the shared palette and a reference cell. Everything is a
 * compile-time constant, so the references the accessors return stay valid for the whole run and
 * need no set-up first.
 */
#include "desk/pointer_images.h"

namespace desk {

namespace {

// X is black and o is white; the dots in the drawings have no entry here.
constexpr PaletteEntry kPalette[] = {{'X', rgb(0, 0, 0)}, {'o', rgb(255, 255, 255)}};

constexpr const char* kArrow[] = {
    "X...........", "XX..........", "XoX.........", "XooX........", "XoooX.......",
    "XooooX......", "XoooooX.....", "XooooooX....", "XoooooooX...", "XooooooooX..",
    "XoooooooooX.", "XooooooXXXXX", "XoooXooX....", "XooX.XooX...", "XoX..XooX...",
    "XX....XooX..", "X.....XooX..", ".......XooX.", ".......XooX.", "........XX..",
};

constexpr const char* kWestEast[] = {
    "....X...........X....", "...XX...........XX...", "..XoX...........XoX..",
    ".XooXXXXXXXXXXXXXooX.", "XoooooooooooooooooooX", ".XooXXXXXXXXXXXXXooX.",
    "..XoX...........XoX..", "...XX...........XX...", "....X...........X....",
};

constexpr const char* kNorthSouth[] = {
    "....X....", "...XoX...", "..XoooX..", ".XoooooX.", "XXXXoXXXX", "...XoX...", "...XoX...",
    "...XoX...", "...XoX...", "...XoX...", "...XoX...", "...XoX...", "...XoX...", "...XoX...",
    "...XoX...", "...XoX...", "XXXXoXXXX", ".XoooooX.", "..XoooX..", "...XoX...", "....X....",
};

constexpr const char* kNorthWestSouthEast[] = {
    "XXXXXXX........", "XoooooX........", "XooooX.........", "XoooX..........", "XooXoX.........",
    "XoX.XoX........", "XX...XoX.......", "X.....XoX.....X", ".......XoX...XX", "........XoX.XoX",
    ".........XoXooX", "..........XoooX", ".........XooooX", "........XoooooX", "........XXXXXXX",
};

// The previous drawing with each row reversed, so a change to one belongs in the other.
constexpr const char* kNorthEastSouthWest[] = {
    "........XXXXXXX", "........XoooooX", ".........XooooX", "..........XoooX", ".........XoXooX",
    "........XoX.XoX", ".......XoX...XX", "X.....XoX.....X", "XX...XoX.......", "XoX.XoX........",
    "XooXoX.........", "XoooX..........", "XooooX.........", "XoooooX........", "XXXXXXX........",
};

constexpr PixelArt kArrowArt{kArrow, kPalette, {0, 0}};
// The pair is the middle cell of the 21 by 9 drawing: column 10 of 0 to 20, row 4 of 0 to 8.
// Resizing a drawing means moving its pair too.
constexpr PixelArt kWestEastArt{kWestEast, kPalette, {10, 4}};
constexpr PixelArt kNorthSouthArt{kNorthSouth, kPalette, {4, 10}};
constexpr PixelArt kNorthWestSouthEastArt{kNorthWestSouthEast, kPalette, {7, 7}};
constexpr PixelArt kNorthEastSouthWestArt{kNorthEastSouthWest, kPalette, {7, 7}};

} // namespace

const PixelArt& arrowPointerArt()
{
    return kArrowArt;
}
const PixelArt& sizeWestEastArt()
{
    return kWestEastArt;
}
const PixelArt& sizeNorthSouthArt()
{
    return kNorthSouthArt;
}
const PixelArt& sizeNorthWestSouthEastArt()
{
    return kNorthWestSouthEastArt;
}
const PixelArt& sizeNorthEastSouthWestArt()
{
    return kNorthEastSouthWestArt;
}

} // namespace desk
