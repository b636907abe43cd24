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
#include "desk/raster/font.h"
#include "desk/raster/pen.h"
#include "desk/raster/region.h"

namespace desk {

// Where a dash pattern stands; carried from one segment of a path to the next.
struct DashState {
    int position = 0;
};

class Painter {
public:
    // origin: where logical (0, 0) lies in the target; clip: target pixels that may change.
    Painter(Bitmap& target, Point origin, Region clip);

    const Region& clip() const { return clip_; }
    Point origin() const { return origin_; }

    void fillRect(const Rect& r, Pixel colour);

    // A line from `from` to `to`. Cosmetic pens leave out the last point, as LineTo does;
    // geometric pens draw the whole segment with their caps.
    void line(Point from, Point to, const Pen& pen, DashState& dash);
    void line(Point from, Point to, const Pen& pen);
    // One connected path: joins between segments, one dash pattern along it.
    void polyline(std::span<const Point> points, const Pen& pen);

    // Text with its top-left at `at`. bg: opaque background colour, or none for transparent.
    void text(Point at, std::u32string_view text, const Font& font, Pixel colour,
              const Pixel* background);

    // Image and masked image with their top-left at `at`.
    void blit(const Bitmap& source, const Rect& sourceRect, Point at);
    void drawImage(const Image& image, Point at);

    // Moves the pixels of `area` by (dx, dy) inside the target, both clipped: what lands
    // outside the clip is dropped, what the move uncovers is left as it was.
    void moveArea(const Rect& area, int dx, int dy);

private:
    Bitmap& target_;
    Point origin_;
    Region clip_;
};

// UTF-8 in, code points out: the engine keeps its texts in UTF-8.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

} // namespace desk
