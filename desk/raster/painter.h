#pragma once
// Draws into a bitmap through a clip. Knows nothing of windows: whoever makes a painter gives
// it the target, where logical (0, 0) lands on it, and the pixels it may touch.
//
// Every operation is exact and deterministic: the pixels a line touches are a pure function
// of its end points and its pen, so tests can predict them.

#include <span>
#include <string>
#include <string_view>

#include "desk/raster/bitmap.h"
#include "desk/raster/clip_spans.h"
#include "desk/raster/font.h"
#include "desk/raster/pen.h"
#include "desk/raster/region.h"

namespace desk {

// Where a dash pattern stands; carried from one segment of a path to the next. Measured in
// pixels along the path for cosmetic pens and in 1/256 pixel for geometric ones (pen.h gives
// the patterns); a new path starts at 0.
struct DashState {
    int position = 0;
};

struct PixelPattern;

class Painter {
public:
    // origin: where logical (0, 0) lies in the target; clip: target pixels that may change.
    Painter(Bitmap& target, Point origin, Region clip);

    const Region& clip() const { return clip_; }
    const Bitmap& target() const { return target_; }
    // Whether nothing of the logical box [left, right) x [top, bottom) lies inside the clip's
    // bounds, so that drawing there may be left out before any setup.
    bool misses(long long left, long long top, long long right, long long bottom) const;
    Point origin() const { return origin_; }

    void fillRect(const Rect& r, Pixel colour);

    // A line from `from` to `to`. Cosmetic pens leave out the last point, as LineTo does,
    // unless they ask for it (Pen::lastPoint); geometric pens draw the whole segment with
    // their caps. The dash state runs on, so a
    // path drawn line by line keeps its pattern; the overload without one starts afresh.
    void line(Point from, Point to, const Pen& pen, DashState& dash);
    void line(Point from, Point to, const Pen& pen);
    // One connected path: joins between segments, one dash pattern along it. A cosmetic
    // polyline leaves out its last point unless its pen asks for it; a single point draws
    // nothing.
    void polyline(std::span<const Point> points, const Pen& pen);

    // Text with its top-left at `at`. background: the colour of an opaque box as wide as the
    // text's advance and as high as the font, or null for transparent text.
    void text(Point at, std::u32string_view text, const Font& font, Pixel colour,
              const Pixel* background);

    // Image and masked image with their top-left at `at`.
    void blit(const Bitmap& source, const Rect& sourceRect, Point at);
    void drawImage(const Image& image, Point at);

    // Moves the pixels of `area` by (dx, dy) inside the target. They are read from all of the
    // area, in the clip or not, and written only where they land in the clip; what the move
    // uncovers is left as it was.
    void moveArea(const Rect& area, int dx, int dy);

private:
    // Whether a stroke reaching `reach` beyond the segment from-to lies wholly outside the clip.
    bool missesClip(Point from, Point to, long long reach) const;
    void cosmeticLine(Point from, Point to, Pixel colour, const PixelPattern& pattern,
                      DashState& dash);
    // The point a cosmetic line ends on, where the dash pattern stands after the line.
    void cosmeticEnd(Point at, Pixel colour, const PixelPattern& pattern, const DashState& dash);
    void cosmeticPolyline(std::span<const Point> points, const Pen& pen);
    // From points[i] on, the steps of one column right, drawn a column at a time through any
    // clip as cosmeticLine draws them; where they stopped (at points[i] when the first step is
    // not one of them).
    std::size_t cosmeticSteps(std::span<const Point> points, std::size_t i, Pixel colour,
                              const PixelPattern& pattern, DashState& dash);
    void geometricPath(std::span<const Point> points, const Pen& pen, DashState& dash);

    Bitmap& target_;
    Point origin_;
    Region clip_; // always inside the target
    ClipSpans spans_;
};

// UTF-8 in, code points out: the engine keeps its texts in UTF-8.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

} // namespace desk
