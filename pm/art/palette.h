#pragma once
// The sixteen colours of the PM pictures, keyed as PM names them: lower case is the dark shade,
// upper case the bright one (r/R red, g/G green, y/Y brown and yellow, b/B blue, m/M pink,
// c/C cyan); k black, d dark grey, s pale grey, W white.

#include <array>

#include "desk/raster/pixel_art.h"

namespace pm::art {

using desk::rgb;

inline constexpr std::array<desk::PaletteEntry, 16> kColours{{
    {'k', rgb(0, 0, 0)},       // CLR_BLACK
    {'r', rgb(128, 0, 0)},     // CLR_DARKRED
    {'g', rgb(0, 128, 0)},     // CLR_DARKGREEN
    {'y', rgb(128, 128, 0)},   // CLR_BROWN
    {'b', rgb(0, 0, 128)},     // CLR_DARKBLUE
    {'m', rgb(128, 0, 128)},   // CLR_DARKPINK
    {'c', rgb(0, 128, 128)},   // CLR_DARKCYAN
    {'s', rgb(204, 204, 204)}, // CLR_PALEGRAY
    {'d', rgb(128, 128, 128)}, // CLR_DARKGRAY
    {'R', rgb(255, 0, 0)},     // CLR_RED
    {'G', rgb(0, 255, 0)},     // CLR_GREEN
    {'Y', rgb(255, 255, 0)},   // CLR_YELLOW
    {'B', rgb(0, 0, 255)},     // CLR_BLUE
    {'M', rgb(255, 0, 255)},   // CLR_PINK
    {'C', rgb(0, 255, 255)},   // CLR_CYAN
    {'W', rgb(255, 255, 255)}, // CLR_WHITE
}};

} // namespace pm::art
