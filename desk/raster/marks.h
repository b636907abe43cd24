#pragma once
// Marks every look draws with: a rectangle's outline, the band between two rectangles, a text
// with its mnemonic underlined, a little picture of one colour, the arrow of an item that opens
// a sub-menu.

#include <span>
#include <string_view>

#include "desk/raster/painter.h"

namespace desk {

// A rectangle's outline, one pixel wide, inside `r`.
void outlineRect(Painter& painter, const Rect& r, Pixel colour);

// All of `outer` that is not `inner`, which lies within it, as four bands.
void fillAround(Painter& painter, const Rect& outer, const Rect& inner, Pixel colour);

// Text with its top left at `at`, the character at `underline` (-1: none) underlined.
void underlinedText(Painter& painter, Point at, std::u32string_view text, int underline,
                    const Font& font, Pixel colour);

// A mark of one colour written as rows of text, '#' a pixel, its top left at `at`.
void stampMark(Painter& painter, Point at, std::span<const char* const> rows, Pixel colour);

// The small triangle pointing right, 4 x 7 pixels, that an item opening a sub-menu shows.
void subMenuArrow(Painter& painter, Point at, Pixel colour);

} // namespace desk
