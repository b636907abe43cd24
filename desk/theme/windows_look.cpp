/*
 * Builds the 3-D look from one-pixel strips: edge paints two nested rings, and the other functions
 * choose its colours or lay outlines and text. Later strokes cover earlier ones, so the order of
 * calls is part of the result.
 */
#include "desk/theme/windows_look.h"

namespace desk::look {

namespace {

void edge(Painter& p, const Rect& r, Pixel outerLight, Pixel innerLight, Pixel innerDark,
          Pixel outerDark)
{
    // Two rings on both sides take four pixels: with left 0 and right 4, columns 0 and 3 are the
    // outer ring, 1 and 2 the inner.
    if (r.width() < 4 || r.height() < 4)
        return;
    // Outer ring, then inner ring: top and left first, then bottom and right over them.
    p.fillRect({r.left, r.top, r.right, r.top + 1}, outerLight);
    p.fillRect({r.left, r.top, r.left + 1, r.bottom}, outerLight);
    p.fillRect({r.left, r.bottom - 1, r.right, r.bottom}, outerDark);
    p.fillRect({r.right - 1, r.top, r.right, r.bottom}, outerDark);
    p.fillRect({r.left + 1, r.top + 1, r.right - 1, r.top + 2}, innerLight);
    p.fillRect({r.left + 1, r.top + 1, r.left + 2, r.bottom - 1}, innerLight);
    p.fillRect({r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1}, innerDark);
    p.fillRect({r.right - 2, r.top + 1, r.right - 1, r.bottom - 1}, innerDark);
}

} // namespace

void raisedEdge(Painter& p, const Rect& r)
{
    edge(p, r, kFace, kHighlight, kShadow, kDarkShadow);
}

void sunkenEdge(Painter& p, const Rect& r)
{
    edge(p, r, kShadow, kDarkShadow, kFace, kHighlight);
}

void buttonFace(Painter& p, const Rect& r, bool pressed)
{
    p.fillRect(r, kFace);
    if (!pressed) {
        edge(p, r, kHighlight, kFace, kShadow, kDarkShadow);
        return;
    }
    // Pressed, the face has no light side: a black outline with a grey one inside it.
    outlineRect(p, r, kDarkShadow);
    outlineRect(p, {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, kShadow);
}

void grayedLabel(Painter& p, Point at, std::u32string_view text, int underline, const Font& font)
{
    // The white copy goes first, so the grey text covers it where they overlap.
    underlinedText(p, {at.x + 1, at.y + 1}, text, underline, font, kHighlight);
    underlinedText(p, at, text, underline, font, kShadow);
}

} // namespace desk::look
