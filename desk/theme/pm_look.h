#pragma once
// The PM look's colours and edges: pale grey faces, white and dark grey bevels one pixel wide,
// a dark blue title bar when active, the chosen menu item white on dark grey.

#include <string_view>

#include "desk/raster/marks.h"

namespace desk::pmlook {

constexpr Pixel kFace = rgb(204, 204, 204);
constexpr Pixel kShadow = rgb(128, 128, 128);
constexpr Pixel kHighlight = rgb(255, 255, 255);
constexpr Pixel kDark = rgb(0, 0, 0);
constexpr Pixel kText = rgb(0, 0, 0);
constexpr Pixel kGrayedText = rgb(128, 128, 128);
constexpr Pixel kActiveTitle = rgb(0, 0, 128);
constexpr Pixel kActiveTitleText = rgb(255, 255, 255);
constexpr Pixel kInactiveTitle = rgb(204, 204, 204);
constexpr Pixel kInactiveTitleText = rgb(128, 128, 128);
constexpr Pixel kSelection = rgb(128, 128, 128);
constexpr Pixel kSelectionText = rgb(255, 255, 255);

// A one-pixel bevel inside `r`: light top and left, dark bottom and right (raised), or the
// other way round (sunken).
void raised(Painter& painter, const Rect& r);
void sunken(Painter& painter, const Rect& r);

// Text in the system font with its top left at `at`, the letter at `underline` (or none: -1)
// underlined.
void label(Painter& painter, Point at, std::u32string_view text, int underline, Pixel colour);

// An image drawn into `into`, sampled down (or up) to its size.
void drawImageInto(Painter& painter, const Image& image, const Rect& into);

} // namespace desk::pmlook
