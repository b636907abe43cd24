/*
 * Draws two-pixel borders, button faces and etched labels by choosing which palette colours go on
 * the lit and the dark sides. Raised edges, sunken edges and the unpressed button share one helper
 * and differ only in the four colours they hand it. The pressed button uses two plain outlines
 * instead. Nothing is kept between calls.
 */
#include "desk/theme/windows_look.h"

namespace desk::look {

namespace {

void edge(Painter& p, const Rect& r, Pixel outerLight, Pixel innerLight, Pixel innerDark,
          Pixel outerDark)
{
    // Two rings take two pixels on each side, so anything under 4 either way gets no edge.
    if (r.width() < 4 || r.height() < 4)
        return;
    // Outer ring, then inner ring: top and left first, then bottom and right over them.
    p.fillRect({r.left, r.top, r.right, r.top + 1}, outerLight);
    p.fillRect({r.left, r.top, r.left + 1, r.bottom}, outerLight);
    // Painted after the light sides, so the dark colour takes the top right and bottom left corner
    // pixels.
    p.fillRect({r.left, r.bottom - 1, r.right, r.bottom}, outerDark);
    p.fillRect({r.right - 1, r.top, r.right, r.bottom}, outerDark);
    p.fillRect({r.left + 1, r.top + 1, r.right - 1, r.top + 2}, innerLight);
    p.fillRect({r.left + 1, r.top + 1, r.left + 2, r.bottom - 1}, innerLight);
    p.fillRect({r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1}, innerDark);
    p.fillRect({r.right - 2, r.top + 1, r.right - 1, r.bottom - 1}, innerDark);
}

} // namespace

void raisedEdge(Painter& p, const Rect& r, const Palette& c)
{
    edge(p, r, c.face, c.highlight, c.shadow, c.darkShadow);
}

void sunkenEdge(Painter& p, const Rect& r, const Palette& c)
{
    edge(p, r, c.shadow, c.darkShadow, c.face, c.highlight);
}

void buttonFace(Painter& p, const Rect& r, const Palette& c, bool pressed)
{
    // The face goes down first because the edges are drawn on top of it.
    p.fillRect(r, c.face);
    if (!pressed) {
        edge(p, r, c.highlight, c.face, c.shadow, c.darkShadow);
        return;
    }
    outlineRect(p, r, c.darkShadow);
    outlineRect(p, {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, c.shadow);
}

void grayedLabel(Painter& p, Point at, std::u32string_view text, int underline, const Font& font,
                 const Palette& c)
{
    // The light copy, one pixel down and right, must come first so that the grey text covers it
    // where they overlap.
    underlinedText(p, {at.x + 1, at.y + 1}, text, underline, font, c.highlight);
    underlinedText(p, at, text, underline, font, c.shadow);
}

} // namespace desk::look
