// Geometric pens: every segment of a path is a piece with round ends, so joins come out round
// by themselves; dashed paths cut the segments into the pieces their pattern leaves on.

#include <algorithm>
#include <climits>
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
    // The tails of the steps one column right, by rise: kTailStores offsets each, the last
    // pixel again for the rest. tailStores says how many of them a step stores (4 or 8, the
    // same for every rise), or 0 where some tail is longer, which no width of the stamps has:
    // then the stamps are not used.
    static constexpr int kTailStores = 8;
    std::ptrdiff_t rightTails[kNearSide][kTailStores] = {};
    int tailStores = 0;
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
    std::size_t longest = 0;
    for (int dy = -kNearReach; dy <= kNearReach; ++dy) {
        longest = std::max(longest, shapes[shapeIndex(1, dy)].tail.size());
    }
    stamps.tailStores = longest <= 4 ? 4 : longest <= NearStamps::kTailStores ? 8 : 0;
    for (int dy = -kNearReach; stamps.tailStores > 0 && dy <= kNearReach; ++dy) {
        const std::span<const ShapePixel> tail = shapes[shapeIndex(1, dy)].tail;
        for (int k = 0; k < NearStamps::kTailStores; ++k) {
            const ShapePixel& p = tail[std::min(std::size_t(k), tail.size() - 1)];
            stamps.rightTails[dy + kNearReach][k] = p.dy * stride + p.dx;
        }
    }
    return stamps;
}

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

// Where a dashed path stands: in element `element` of its pattern (lengths in dash units),
// `into` units past the element's start; and where the last piece drawn ended, while the next
// may follow on from it.
struct DashWalk {
    const long long* lengths;
    std::size_t count;
    std::size_t element = 0;
    long long into = 0;
    bool drawing = false;
    StepPoint drawnTo{0, 0};

    // The segment from a to b, `length` units long: hands piece(p, q, follows) each stretch of
    // it that a dash covers, and moves on along the pattern.
    template <class Piece>
    void segment(StepPoint a, StepPoint b, long long length, Piece&& piece)
    {
        if (!within(a, b, length, piece)) {
            across(a, b, length, piece);
        }
    }

    // Most segments of a curve lie inside one dash or one gap: then the dash, if any, is the
    // whole segment. False, with nothing done, for a segment that runs out of its element.
    template <class Piece>
    bool within(StepPoint a, StepPoint b, long long length, Piece&& piece)
    {
        if (into + length >= lengths[element]) {
            return false;
        }
        if (element % 2 == 0) {
            piece(a, b, drawing && a.x == drawnTo.x && a.y == drawnTo.y);
            drawnTo = b;
            drawing = true;
        } else {
            drawing = false;
        }
        into += length;
        return true;
    }

