#pragma once
// What a line is drawn with. Cosmetic pens are one pixel wide whatever their width says;
// geometric pens have a real width, round caps and joins by default, and dashes that scale
// with the width.

#include "desk/raster/bitmap.h"

namespace desk {

enum class LineStyle { Solid, Dash, Dot, DashDot, DashDotDot, Null };
enum class PenKind { Cosmetic, Geometric };
enum class LineCap { Round, Square, Flat };
enum class LineJoin { Round, Bevel, Miter };

struct Pen {
    PenKind kind = PenKind::Cosmetic;
    LineStyle style = LineStyle::Solid;
    int width = 1;
    Pixel colour = 0;
    LineCap cap = LineCap::Round;
    LineJoin join = LineJoin::Round;
};

} // namespace desk
