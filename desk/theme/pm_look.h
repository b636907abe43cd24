#pragma once
// The PM look's colours and edges: pale grey faces, white and dark grey bevels one pixel wide,
// a dark blue title bar when active, the chosen menu item white on dark grey. The PM dialect
// hands the palette to the engine, and the widgets draw in it.

#include <string_view>

#include "desk/palette.h"
#include "desk/raster/marks.h"

namespace desk::pmlook {

inline constexpr Palette kPalette{
    .face = rgb(204, 204, 204),
    .highlight = rgb(255, 255, 255),
    .shadow = rgb(128, 128, 128),
    .darkShadow = rgb(0, 0, 0),
    .text = rgb(0, 0, 0),
    .window = rgb(255, 255, 255),
    .greyText = rgb(128, 128, 128),
    .selection = rgb(128, 128, 128),
    .selectionText = rgb(255, 255, 255),
    .activeTitle = rgb(0, 0, 128),
    .activeTitleText = rgb(255, 255, 255),
    .inactiveTitle = rgb(204, 204, 204),
    .inactiveTitleText = rgb(128, 128, 128),
};

// A one-pixel bevel inside `r`: light top and left, dark bottom and right (raised), or the
// other way round (sunken).
void raised(Painter& painter, const Rect& r, const Palette& palette);
void sunken(Painter& painter, const Rect& r, const Palette& palette);

// Text in the system font with its top left at `at`, the letter at `underline` (or none: -1)
// underlined.
void label(Painter& painter, Point at, std::u32string_view text, int underline, Pixel colour);

// An image drawn into `into`, sampled down (or up) to its size.
void drawImageInto(Painter& painter, const Image& image, const Rect& into);

} // namespace desk::pmlook
