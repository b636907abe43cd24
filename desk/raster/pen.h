#pragma once
// What a line is drawn with. Cosmetic pens are one pixel wide whatever their width says;
// geometric pens have a real width, round caps and joins by default, and dashes that scale
// with the width.
//
// Cosmetic pens step one pixel at a time along the line (see Painter::line); their styles, in
// pixels on and off, repeating along the path:
//   Dot         1 on, 1 off
//   Dash        18 on, 6 off
//   DashDot     9 on, 6 off, 3 on, 6 off
//   DashDotDot  9 on, 3 off, 3 on, 3 off, 3 on, 3 off
//   ShortDash   6 on, 3 off
//   LongDash    12 on, 4 off
//   DoubleDot   1 on, 1 off, 1 on, 5 off
//
// A geometric pen of width w covers the pixels whose centre lies within w/2 of the path. The
// path runs through pixel centres for odd widths and through the top-left corner of each
// pixel for even widths, so a vertical line covers exactly w columns (x - w/2 up to
// x + (w - 1)/2) and a width-2 dot is a 2 x 2 block. A centre exactly w/2 away (only oblique
// lines have such) counts when it lies to the left of the path, or straight above it.
// Dash patterns are lengths of the path in multiples of w, with a round cap of radius w/2 on
// each end of every dash, so a dash shows w longer and a gap w shorter than its length here:
//   Dot         0 on, 3 off              (dots w across, gaps 2w)
//   Dash        6 on, 4 off              (dashes 7w long, gaps 3w)
//   DashDot     6 on, 4 off, 0 on, 4 off
//   DashDotDot  6 on, 4 off, 0 on, 4 off, 0 on, 4 off
//   ShortDash   3 on, 3 off
//   LongDash    10 on, 4 off
//   DoubleDot   0 on, 2 off, 0 on, 5 off
// Lengths are measured along the path; the ends of a dash are moved to the nearest pixel of
// the segment they fall in, so every dash starts and ends on a pixel.
//
// Caps and joins other than round are drawn round: nothing draws with them yet.

#include "desk/raster/bitmap.h"

namespace desk {

// The first five are what Windows pens offer; short and long dashes and double dots are the
// other line types of Presentation Manager.
enum class LineStyle {
    Solid,
    Dash,
    Dot,
    DashDot,
    DashDotDot,
    Null,
    ShortDash,
    LongDash,
    DoubleDot
};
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
    // A cosmetic line leaves out its last point, as LineTo does, unless this is set: a GPI
    // line includes both its end points.
    bool lastPoint = false;
};

} // namespace desk
