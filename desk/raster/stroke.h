#pragma once
// The pixels of one stroke piece of a geometric pen: the segment from a to b widened to w with
// round ends (pen.h has the rule). Internal to the raster.
//
// The arithmetic runs on doubled coordinates, where pixel centres are odd and pixel corners
// even, so the rule is decided exactly in integers; only the first guess of each row's ends
// uses floating point, and that guess is then corrected with the exact test.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "desk/raster/geometry.h"

namespace desk {

using Wide = __int128;

struct Spine {
    long long ax, ay, bx, by; // doubled coordinates
    long long radius;         // the width, which is the half-width doubled; below kMaxPenWidth
};

// Wider pens are drawn this wide: far more than any screen, and it keeps the exact
// arithmetic inside 128 bits.
constexpr int kMaxPenWidth = 1 << 15;

// The spine of the piece from pixel a to pixel b: through pixel centres for odd widths,
// through top-left corners for even ones.
inline Spine spineOf(long long ax, long long ay, long long bx, long long by, int width)
{
    long long o = width % 2;
    return {2 * ax + o, 2 * ay + o, 2 * bx + o, 2 * by + o, width};
}

// Whether the pixel centre (px, py), in doubled coordinates, belongs to the stroke.
inline bool strokeCovers(const Spine& s, long long px, long long py)
{
    const long long dx = s.bx - s.ax;
    const long long dy = s.by - s.ay;
    const long long vx = px - s.ax;
    const long long vy = py - s.ay;
    const Wide r2 = Wide(s.radius) * s.radius;
    const Wide along = Wide(vx) * dx + Wide(vy) * dy;
    const Wide length2 = Wide(dx) * dx + Wide(dy) * dy;
    // Nearest to an end: the round cap, with the offset from that end deciding a tie.
    auto nearEnd = [&](long long ox, long long oy) {
        Wide d2 = Wide(ox) * ox + Wide(oy) * oy;
        return d2 < r2 || (d2 == r2 && (ox < 0 || (ox == 0 && oy < 0)));
    };
    if (along <= 0) {
        return nearEnd(vx, vy);
    }
    if (along >= length2) {
        return nearEnd(px - s.bx, py - s.by);
    }
    // Beside the segment: the offset is cross * (dy, -dx) / length2. A cross this large is
    // beyond any radius (they stay below 2^16) and its square would not fit.
    const Wide cross = Wide(vx) * dy - Wide(vy) * dx;
    if (cross >= (Wide(1) << 63) || cross <= -(Wide(1) << 63)) {
        return false;
    }
    const Wide lhs = cross * cross;
    const Wide rhs = r2 * length2;
    if (lhs != rhs) {
        return lhs < rhs;
    }
    const Wide offX = cross * dy;
    const Wide offY = -cross * dx;
    return offX < 0 || (offX == 0 && offY < 0);
}

// Calls emit(y, left, right) for each row of the piece, with [left, right) the covered pixels;
// only rows and columns inside `limit` are looked at. Along an upright piece the rows beside
// the segment all cover the same pixels: they go to rows(top, bottom, left, right) at once.
template <class Emit, class Rows>
void strokePiece(const Spine& s, const Rect& limit, Emit&& emit, Rows&& rows)
{
    const long long r = s.radius;
    // Rows whose centre 2j + 1 lies within the radius of the spine's rows.
    const long long yMin = std::min(s.ay, s.by) - r;
    const long long yMax = std::max(s.ay, s.by) + r;
    auto floorHalf = [](long long v) { return v >= 0 ? v / 2 : -((1 - v) / 2); };
    long long jFirst = std::max<long long>(limit.top, floorHalf(yMin - 1));
    long long jLast = std::min<long long>(limit.bottom - 1, floorHalf(yMax - 1));
    if (limit.left >= limit.right) {
        return;
    }
    const double dx = double(s.bx - s.ax);
    const double dy = double(s.by - s.ay);
    const double length2 = dx * dx + dy * dy;
    const double rl = double(r) * std::sqrt(length2);
    const double rr = double(r) * double(r);
    // Along an upright piece, every row whose centre lies strictly between the ends is beside
    // the segment and covers the same columns: work out the first of them and repeat it.
    const bool upright = s.ax == s.bx && s.ay != s.by;
    const long long sideFrom = std::min(s.ay, s.by);
    const long long sideTo = std::max(s.ay, s.by);
    bool sideKnown = false;
    int sideLeft = 0;
    int sideRight = 0;
    for (long long j = jFirst; j <= jLast; ++j) {
        const long long py = 2 * j + 1;
        const bool beside = upright && py > sideFrom && py < sideTo;
        if (beside && sideKnown) {
            // The last row whose centre 2j + 1 lies below sideTo.
            const long long last = std::min(jLast, floorHalf(sideTo - 2));
            if (sideLeft < sideRight) {
                rows(int(j), int(last + 1), sideLeft, sideRight);
            }
            j = last;
            continue;
        }
        if (beside) {
            sideKnown = true;
        }
        double lo = INFINITY;
        double hi = -INFINITY;
        for (const auto& [cx, cy] : {std::pair{s.ax, s.ay}, std::pair{s.bx, s.by}}) {
            double e = double(py - cy);
            if (e * e <= rr) {
                double h = std::sqrt(rr - e * e);
                lo = std::min(lo, double(cx) - h);
                hi = std::max(hi, double(cx) + h);
            }
        }
        if (length2 > 0) {
            // Between the two ends along the segment, and within the radius across it.
            const double e = double(py - s.ay);
            double bLo = -INFINITY;
            double bHi = INFINITY;
            auto within = [&](double coefficient, double from, double to) {
                // from <= u * coefficient <= to
                if (coefficient == 0) {
                    if (from > 0 || to < 0) {
                        bLo = INFINITY;
                    }
                    return;
                }
                double u1 = from / coefficient;
                double u2 = to / coefficient;
                bLo = std::max(bLo, std::min(u1, u2));
                bHi = std::min(bHi, std::max(u1, u2));
            };
            within(dx, -e * dy, length2 - e * dy);
            within(dy, e * dx - rl, e * dx + rl);
            if (bLo <= bHi) {
                lo = std::min(lo, double(s.ax) + bLo);
                hi = std::max(hi, double(s.ax) + bHi);
            }
        }
        if (!(lo <= hi)) {
            continue;
        }
        // Columns whose centre 2i + 1 lies in [lo, hi], kept inside the limit.
        const long long cMin = limit.left;
        const long long cMax = limit.right - 1;
        auto column = [&](double v) {
            return std::clamp<long long>((long long)std::clamp(v, -4e18, 4e18), cMin, cMax);
        };
        long long l = column(std::ceil((lo - 1) / 2));
        long long h = column(std::floor((hi - 1) / 2));
        auto covers = [&](long long i) { return strokeCovers(s, 2 * i + 1, py); };
        if (l > h) {
            std::swap(l, h);
        }
        while (l <= h && !covers(l)) {
            ++l;
        }
        if (l > h) {
            continue;
        }
        while (l > cMin && covers(l - 1)) {
            --l;
        }
        while (!covers(h)) {
            --h;
        }
        while (h < cMax && covers(h + 1)) {
            ++h;
        }
        if (beside) {
            sideLeft = int(l);
            sideRight = int(h + 1);
        }
        emit(int(j), int(l), int(h + 1));
    }
}

template <class Emit>
void strokePiece(const Spine& s, const Rect& limit, Emit&& emit)
{
    strokePiece(s, limit, emit, [&](int top, int bottom, int left, int right) {
        for (int y = top; y < bottom; ++y) {
            emit(y, left, right);
        }
    });
}

// A pixel of a precomputed piece, relative to the pixel the piece starts at.
struct ShapePixel {
    std::int16_t dx;
    std::int16_t dy;
};

// Pixel lists come in multiples of this, padded with repeats, so stamping runs in whole
// groups of stores.
constexpr std::size_t kShapeStep = 4;

struct Shape {
    std::span<const ShapePixel> pixels; // the whole piece
    // The piece without its starting cap: what a piece adds to the one it follows on from,
    // whose end cap is that very disc.
    std::span<const ShapePixel> tail;
    Rect box;       // relative, around all its pixels
    int length = 0; // of the segment, in dash units
};

// Pieces that reach at most kShapeReach pixels each way, of widths up to kShapeWidth, are made
// once and stamped: the curves of the chart are made of such.
constexpr int kShapeReach = 8;
constexpr int kShapeWidth = 4;
constexpr int kShapeSide = 2 * kShapeReach + 1;

// The shapes of one width, to be indexed by shapeIndex.
const Shape* strokeShapes(int width);
constexpr int shapeIndex(long long dx, long long dy)
{
    return int((dy + kShapeReach) * kShapeSide + dx + kShapeReach);
}

// The length of a segment in dash units.
long long dashLength(long long dx, long long dy);

} // namespace desk
