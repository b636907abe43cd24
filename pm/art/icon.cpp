// Pointer 1: the application icon, three waves on a calendar page.

#include "pm/art/art.h"
#include "pm/art/palette.h"

namespace pm::art {
namespace {

// clang-format off
constexpr const char* kRows[] = {
    "................................",
    "................................",
    "........kk.....kk.....kk........",
    "........ss.....ss.....ss........",
    "..kkkkkksskkkkksskkkkksskkkkk...",
    "..kRRRRRssRRRRRssRRRRRssRRRRk...",
    "..kRRRRRkkRRRRRkkRRRRRkkRRRRkd..",
    "..kRRRRRkkRRRRRkkRRRRRkkRRRRkd..",
    "..kRRRRRRRRRRRRRRRRRRRRRRRRRkd..",
    "..kRRRRRRRRRRRRRRRRRRRRRRRRRkd..",
    "..krrrrrrrrrrrrrrrrrrrrrrrrrkd..",
    "..kWWWWWWWWWWWWWWWWWWWWWWWWWkd..",
    "..kGGWWWWWWWWGGGGWWWWWWWWGGGkd..",
    "..kGGGWWWWWWGGGGGGWWWWWWGGGGkd..",
    "..kWGGGWWWWGGGWWGGGWWWWGGGWWkd..",
    "..kWWGGGWWGGGWWWWGGGWWGGGWWWkd..",
    "..kWMMGGGGGGWWWWMMGGGGGGWWWWkd..",
    "..kMMMMMGGGWWWMMMMMMGGGWWWMMkd..",
    "..kMWWMMWWWWWWMMWWMMWWWWWWMMkd..",
    "..kWWWWMMWWWWMMWWWWMMWWWWMMWkd..",
    "..kWWWWWMMWWMMWWWWWWMMWWMMWWkd..",
    "..kWWBBBBMMMMMWWWBBBBMMMMMWWkd..",
    "..kWBBBBBBMMWWWWBBBBBBMMWWWWkd..",
    "..kBBBWWBBBWWWWBBBWWBBBWWWWBkd..",
    "..kBBWWWWBBBWWBBBWWWWBBBWWBBkd..",
    "..kBWWWWWWBBBBBBWWWWWWBBBBBBkd..",
    "..kWWWWWWWWBBBBWWWWWWWWBBBBWkd..",
    "..kWWWWWWWWWWWWWWWWWWWWWWWWWkd..",
    "..kWWWWWWWWWWWWWWWWWWWWWWWWWkd..",
    "..kkkkkkkkkkkkkkkkkkkkkkkkkkkd..",
    "....dddddddddddddddddddddddddd..",
    "................................",
};
// clang-format on

} // namespace

// The rows run from the top down, which is why kHotSpot turns PM's count round; the 31 in that sum
// holds only for a picture of 32 rows, so an edit has to keep 32 strings of 32 letters. Row 15,
// column 16 falls on a white pixel of the page, between two green strokes. The extern declaration
// in art.h gives this const object external linkage; without that include the name would stay
// private to the file.
const desk::PixelArt kApplicationPointer{kRows, kColours, kHotSpot};

} // namespace pm::art
