#pragma once
// The colours of PM's default palette by their CLR_ indices.

#include "desk/pmapi/os2.h"
#include "desk/raster/bitmap.h"

namespace desk::pmapi {

// From CLR_WHITE (-2) to CLR_PALEGRAY (15); the background is white, the neutral colour
// black.
inline constexpr Pixel kPalette[] = {
    rgb(255, 255, 255), // CLR_WHITE
    rgb(0, 0, 0),       // CLR_BLACK
    rgb(255, 255, 255), // CLR_BACKGROUND
    rgb(0, 0, 255),     // CLR_BLUE
    rgb(255, 0, 0),     // CLR_RED
    rgb(255, 0, 255),   // CLR_PINK
    rgb(0, 255, 0),     // CLR_GREEN
    rgb(0, 255, 255),   // CLR_CYAN
    rgb(255, 255, 0),   // CLR_YELLOW
    rgb(0, 0, 0),       // CLR_NEUTRAL
    rgb(128, 128, 128), // CLR_DARKGRAY
    rgb(0, 0, 128),     // CLR_DARKBLUE
    rgb(128, 0, 0),     // CLR_DARKRED
    rgb(128, 0, 128),   // CLR_DARKPINK
    rgb(0, 128, 0),     // CLR_DARKGREEN
    rgb(0, 128, 128),   // CLR_DARKCYAN
    rgb(128, 128, 0),   // CLR_BROWN
    rgb(204, 204, 204), // CLR_PALEGRAY
};

// The colour of an index; CLR_DEFAULT and anything unknown are the neutral colour.
constexpr Pixel pmColour(LONG index)
{
    if (index < CLR_WHITE || index > CLR_PALEGRAY)
        return kPalette[CLR_NEUTRAL - CLR_WHITE];
    return kPalette[index - CLR_WHITE];
}

} // namespace desk::pmapi
