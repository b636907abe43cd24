// Geometric pens: every segment of a path is a piece with round ends, so joins come out round
// by themselves; dashed paths cut the segments into the pieces their pattern leaves on.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "desk/raster/dash.h"
#include "desk/raster/painter.h"
#include "desk/raster/stroke.h"

namespace desk {
namespace {

struct StrokeTarget {
    Bitmap& bitmap;
    const ClipSpans& clip;
    Pixel colour;
    int width;

    void span(int y, int left, int right) const
    {
        Pixel* row = bitmap.row(y);
        clip.forEachPiece(y, left, right,
                          [&](int l, int r) { std::fill(row + l, row + r, colour); });
    }

    // The piece from pixel a to pixel b (target coordinates).
    void piece(long long ax, long long ay, long long bx, long long by) const
    {
        const Rect& bounds = clip.bounds();
        if (std::min(ax, bx) - width >= bounds.right || std::max(ax, bx) + width < bounds.left ||
            std::min(ay, by) - width >= bounds.bottom || std::max(ay, by) + width < bounds.top) {
            return;
        }
        const long long dx = bx - ax;
        const long long dy = by - ay;
        if (width > kShapeWidth || std::llabs(dx) > kShapeReach || std::llabs(dy) > kShapeReach) {
            strokePiece(spineOf(ax, ay, bx, by, width), bounds,
                        [&](int y, int l, int r) { span(y, l, r); });
            return;
        }
        // Small enough to be near the clip: a stays well inside int.
        const Shape& shape = strokeShape(int(dx), int(dy), width);
        const int x0 = int(ax);
        const int y0 = int(ay);
        const Rect box = shape.box.offset(x0, y0);
        if (clip.isRect() && box.left >= bounds.left && box.right <= bounds.right &&
            box.top >= bounds.top && box.bottom <= bounds.bottom) {
            for (const ShapeSpan& s : shape.spans) {
                Pixel* row = bitmap.row(y0 + s.dy) + x0;
                std::fill(row + s.left, row + s.right, colour);
            }
            return;
        }
        for (const ShapeSpan& s : shape.spans) {
            span(y0 + s.dy, x0 + s.left, x0 + s.right);
        }
    }
};

struct StepPoint {
    long long x;
    long long y;
};

// Step k of the segment a-b in pixels along its longer axis, the other coordinate rounded as
// cosmetic lines round it, so the ends of dashes sit on the segment's own pixels.
StepPoint stepPoint(long long ax, long long ay, long long dx, long long dy, long long k)
{
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long n = std::max(std::llabs(dx), std::llabs(dy));
    if (n == 0) {
        return {ax, ay};
    }
    const long long dMajor = xMajor ? dx : dy;
    const long long dMinor = xMajor ? dy : dx;
    const Wide c = dMinor < 0 ? n - 1 : n;
    const long long offset = (long long)((2 * Wide(k) * std::llabs(dMinor) + c) / (2 * Wide(n)));
    const long long major = dMajor < 0 ? -k : k;
    const long long minor = dMinor < 0 ? -offset : offset;
    return xMajor ? StepPoint{ax + major, ay + minor} : StepPoint{ax + minor, ay + major};
}

} // namespace

void Painter::geometricPath(std::span<const Point> points, const Pen& pen, DashState& dash)
{
    const int width = std::max(1, pen.width);
    const StrokeTarget target{target_, spans_, pen.colour, width};

    // The pattern in dash units; where the path stands in it: element `element`, `into` units
    // past that element's start.
    const std::span<const std::uint8_t> pattern = geometricPattern(pen.style);
    long long lengths[8] = {};
    long long period = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        lengths[i] = (long long)pattern[i] * width * kDashUnit;
        period += lengths[i];
    }
    std::size_t element = 0;
    long long into = 0;
    if (period > 0) {
        into = ((dash.position % period) + period) % period;
        while (into > lengths[element] || (into == lengths[element] && lengths[element] > 0)) {
            into -= lengths[element];
            element = (element + 1) % pattern.size();
        }
    }

    const long long ox = origin_.x;
    const long long oy = origin_.y;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const long long ax = points[i].x + ox;
        const long long ay = points[i].y + oy;
        const long long bx = points[i + 1].x + ox;
        const long long by = points[i + 1].y + oy;
        if (period == 0) {
            target.piece(ax, ay, bx, by);
            continue;
        }
        const long long dx = bx - ax;
        const long long dy = by - ay;
        const long long length = dashLength(dx, dy);
        const long long steps = std::max(std::llabs(dx), std::llabs(dy));
        auto stepAt = [&](long long q) {
            return length == 0 ? 0
                               : (long long)((2 * Wide(q) * steps + length) / (2 * Wide(length)));
        };
        // Walk the elements that overlap [0, length] of this segment.
        long long start = -into;
        for (;;) {
            const long long end = start + lengths[element];
            if (element % 2 == 0) {
                long long lo = std::max<long long>(start, 0);
                long long hi = std::min(end, length);
                if (lo <= hi) {
                    StepPoint p = stepPoint(ax, ay, dx, dy, stepAt(lo));
                    StepPoint q = stepPoint(ax, ay, dx, dy, stepAt(hi));
                    target.piece(p.x, p.y, q.x, q.y);
                }
            }
            if (end > length) {
                into = length - start;
                break;
            }
            start = end;
            element = (element + 1) % pattern.size();
        }
    }
    if (period > 0) {
        long long position = into;
        for (std::size_t e = 0; e < element; ++e) {
            position += lengths[e];
        }
        dash.position = int(position);
    }
}

} // namespace desk
