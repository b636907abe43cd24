// The Windows look of the controls: raised and pushed-in faces, the two-pixel sunken edge, and
// disabled text engraved in grey over white, in the colours of the palette handed in.

#include "desk/theme/windows_look.h"
#include "desk/theme/windows_theme.h"

namespace desk {

namespace {

Rect inside(const Rect& r)
{
    return {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
}

} // namespace

Rect WindowsControlStyle::paintButton(Painter& painter, const Rect& r, const Palette& palette,
                                      bool pressed) const
{
    look::buttonFace(painter, r, palette, pressed);
    return inside(r);
}

Rect WindowsControlStyle::paintSunkenBox(Painter& painter, const Rect& r,
                                         const Palette& palette) const
{
    look::sunkenEdge(painter, r, palette);
    return inside(r);
}

void WindowsControlStyle::paintGreyedLabel(Painter& painter, Point at, std::u32string_view text,
                                           int underline, const Font& font,
                                           const Palette& palette) const
{
    look::grayedLabel(painter, at, text, underline, font, palette);
}

const ControlStyle& windowsControlStyle()
{
    static const WindowsControlStyle style;
    return style;
}

} // namespace desk