    // A segment that reaches into the next elements: a piece for each dash it meets.
    template <class Piece>
    void across(StepPoint a, StepPoint b, long long length, Piece&& piece)
    {
        const long long dx = b.x - a.x;
        const long long dy = b.y - a.y;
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
                    const StepPoint p = lo == 0 ? a : stepPoint(a.x, a.y, dx, dy, stepAt(lo));
                    const StepPoint q = hi == length ? b : stepPoint(a.x, a.y, dx, dy, stepAt(hi));
                    piece(p, q, drawing && p.x == drawnTo.x && p.y == drawnTo.y);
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
            element = (element + 1) % count;
        }
    }
};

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
        }
        if (near_ && near_->tailStores == 0) {
            near_ = nullptr;
        }
        if (near_) {
            inner_ = {b.left + margin, b.top + margin, b.right - margin, b.bottom - margin};
            // A step one column right, and the pieces its dashes leave on it, reach no further
            // than these shapes from a point of the step: so much less of a narrow clip is
            // left to the tested pieces.
            Rect reach{0, 0, 1, 1};
            for (int dx = 0; dx <= 1; ++dx) {
                for (int dy = -kNearReach; dy <= kNearReach; ++dy) {
                    const Rect& box = shapes_[shapeIndex(dx, dy)].box;
                    reach = {std::min(reach.left, box.left), std::min(reach.top, box.top),
                             std::max(reach.right, box.right), std::max(reach.bottom, box.bottom)};
                }
            }
            reach = {reach.left, reach.top - kNearReach, reach.right + 1,
                     reach.bottom + kNearReach};
            stepsInner_ = {b.left - reach.left, b.top - reach.top, b.right - reach.right + 1,
                           b.bottom - reach.bottom + 1};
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
            stamp(bitmap_.row(int(ay)) + ax,
                  near_->runs[(dy + kNearReach) * kNearSide + dx + kNearReach], follows);
            return;
        }
        farPiece(ax, ay, bx, by, follows);
    }

    // Curves are drawn as steps of one column to the right and a row or two up or down. From
    // points[i] on, while the step to the next point is such a step from a point of stepsInner_,
    // its pieces are stamped without a test each: the tail of each step of a solid path, or
    // what `dashes` leaves of it. Where it stopped.
    std::size_t steps(std::span<const Point> points, std::size_t i, Point origin,
                      DashWalk* dashes) const
    {
        if (!near_ || i + 1 >= points.size()) {
            return i;
        }
        long long x = (long long)points[i].x + origin.x;
        long long y = (long long)points[i].y + origin.y;
        const Rect& inner = stepsInner_;
        if (x < inner.left || x >= inner.right || y < inner.top || y >= inner.bottom) {
            return i;
        }
        // x grows by one a step, so the steps from points of `inner` end at its right; what the
        // loop needs is kept here, where the pixels it stores cannot change it.
        const std::size_t last = std::min(points.size() - 1, i + std::size_t(inner.right - x));
        const long long top = inner.top;
        const unsigned long long rows = (unsigned long long)(inner.bottom - inner.top);
        const std::ptrdiff_t stride = bitmap_.width();
        const std::ptrdiff_t* offsets = near_->offsets.data();
        const NearStamps::Run* runs = near_->runs;
        const Shape* shapes = shapes_;
        const Pixel colour = colour_;
        const Point* const pts = points.data();
        const long long ox = origin.x;
        const long long oy = origin.y;
        Pixel* at = bitmap_.row(int(y)) + x;
        const auto& tails = near_->rightTails;
        const bool eight = near_->tailStores == 8;
        // The tail of a step one column right, straight from its table.
        auto storeTail = [&](long long dy) {
            const std::ptrdiff_t* const o = tails[dy + kNearReach];
            at[o[0]] = colour;
            at[o[1]] = colour;
            at[o[2]] = colour;
            at[o[3]] = colour;
            if (eight) {
                at[o[4]] = colour;
                at[o[5]] = colour;
                at[o[6]] = colour;
                at[o[7]] = colour;
            }
        };
        if (dashes == nullptr) {
            for (; i < last; ++i) {
                const long long nx = pts[i + 1].x + ox;
                const long long ny = pts[i + 1].y + oy;
                const long long dy = ny - y;
                if (nx != x + 1 || dy < -kNearReach || dy > kNearReach ||
                    (unsigned long long)(y - top) >= rows) {
                    break;
                }
                storeTail(dy);
                at += 1 + dy * stride;
                x = nx;
                y = ny;
            }
            return i;
        }
        // The walk is kept here while the steps run: the element the path stands in, how far
        // into it, and whether the piece drawn last ended where the step starts.
        DashWalk& walk = *dashes;
        const long long* const lengths = walk.lengths;
        const std::size_t elements = walk.count;
        std::size_t element = walk.element;
        long long into = walk.into;
        long long limit = lengths[element];
        bool joined = walk.drawing && walk.drawnTo.x == x && walk.drawnTo.y == y;
        long long stepLengths[kNearSide];
        for (int dy = -kNearReach; dy <= kNearReach; ++dy) {
            stepLengths[dy + kNearReach] = shapes[shapeIndex(1, dy)].length;
        }
        for (; i < last; ++i) {
            const long long nx = pts[i + 1].x + ox;
            const long long ny = pts[i + 1].y + oy;
            const long long dy = ny - y;
            if (nx != x + 1 || dy < -kNearReach || dy > kNearReach ||
                (unsigned long long)(y - top) >= rows) {
                break;
            }
            const NearStamps::Run& step = runs[(dy + kNearReach) * kNearSide + 1 + kNearReach];
            const long long length = stepLengths[dy + kNearReach];
            if (into + length < limit) {
                // Inside one element: a dash draws the step, a gap leaves it.
                into += length;
                if (element % 2 == 0) {
                    if (joined) {
                        storeTail(dy);
                    } else {
                        stampRun(at, offsets, step.whole, step.end, colour);
                    }
                    joined = true;
                }
            } else if (dy >= -1 && dy <= 1) {
                // The step runs into the next elements. It is one pixel long, so the end of each
                // dash that falls on it is whichever of its ends lies nearer: each dash leaves the
                // whole step or a dot on one of its ends. Most often one dash ends or begins on
                // it, or a dot of no length lies between two gaps.
                const long long rest = limit - into; // to the end of this element
                const bool nearerEnd = 2 * rest >= length;
                const std::size_t next = element + 1 == elements ? 0 : element + 1;
                const std::size_t after = next + 1 == elements ? 0 : next + 1;
                const NearStamps::Run& dot = runs[kNearSide * kNearReach + kNearReach];
                if (rest + lengths[next] > length) {
                    if (element % 2 == 0) {
                        const NearStamps::Run& run = nearerEnd ? step : dot;
                        stampRun(at, offsets, joined ? run.tail : run.whole, run.end, colour);
                    } else {
                        const NearStamps::Run& run = nearerEnd ? dot : step;
                        stampRun(nearerEnd ? at + 1 + dy * stride : at, offsets, run.whole, run.end,
                                 colour);
                    }
                    joined = element % 2 != 0;
                    element = next;
                    into = length - rest;
                    limit = lengths[element];
                } else if (element % 2 != 0 && lengths[next] == 0 &&
                           rest + lengths[after] > length) {
                    stampRun(nearerEnd ? at + 1 + dy * stride : at, offsets, dot.whole, dot.end,
                             colour);
                    joined = false;
                    element = after;
                    into = length - rest;
                    limit = lengths[element];
                } else {
                    crossing(at, dy, length, lengths, elements, joined, element, into);
                    limit = lengths[element];
                }
            } else {
                // A step of two rows can end a dash between its ends: the walk's own way.
                walk.element = element;
                walk.into = into;
                walk.drawing = joined;
                walk.drawnTo = {x, y};
                walk.across({x, y}, {nx, ny}, length, [&](StepPoint p, StepPoint q, bool follows) {
                    const NearStamps::Run& run =
                        runs[(q.y - p.y + kNearReach) * kNearSide + q.x - p.x + kNearReach];
                    stampRun(at + (p.x - x) + (p.y - y) * stride, offsets,
                             follows ? run.tail : run.whole, run.end, colour);
                });
                element = walk.element;
                into = walk.into;
                limit = lengths[element];
                joined = walk.drawing && walk.drawnTo.x == nx && walk.drawnTo.y == ny;
            }
            if (element % 2 != 0) {
                joined = false;
            }
            at += 1 + dy * stride;
            x = nx;
            y = ny;
        }
        walk.element = element;
        walk.into = into;
        walk.drawing = joined;
        walk.drawnTo = {x, y};
        return i;
    }

    // A step of one pixel that runs into further elements of the dash pattern: each dash on it
    // leaves the whole step or a dot on one of its ends (the nearer to where the dash ends).
    [[gnu::noinline]] void crossing(Pixel* at, long long dy, long long length,
                                    const long long* lengths, std::size_t elements, bool& joined,
                                    std::size_t& element, long long& into) const
    {
        const NearStamps::Run* runs = near_->runs;
        const NearStamps::Run& step = runs[(dy + kNearReach) * kNearSide + 1 + kNearReach];
        const NearStamps::Run& dot = runs[kNearSide * kNearReach + kNearReach];
        const std::ptrdiff_t stride = bitmap_.width();
        bool drawnToEnd = false;
        bool drawnToStart = false;
        for (long long start = -into;;) {
            const long long end = start + lengths[element];
            if (element % 2 == 0) {
                const long long lo = std::max<long long>(start, 0);
                const long long hi = std::min(end, length);
                if (lo <= hi) {
                    const bool p = 2 * lo >= length;
                    const bool q = 2 * hi >= length;
                    const NearStamps::Run& run = p == q ? dot : step;
                    const bool follows = p ? drawnToEnd : joined || drawnToStart;
                    stamp(p ? at + 1 + dy * stride : at, run, follows);
                    drawnToEnd = q;
                    drawnToStart = !q;
                } else {
                    drawnToEnd = drawnToStart = false;
                }
            } else {
                drawnToEnd = drawnToStart = false;
            }
            joined = false;
            if (end > length) {
                into = length - start;
                break;
            }
            start = end;
            element = (element + 1) % elements;
        }
        joined = drawnToEnd;
    }

    // A whole solid path: the disc at its start, then what each segment adds to it.
    void solidPath(std::span<const Point> points, Point origin) const
    {
        const long long x = (long long)points[0].x + origin.x;
        const long long y = (long long)points[0].y + origin.y;
        piece(x, y, x, y, false);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            i = steps(points, i, origin, nullptr);
            if (i + 1 >= points.size()) {
                break;
            }
            piece((long long)points[i].x + origin.x, (long long)points[i].y + origin.y,
                  (long long)points[i + 1].x + origin.x, (long long)points[i + 1].y + origin.y,
                  true);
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
    void stamp(Pixel* origin, const NearStamps::Run& run, bool follows) const
    {
        stampRun(origin, near_->offsets.data(), follows ? run.tail : run.whole, run.end, colour_);
    }
    static void stampRun(Pixel* origin, const std::ptrdiff_t* offsets, std::uint32_t from,
                         std::uint32_t end, Pixel colour)
    {
        static_assert(kShapeStep == 4);
        for (std::uint32_t i = from; i < end; i += 4) {
            origin[offsets[i]] = colour;
            origin[offsets[i + 1]] = colour;
            origin[offsets[i + 2]] = colour;
            origin[offsets[i + 3]] = colour;
        }
    }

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
        if (shapes_ && dy == 0 && dx != 0) {
            levelPiece(std::min(ax, bx), std::max(ax, bx), ay);
            return;
        }
        if (!shapes_ || std::llabs(dx) > kShapeReach || std::llabs(dy) > kShapeReach) {
            strokePiece(
                spineOf(ax, ay, bx, by, width_), bounds,
                [&](int y, int l, int r) { span(y, l, r); },
                [&](int top, int bottom, int l, int r) { rows(top, bottom, l, r); });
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

    // A level piece from column left to column right on row y. Its caps are the dot's halves,
    // and the rows beside the segment are covered between them, with the same rule at a tie
    // (a centre exactly the radius away counts above the segment, as above a dot): each row of
    // the dot is a row of the piece, from the dot's left end at `left` to its right end at
    // `right`.
    void levelPiece(long long left, long long right, long long y) const
    {
        const std::span<const ShapePixel> dot = shapes_[shapeIndex(0, 0)].pixels;
        const Rect& b = clip_.bounds();
        for (int row = shapes_[shapeIndex(0, 0)].box.top;
             row < shapes_[shapeIndex(0, 0)].box.bottom; ++row) {
            const long long at = y + row;
            if (at < b.top || at >= b.bottom) {
                continue;
            }
            int l = INT_MAX;
            int r = INT_MIN;
            for (const ShapePixel& p : dot) {
                if (p.dy == row) {
                    l = std::min<int>(l, p.dx);
                    r = std::max<int>(r, p.dx);
                }
            }
            const long long from = std::max<long long>(left + l, b.left);
            const long long to = std::min<long long>(right + r + 1, b.right);
            if (l <= r && from < to) {
                span(int(at), int(from), int(to));
            }
        }
    }

    void span(int y, int left, int right) const
    {
        Pixel* row = bitmap_.row(y);
        clip_.forEachPiece(y, left, right,
                           [&](int l, int r) { std::fill(row + l, row + r, colour_); });
    }

    // Rows top to bottom - 1, each from left to right - 1: a block, where the clip is one
    // rectangle.
    void rows(int top, int bottom, int left, int right) const
    {
        if (!clip_.isRect()) {
            for (int y = top; y < bottom; ++y) {
                span(y, left, right);
            }
            return;
        }
        const Rect& b = clip_.bounds();
        top = std::max(top, b.top);
        bottom = std::min(bottom, b.bottom);
        left = std::max(left, b.left);
        right = std::min(right, b.right);
        if (top >= bottom || left >= right) {
            return;
        }
        const std::ptrdiff_t stride = bitmap_.width();
        const Pixel colour = colour_;
        Pixel* row = bitmap_.row(top) + left;
        const int width = right - left;
        for (int y = top; y < bottom; ++y, row += stride) {
            for (int x = 0; x < width; ++x) {
                row[x] = colour;
            }
        }
    }

    Bitmap& bitmap_;
    const ClipSpans& clip_;
    Pixel colour_;
    int width_;
    const Shape* shapes_;
    const NearStamps* near_ = nullptr;
    Rect inner_;
    Rect stepsInner_; // for steps one column to the right
};

} // namespace

