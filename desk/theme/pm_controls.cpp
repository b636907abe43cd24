// The PM look of the controls: the pale grey of its frames, push buttons in a black outline
// with rounded corners and a one-pixel bevel, fields and lists in a thin sunken edge with a
// margin of their own colour inside it, the chosen item white on dark grey, and disabled text
// plainly grey.

#include "desk/theme/pm_look.h"
#include "desk/theme/pm_theme.h"

namespace desk {

namespace {

using namespace pmlook;

Rect inside(const Rect& r)
{
    return {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
}

} // namespace

const ControlColours& PmTheme::controlColours() const
{
    static constexpr ControlColours kColours{
        kFace,       kHighlight, kShadow,        kDark, kText, rgb(255, 255, 255),
        kGrayedText, kSelection, kSelectionText,
    };
    return kColours;
}

Rect PmTheme::buttonFace(Painter& painter, const Rect& r, bool pressed) const
{
    painter.fillRect(r, kFace);
    if (r.width() < 4 || r.height() < 4)
        return inside(r);
    outlineRect(painter, r, kDark);
    // The corners are cut, which rounds the outline.
    for (Point corner : {Point{r.left, r.top}, Point{r.right - 1, r.top},
                         Point{r.left, r.bottom - 1}, Point{r.right - 1, r.bottom - 1}})
        painter.fillRect(Rect::fromSize(corner.x, corner.y, 1, 1), kFace);
    Rect bevel{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    if (pressed)
        sunken(painter, bevel);
    else
        raised(painter, bevel);
    return inside(r);
}

Rect PmTheme::sunkenBox(Painter& painter, const Rect& r) const
{
    sunken(painter, r);
    return inside(r);
}

void PmTheme::greyedLabel(Painter& painter, Point at, std::u32string_view text, int underline,
                          const Font& font) const
{
    underlinedText(painter, at, text, underline, font, kGrayedText);
}

} // namespace desk
