#pragma once
// The sixteen colours of the PM pictures, keyed as PM names them: lower case is the dark shade,
// upper case the bright one (r/R red, g/G green, y/Y brown and yellow, b/B blue, m/M pink,
// c/C cyan); k black, d dark grey, s pale grey, W white.

#include <array>

#include "desk/raster/pixel_art.h"

namespace pm::art {

inline constexpr std::array<desk::PaletteEntry, 16> kColours{{
    {'k', desk::rgb(0, 0, 0)},       // CLR_BLACK
    {'r', desk::rgb(128, 0, 0)},     // CLR_DARKRED
    {'g', desk::rgb(0, 128, 0)},     // CLR_DARKGREEN
    {'y', desk::rgb(128, 128, 0)},   // CLR_BROWN
    {'b', desk::rgb(0, 0, 128)},     // CLR_DARKBLUE
    {'m', desk::rgb(128, 0, 128)},   // CLR_DARKPINK
    {'c', desk::rgb(0, 128, 128)},   // CLR_DARKCYAN
    {'s', desk::rgb(204, 204, 204)}, // CLR_PALEGRAY
    {'d', desk::rgb(128, 128, 128)}, // CLR_DARKGRAY
    {'R', desk::rgb(255, 0, 0)},     // CLR_RED
    {'G', desk::rgb(0, 255, 0)},     // CLR_GREEN
    {'Y', desk::rgb(255, 255, 0)},   // CLR_YELLOW
    {'B', desk::rgb(0, 0, 255)},     // CLR_BLUE
    {'M', desk::rgb(255, 0, 255)},   // CLR_PINK
    {'C', desk::rgb(0, 255, 255)},   // CLR_CYAN
    {'W', desk::rgb(255, 255, 255)}, // CLR_WHITE
}};

} // namespace pm::art
