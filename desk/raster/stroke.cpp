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

// The shapes of the shortest pieces, of which curves are mostly made, as offsets into the
// rows of one bitmap, so that stamping one is a handful of stores. Kept per thread, for each
// width the row length used last.
constexpr int kNearReach = 2;
constexpr int kNearSide = 2 * kNearReach + 1;

struct NearStamps {
    struct Run {
        std::uint32_t whole;
        std::uint32_t tail;
        std::uint32_t end;
    };
    int width = 0;
    std::ptrdiff_t stride = 0;
    std::vector<std::ptrdiff_t> offsets;
    Run runs[kNearSide * kNearSide] = {};
};

const NearStamps& nearStamps(int width, std::ptrdiff_t stride)
{
    thread_local NearStamps perWidth[kShapeWidth];
    NearStamps& stamps = perWidth[width - 1];
    if (stamps.width == width && stamps.stride == stride) {
        return stamps;
    }
    stamps.width = width;
    stamps.stride = stride;
    stamps.offsets.clear();
    const Shape* shapes = strokeShapes(width);
    for (int dy = -kNearReach; dy <= kNearReach; ++dy) {
        for (int dx = -kNearReach; dx <= kNearReach; ++dx) {
            const Shape& shape = shapes[shapeIndex(dx, dy)];
            NearStamps::Run& run = stamps.runs[(dy + kNearReach) * kNearSide + dx + kNearReach];
            run.whole = std::uint32_t(stamps.offsets.size());
            run.tail = run.whole + std::uint32_t(shape.pixels.size() - shape.tail.size());
            for (const ShapePixel& p : shape.pixels) {
                stamps.offsets.push_back(p.dy * stride + p.dx);
            }
            run.end = std::uint32_t(stamps.offsets.size());
        }
    }
    return stamps;
}

class StrokeTarget {
public:
    StrokeTarget(Bitmap& bitmap, const ClipSpans& clip, Pixel colour, int width)
        : bitmap_(bitmap), clip_(clip), colour_(colour), width_(width),
          shapes_(width <= kShapeWidth ? strokeShapes(width) : nullptr)
    {
        // A short piece from a point of `inner_` cannot reach out of a rectangular clip.
        const int margin = width + kNearReach + 1;
        const Rect& b = clip.bounds();
        if (shapes_ && clip.isRect() && b.width() > 2 * margin && b.height() > 2 * margin) {
            near_ = &nearStamps(width, bitmap.width());
            inner_ = {b.left + margin, b.top + margin, b.right - margin, b.bottom - margin};
        }
    }

    // The piece from pixel a to pixel b (target coordinates). `follows`: a is where the piece
    // drawn just before ended, so its cap is there already.
    void piece(long long ax, long long ay, long long bx, long long by, bool follows) const
    {
        const long long dx = bx - ax;
        const long long dy = by - ay;
        if (near_ && std::llabs(dx) <= kNearReach && std::llabs(dy) <= kNearReach &&
            isInner(ax, ay)) {
            const NearStamps::Run& run =
                near_->runs[(dy + kNearReach) * kNearSide + dx + kNearReach];
            Pixel* origin = bitmap_.row(int(ay)) + ax;
            const std::ptrdiff_t* offsets = near_->offsets.data();
            static_assert(kShapeStep == 4);
            for (std::uint32_t i = follows ? run.tail : run.whole; i < run.end; i += 4) {
                origin[offsets[i]] = colour_;
                origin[offsets[i + 1]] = colour_;
                origin[offsets[i + 2]] = colour_;
                origin[offsets[i + 3]] = colour_;
            }
            return;
        }
        farPiece(ax, ay, bx, by, follows);
    }

    // A whole solid path: the disc at its start, then what each segment adds to it.
    void solidPath(std::span<const Point> points, Point origin) const
    {
        long long x = (long long)points[0].x + origin.x;
        long long y = (long long)points[0].y + origin.y;
        piece(x, y, x, y, false);
        for (std::size_t i = 1; i < points.size(); ++i) {
            const long long nx = (long long)points[i].x + origin.x;
            const long long ny = (long long)points[i].y + origin.y;
            piece(x, y, nx, ny, true);
            x = nx;
            y = ny;
        }
    }

    // The length of the segment a-b in dash units.
    long long length(long long dx, long long dy) const
    {
        if (shapes_ && std::llabs(dx) <= kShapeReach && std::llabs(dy) <= kShapeReach) {
            return shapes_[shapeIndex(dx, dy)].length;
        }
        return dashLength(dx, dy);
    }

private:
    bool isInner(long long x, long long y) const
    {
        return x >= inner_.left && x < inner_.right && y >= inner_.top && y < inner_.bottom;
    }

