#pragma once
// How a look draws the faces and edges of controls, in the palette it is handed: a push
// button's face, the sunken edge of a field or a list, the label of a disabled control. The
// engine asks the style its facade handed it in the dialect (desk/dialect.h), with the
// dialect's palette.

#include <string_view>

#include "desk/palette.h"
#include "desk/raster/font.h"
#include "desk/raster/painter.h"

namespace desk {

class ControlStyle {
public:
    virtual ~ControlStyle() = default;

    // Each box fills `r` and returns the rectangle left inside: two pixels in from each side,
    // whatever the edge looks like, so that layouts do not change with the look.
    virtual Rect paintButton(Painter& painter, const Rect& r, const Palette& palette,
                             bool pressed) const = 0;
    virtual Rect paintSunkenBox(Painter& painter, const Rect& r, const Palette& palette) const = 0;
    virtual void paintGreyedLabel(Painter& painter, Point at, std::u32string_view text,
                                  int underline, const Font& font,
                                  const Palette& palette) const = 0;
};

} // namespace desk
