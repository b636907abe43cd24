#pragma once
// The pictures of the PM program with their resource numbers: the application icon and the
// three pointer shapes, 32 x 32 in the sixteen classic colours, as text pixel art
// (desk/raster/pixel_art.h).

#include "desk/raster/geometry.h"
#include "desk/raster/pixel_art.h"

namespace pm::art {

inline constexpr int kApplicationPointerId = 1;
inline constexpr int kPeoplePointerId = 123;
inline constexpr int kCalendarPointerId = 124;
inline constexpr int kSearchPointerId = 125;

// Every pointer's hot spot is (16, 16) as PM counts it, from the bottom-left corner; the desk
// counts rows from the top, so the art carries it as column 16, row 15.
inline constexpr desk::Point kPmHotSpot{16, 16};
inline constexpr desk::Point kHotSpot{kPmHotSpot.x, 31 - kPmHotSpot.y};

extern const desk::PixelArt kApplicationPointer; // the frame's icon, also shown in About
extern const desk::PixelArt kPeoplePointer;      // a group of people
extern const desk::PixelArt kCalendarPointer;    // an open calendar
extern const desk::PixelArt kSearchPointer;      // a light bulb

} // namespace pm::art
