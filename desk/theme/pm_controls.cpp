// The PM look of the controls: push buttons in a dark outline with rounded corners and a
// one-pixel bevel, fields and lists in a thin sunken edge with a margin of their own colour
// inside it, and disabled text plainly grey, in the colours of the palette handed in.

#include "desk/theme/pm_look.h"
#include "desk/theme/pm_theme.h"

namespace desk {

namespace {

Rect inside(const Rect& r)
{
    return {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
}

} // namespace

Rect PmControlStyle::paintButton(Painter& painter, const Rect& r, const Palette& palette,
                                 bool pressed) const
{
    painter.fillRect(r, palette.face);
    if (r.width() < 4 || r.height() < 4)
        return inside(r);
    outlineRect(painter, r, palette.darkShadow);
    // The corners are cut, which rounds the outline.
    for (Point corner : {Point{r.left, r.top}, Point{r.right - 1, r.top},
                         Point{r.left, r.bottom - 1}, Point{r.right - 1, r.bottom - 1}})
        painter.fillRect(Rect::fromSize(corner.x, corner.y, 1, 1), palette.face);
    Rect bevel{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    if (pressed)
        pmlook::sunken(painter, bevel, palette);
    else
        pmlook::raised(painter, bevel, palette);
    return inside(r);
}

Rect PmControlStyle::paintSunkenBox(Painter& painter, const Rect& r, const Palette& palette) const
{
    pmlook::sunken(painter, r, palette);
    return inside(r);
}

void PmControlStyle::paintGreyedLabel(Painter& painter, Point at, std::u32string_view text,
                                      int underline, const Font& font, const Palette& palette) const
{
    underlinedText(painter, at, text, underline, font, palette.greyText);
}

const ControlStyle& pmControlStyle()
{
    static const PmControlStyle style;
    return style;
}

} // namespace desk