    void farPiece(long long ax, long long ay, long long bx, long long by, bool follows) const
    {
        const Rect& bounds = clip_.bounds();
        if (std::min(ax, bx) - width_ >= bounds.right || std::max(ax, bx) + width_ < bounds.left ||
            std::min(ay, by) - width_ >= bounds.bottom || std::max(ay, by) + width_ < bounds.top) {
            return;
        }
        const long long dx = bx - ax;
        const long long dy = by - ay;
        if (!shapes_ || std::llabs(dx) > kShapeReach || std::llabs(dy) > kShapeReach) {
            strokePiece(spineOf(ax, ay, bx, by, width_), bounds,
                        [&](int y, int l, int r) { span(y, l, r); });
            return;
        }
        // Small and near the clip: a stays well inside int.
        const Shape& shape = shapes_[shapeIndex(dx, dy)];
        const std::span<const ShapePixel> pixels = follows ? shape.tail : shape.pixels;
        const int x0 = int(ax);
        const int y0 = int(ay);
        const Rect box = shape.box.offset(x0, y0);
        if (clip_.isRect() && box.left >= bounds.left && box.right <= bounds.right &&
            box.top >= bounds.top && box.bottom <= bounds.bottom) {
            Pixel* origin = bitmap_.row(y0) + x0;
            const std::ptrdiff_t stride = bitmap_.width();
            for (const ShapePixel& p : pixels) {
                origin[p.dy * stride + p.dx] = colour_;
            }
            return;
        }
        if (clip_.isRect()) {
            for (const ShapePixel& p : pixels) {
                if (bounds.contains({x0 + p.dx, y0 + p.dy})) {
                    bitmap_.set(x0 + p.dx, y0 + p.dy, colour_);
                }
            }
            return;
        }
        for (const ShapePixel& p : pixels) {
            if (clip_.contains(x0 + p.dx, y0 + p.dy)) {
                bitmap_.set(x0 + p.dx, y0 + p.dy, colour_);
            }
        }
    }

    void span(int y, int left, int right) const
    {
        Pixel* row = bitmap_.row(y);
        clip_.forEachPiece(y, left, right,
                           [&](int l, int r) { std::fill(row + l, row + r, colour_); });
    }

    Bitmap& bitmap_;
    const ClipSpans& clip_;
    Pixel colour_;
    int width_;
    const Shape* shapes_;
    const NearStamps* near_ = nullptr;
    Rect inner_;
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
    if (k == 0) {
        return {ax, ay};
    }
    if (k == n) {
        return {ax + dx, ay + dy};
    }
    const long long dMajor = xMajor ? dx : dy;
    const long long dMinor = xMajor ? dy : dx;
    const long long c = dMinor < 0 ? n - 1 : n;
    const long long offset =
        n < (1LL << 30) ? (2 * k * std::llabs(dMinor) + c) / (2 * n)
                        : (long long)((2 * Wide(k) * std::llabs(dMinor) + c) / (2 * Wide(n)));
    const long long major = dMajor < 0 ? -k : k;
    const long long minor = dMinor < 0 ? -offset : offset;
    return xMajor ? StepPoint{ax + major, ay + minor} : StepPoint{ax + minor, ay + major};
}

} // namespace

void Painter::geometricPath(std::span<const Point> points, const Pen& pen, DashState& dash)
{
    const int width = std::clamp(pen.width, 1, kMaxPenWidth);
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

    // Where the last piece drawn ended, while the next may follow on from it.
    StepPoint drawnTo{0, 0};
    bool drawing = false;
    const long long ox = origin_.x;
    const long long oy = origin_.y;
    if (period == 0) {
        target.solidPath(points, origin_);
        return;
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const long long ax = points[i].x + ox;
        const long long ay = points[i].y + oy;
        const long long bx = points[i + 1].x + ox;
        const long long by = points[i + 1].y + oy;
        const long long dx = bx - ax;
        const long long dy = by - ay;
        const long long length = target.length(dx, dy);
        // Most segments of a curve lie inside one dash or one gap.
        if (into + length < lengths[element]) {
            if (element % 2 == 0) {
                target.piece(ax, ay, bx, by, drawing && ax == drawnTo.x && ay == drawnTo.y);
                drawnTo = {bx, by};
                drawing = true;
            } else {
                drawing = false;
            }
            into += length;
            continue;
        }
        const long long steps = std::max(std::llabs(dx), std::llabs(dy));
        // The step nearest to q units along the segment.
        auto stepAt = [&](long long q) -> long long {
            if (q == 0 || length == 0) {
                return 0;
            }
            if (q == length) {
                return steps;
            }
            // A step of one pixel, as most of a curve's are: the rounding without a division.
            if (steps == 1) {
                return 2 * q >= length ? 1 : 0;
            }
            if (length < (1LL << 31) && steps < (1LL << 30)) {
                return (2 * q * steps + length) / (2 * length);
            }
            return (long long)((2 * Wide(q) * steps + length) / (2 * Wide(length)));
        };
        // Walk the elements that overlap [0, length] of this segment.
        long long start = -into;
        for (;;) {
            const long long end = start + lengths[element];
            if (element % 2 != 0) {
                drawing = false;
            } else {
                long long lo = std::max<long long>(start, 0);
                long long hi = std::min(end, length);
                if (lo <= hi) {
                    const StepPoint p =
                        lo == 0 ? StepPoint{ax, ay} : stepPoint(ax, ay, dx, dy, stepAt(lo));
                    const StepPoint q =
                        hi == length ? StepPoint{bx, by} : stepPoint(ax, ay, dx, dy, stepAt(hi));
                    target.piece(p.x, p.y, q.x, q.y,
                                 drawing && p.x == drawnTo.x && p.y == drawnTo.y);
                    drawnTo = q;
                    drawing = true;
                } else {
                    drawing = false;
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
