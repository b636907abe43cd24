// The Windows look of the controls: the classic grey, the two-pixel edges, and disabled text
// engraved in grey over white.

#include "desk/theme/windows_look.h"
#include "desk/theme/windows_theme.h"

namespace desk {

namespace {

Rect inside(const Rect& r)
{
    return {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
}

} // namespace

const ControlColours& WindowsTheme::controlColours() const
{
    static constexpr ControlColours kColours{
        look::kFace,        look::kHighlight,   look::kShadow,    look::kDarkShadow,    look::kText,
        rgb(255, 255, 255), rgb(128, 128, 128), look::kSelection, look::kSelectionText,
    };
    return kColours;
}

Rect WindowsTheme::buttonFace(Painter& painter, const Rect& r, bool pressed) const
{
    look::buttonFace(painter, r, pressed);
    return inside(r);
}

Rect WindowsTheme::sunkenBox(Painter& painter, const Rect& r) const
{
    look::sunkenEdge(painter, r);
    return inside(r);
}

void WindowsTheme::greyedLabel(Painter& painter, Point at, std::u32string_view text, int underline,
                               const Font& font) const
{
    look::grayedLabel(painter, at, text, underline, font);
}

} // namespace desk
