/*
 * Small shapes put together from Painter's fillRect and text, so its origin and clip apply to all
 * of them.
 */
#include "desk/raster/marks.h"

#include <algorithm>

namespace desk {

void outlineRect(Painter& p, const Rect& r, Pixel colour)
{
    // A rectangle with left and right both 5 would otherwise still fill columns 4 and 5.
    if (r.empty())
        return;
    p.fillRect({r.left, r.top, r.right, r.top + 1}, colour);
    p.fillRect({r.left, r.bottom - 1, r.right, r.bottom}, colour);
    p.fillRect({r.left, r.top, r.left + 1, r.bottom}, colour);
    p.fillRect({r.right - 1, r.top, r.right, r.bottom}, colour);
}

void fillAround(Painter& p, const Rect& outer, const Rect& inner, Pixel colour)
{
    // The side bands keep to the rows of `inner`, so no pixel is filled twice.
    p.fillRect({outer.left, outer.top, outer.right, inner.top}, colour);
    p.fillRect({outer.left, inner.bottom, outer.right, outer.bottom}, colour);
    p.fillRect({outer.left, inner.top, inner.left, inner.bottom}, colour);
    p.fillRect({inner.right, inner.top, outer.right, inner.bottom}, colour);
}

void underlinedText(Painter& p, Point at, std::u32string_view text, int underline, const Font& font,
                    Pixel colour)
{
    p.text(at, text, font, colour, nullptr);
    if (underline < 0 || std::size_t(underline) >= text.size())
        return;
    int x = at.x + font.textWidth(text.substr(0, std::size_t(underline)));
    int width = font.glyph(text[std::size_t(underline)]).advance;
    int y = at.y + font.ascent + 1;
    // One pixel less than the advance, 5 for an advance of 6, but at least one.
    p.fillRect({x, y, x + std::max(1, width - 1), y + 1}, colour);
}

void stampMark(Painter& p, Point at, std::span<const char* const> rows, Pixel colour)
{
    // Rows may differ in length; each ends at its own null character.
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; rows[std::size_t(y)][x] != '\0'; ++x)
            if (rows[std::size_t(y)][x] == '#')
                p.fillRect(Rect::fromSize(at.x + x, at.y + y, 1, 1), colour);
}

void subMenuArrow(Painter& p, Point at, Pixel colour)
{
    // Column i covers rows i to 6 - i, which gives heights of 7, 5, 3 and 1.
    for (int i = 0; i < 4; ++i)
        p.fillRect({at.x + i, at.y + i, at.x + i + 1, at.y + 7 - i}, colour);
}

} // namespace desk
