#pragma once
// Two marks every look draws with: a rectangle's outline, and a text with its mnemonic
// underlined.

#include <string_view>

#include "desk/raster/painter.h"

namespace desk {

// A rectangle's outline, one pixel wide, inside `r`.
void outlineRect(Painter& painter, const Rect& r, Pixel colour);

// Text with its top left at `at`, the character at `underline` (-1: none) underlined.
void underlinedText(Painter& painter, Point at, std::u32string_view text, int underline,
                    const Font& font, Pixel colour);

} // namespace desk
