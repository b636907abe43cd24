#include "desk/theme/windows_look.h"

namespace desk::look {

namespace {

void edge(Painter& p, const Rect& r, Pixel outerLight, Pixel innerLight, Pixel innerDark,
          Pixel outerDark)
{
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
    frameRect(p, r, kDarkShadow);
    frameRect(p, {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, kShadow);
}

void frameRect(Painter& p, const Rect& r, Pixel colour)
{
    if (r.empty())
        return;
    p.fillRect({r.left, r.top, r.right, r.top + 1}, colour);
    p.fillRect({r.left, r.bottom - 1, r.right, r.bottom}, colour);
    p.fillRect({r.left, r.top, r.left + 1, r.bottom}, colour);
    p.fillRect({r.right - 1, r.top, r.right, r.bottom}, colour);
}

void label(Painter& p, Point at, std::u32string_view text, int underline, const Font& font,
           Pixel colour)
{
    p.text(at, text, font, colour, nullptr);
    if (underline < 0 || std::size_t(underline) >= text.size())
        return;
    int x = at.x + font.textWidth(text.substr(0, std::size_t(underline)));
    int width = font.glyph(text[std::size_t(underline)]).advance;
    int y = at.y + font.ascent + 1;
    p.fillRect({x, y, x + std::max(1, width - 1), y + 1}, colour);
}

void grayedLabel(Painter& p, Point at, std::u32string_view text, int underline, const Font& font)
{
    label(p, {at.x + 1, at.y + 1}, text, underline, font, kHighlight);
    label(p, at, text, underline, font, kShadow);
}

} // namespace desk::look