void Painter::geometricPath(std::span<const Point> points, const Pen& pen, DashState& dash)
{
    const int width = std::clamp(pen.width, 1, kMaxPenWidth);
    const StrokeTarget target{target_, spans_, pen.colour, width};

    // The pattern in dash units, and where the path starts in it.
    const std::span<const std::uint8_t> pattern = geometricPattern(pen.style);
    long long lengths[8] = {};
    long long period = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        lengths[i] = (long long)pattern[i] * width * kDashUnit;
        period += lengths[i];
    }
    if (period == 0) {
        target.solidPath(points, origin_);
        return;
    }
    DashWalk walk{lengths, pattern.size()};
    walk.into = ((dash.position % period) + period) % period;
    while (walk.into > lengths[walk.element] ||
           (walk.into == lengths[walk.element] && lengths[walk.element] > 0)) {
        walk.into -= lengths[walk.element];
        walk.element = (walk.element + 1) % pattern.size();
    }

    const long long ox = origin_.x;
    const long long oy = origin_.y;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        i = target.steps(points, i, origin_, &walk);
        if (i + 1 >= points.size()) {
            break;
        }
        const StepPoint a{points[i].x + ox, points[i].y + oy};
        const StepPoint b{points[i + 1].x + ox, points[i + 1].y + oy};
        walk.segment(a, b, target.length(b.x - a.x, b.y - a.y),
                     [&](StepPoint p, StepPoint q, bool follows) {
                         target.piece(p.x, p.y, q.x, q.y, follows);
                     });
    }
    long long position = walk.into;
    for (std::size_t e = 0; e < walk.element; ++e) {
        position += lengths[e];
    }
    dash.position = int(position);
}

} // namespace desk
