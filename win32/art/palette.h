#pragma once
// The keys the pictures are drawn with. Lower case is the dark shade of a colour, upper case
// the bright one: r/R red, g/G green, y/Y yellow, b/B blue, m/M magenta, c/C cyan; k black,
// d dark grey, s silver, W white.

#include <array>
#include <cstddef>

#include "desk/raster/pixel_art.h"

namespace win32::art {

// The sixteen colours of the classic display; the toolbar bitmap keeps to these.
inline constexpr std::array<desk::PaletteEntry, 16> kClassicColours{{
    {'k', desk::rgb(0, 0, 0)},
    {'r', desk::rgb(128, 0, 0)},
    {'g', desk::rgb(0, 128, 0)},
    {'y', desk::rgb(128, 128, 0)},
    {'b', desk::rgb(0, 0, 128)},
    {'m', desk::rgb(128, 0, 128)},
    {'c', desk::rgb(0, 128, 128)},
    {'s', desk::rgb(192, 192, 192)},
    {'d', desk::rgb(128, 128, 128)},
    {'R', desk::rgb(255, 0, 0)},
    {'G', desk::rgb(0, 255, 0)},
    {'Y', desk::rgb(255, 255, 0)},
    {'B', desk::rgb(0, 0, 255)},
    {'M', desk::rgb(255, 0, 255)},
    {'C', desk::rgb(0, 255, 255)},
    {'W', desk::rgb(255, 255, 255)},
}};

// The icon and the pointers are 256-colour images: the classic sixteen and a few shades more.
inline constexpr auto kRichColours = [] {
    constexpr desk::PaletteEntry more[] = {
        {'n', desk::rgb(16, 16, 56)},    // the icon's night-blue disc
        {'L', desk::rgb(64, 128, 255)},  // a blue that shows on the dark disc
        {'O', desk::rgb(255, 160, 0)},   // the glow of the bulb
        {'P', desk::rgb(255, 255, 176)}, // the bulb's bright centre
        {'w', desk::rgb(232, 232, 224)}, // calendar paper
    };
    std::array<desk::PaletteEntry, kClassicColours.size() + std::size(more)> all{};
    for (std::size_t i = 0; i < kClassicColours.size(); ++i)
        all[i] = kClassicColours[i];
    for (std::size_t i = 0; i < std::size(more); ++i)
        all[kClassicColours.size() + i] = more[i];
    return all;
}();

} // namespace win32::art
