// One-pixel lines. Each step moves one pixel along the longer axis; the other coordinate is the
// exact line's, rounded to the nearest pixel with halves going to the larger coordinate, so a
// line covers the same pixels whichever end it starts from.

#include <algorithm>
#include <cstdlib>

#include "desk/raster/dash.h"
#include "desk/raster/painter.h"

namespace desk {

void Painter::cosmeticLine(Point from, Point to, Pixel colour, const PixelPattern& pattern,
                           DashState& dash)
{
    const long long dx = (long long)to.x - from.x;
    const long long dy = (long long)to.y - from.y;
    const long long n = std::max(std::llabs(dx), std::llabs(dy));
    const int phase =
        pattern.period ? ((dash.position % pattern.period) + pattern.period) % pattern.period : 0;
    if (pattern.period) {
        dash.position = int((phase + n) % pattern.period);
    }
    if (n == 0 || spans_.empty()) {
        return;
    }

    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long major0 =
        (xMajor ? (long long)from.x + origin_.x : (long long)from.y + origin_.y);
    const long long minor0 =
        (xMajor ? (long long)from.y + origin_.y : (long long)from.x + origin_.x);
    const long long majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const long long dMinor = xMajor ? dy : dx;
    const long long minorStep = dMinor < 0 ? -1 : 1;
    const long long a = std::llabs(dMinor);
    const Rect& b = spans_.bounds();
    const long long lo = xMajor ? b.left : b.top;
    const long long hi = xMajor ? b.right : b.bottom; // exclusive

    // The steps whose major coordinate falls inside the clip's bounds.
    long long kFirst = 0;
    long long kLast = n - 1;
    if (majorStep > 0) {
        kFirst = std::max(kFirst, lo - major0);
        kLast = std::min(kLast, hi - 1 - major0);
    } else {
        kFirst = std::max(kFirst, major0 - (hi - 1));
        kLast = std::min(kLast, major0 - lo);
    }
    if (kFirst > kLast) {
        return;
    }
    // A line that stays on one side of the clip in its minor direction touches nothing.
    const long long minorLo = xMajor ? b.top : b.left;
    const long long minorHi = xMajor ? b.bottom : b.right; // exclusive
    const long long minorEnd = minor0 + dMinor;
    if (std::max(minor0, minorEnd) < minorLo || std::min(minor0, minorEnd) >= minorHi) {
        return;
    }

    // Where the pattern stands at step kFirst; it moves on one place a step.
    int at = pattern.period ? int((phase + kFirst) % pattern.period) : 0;
    auto next = [&] {
        if (++at == pattern.period) {
            at = 0;
        }
    };

    // A level or upright line: the steps in each visible piece of its row or column are stored
    // straight along it, a period of the pattern at a time, with no test a pixel.
    if (a == 0) {
        const std::ptrdiff_t stride = xMajor ? majorStep : majorStep * target_.width();
        const int phaseFirst = at;
        // Steps kFrom to kTo, all of them inside the clip.
        auto run = [&](long long kFrom, long long kTo) {
            Pixel* p = xMajor ? target_.row(int(minor0)) + major0 + majorStep * kFrom
                              : target_.row(int(major0 + majorStep * kFrom)) + minor0;
            const long long count = kTo - kFrom + 1;
            const int period = pattern.period;
            if (!period) {
                for (long long k = 0; k < count; ++k) {
                    p[k * stride] = colour;
                }
                return;
            }
            // Each step of one period that is on, then the same step period after period.
            const int place = int((phaseFirst + (kFrom - kFirst)) % period);
            const long long periods = count / period;
            const std::ptrdiff_t jump = period * stride;
            for (int j = 0; j < period && periods > 0; ++j) {
                if (pattern.on[(place + j) % period]) {
                    Pixel* q = p + j * stride;
                    for (long long i = 0; i < periods; ++i) {
                        q[i * jump] = colour;
                    }
                }
            }
            for (long long k = periods * period; k < count; ++k) {
                if (pattern.on[(place + k) % period]) {
                    p[k * stride] = colour;
                }
            }
        };
        // The pieces come as ranges [l, r) of the major coordinate, lowest first.
        auto piece = [&](int l, int r) {
            if (majorStep > 0) {
                run(l - major0, r - 1 - major0);
            } else {
                run(major0 - (r - 1), major0 - l);
            }
        };
        const long long firstMajor = major0 + majorStep * kFirst;
        const long long lastMajor = major0 + majorStep * kLast;
        const int low = int(std::min(firstMajor, lastMajor));
        const int high = int(std::max(firstMajor, lastMajor)) + 1;
        if (xMajor) {
            spans_.forEachPiece(int(minor0), low, high, piece);
        } else {
            spans_.forEachColumnPiece(int(minor0), low, high, piece);
        }
        return;
    }

    // minor(k) = minor0 + minorStep * floor((2ka + c) / 2n), c rounding halves upwards.
    const long long twoN = 2 * n;
    const long long numerator = 2 * kFirst * a + (minorStep > 0 ? n : n - 1);
    long long offset = numerator / twoN;
    long long rest = numerator % twoN;
    for (long long k = kFirst; k <= kLast; ++k) {
        const bool on = !pattern.period || pattern.on[at];
        if (pattern.period) {
            next();
        }
        if (on) {
            long long major = major0 + majorStep * k;
            long long minor = minor0 + minorStep * offset;
            long long x = xMajor ? major : minor;
            long long y = xMajor ? minor : major;
            if (x >= b.left && x < b.right && y >= b.top && y < b.bottom &&
                (spans_.isRect() || spans_.contains(int(x), int(y)))) {
                target_.set(int(x), int(y), colour);
            }
        }
        rest += 2 * a;
        if (rest >= twoN) {
            rest -= twoN;
            ++offset;
        }
    }
}

} // namespace desk

namespace desk {

void Painter::cosmeticEnd(Point at, Pixel colour, const PixelPattern& pattern,
                          const DashState& dash)
{
    if (pattern.period && !pattern.on[dash.position % pattern.period]) {
        return;
    }
    const long long x = (long long)at.x + origin_.x;
    const long long y = (long long)at.y + origin_.y;
    const Rect& b = spans_.bounds();
    if (x >= b.left && x < b.right && y >= b.top && y < b.bottom &&
        (spans_.isRect() || spans_.contains(int(x), int(y)))) {
        target_.set(int(x), int(y), colour);
    }
}

} // namespace desk

namespace desk {

// A step of a curve goes one column right and any number of rows up or down. As a line it
// has max(1, |dy|) pixels, the first half of them (rounded up) in its own column and the rest
// in the next: where cosmeticLine puts them. While both ends of each step lie inside a
// rectangular clip, so do all its pixels, and the steps are stored without a test each.
std::size_t Painter::cosmeticSteps(std::span<const Point> points, std::size_t i, Pixel colour,
                                   const PixelPattern& pattern, DashState& dash)
{
    if (!spans_.isRect() || i + 1 >= points.size()) {
        return i;
    }
    const Rect& b = spans_.bounds();
    const long long ox = origin_.x;
    const long long oy = origin_.y;
    long long x = points[i].x + ox;
    long long y = points[i].y + oy;
    if (x < b.left || x >= b.right || y < b.top || y >= b.bottom) {
        return i;
    }
    // x grows by one a step, so the steps inside the clip end at its right. First how far the
    // steps go one column right with both ends inside the clip's rows: all their pixels lie
    // inside the clip, and are stored without a test each.
    const std::size_t last = std::min(points.size() - 1, i + std::size_t(b.right - 1 - x));
    const long long top = b.top;
    const unsigned long long rows = (unsigned long long)(b.bottom - b.top);
    const Point* at = points.data();
    std::size_t end = i;
    while (end < last && (long long)at[end + 1].x == (long long)at[end].x + 1 &&
           (unsigned long long)(at[end + 1].y + oy - top) < rows) {
        ++end;
    }
    // What the loops need is kept here, where the pixels they store cannot change it.
    const std::ptrdiff_t stride = target_.width();
    const int period = pattern.period;
    int phase = period ? ((dash.position % period) + period) % period : 0;
    const bool* on = pattern.on;
    Pixel* p = target_.row(int(y)) + x;
    // A step of two rows or more: its pixels, the first half in its own column.
    auto steep = [&](long long dy) {
        const long long n = dy < 0 ? -dy : dy;
        const std::ptrdiff_t down = dy < 0 ? -stride : stride;
        const long long half = (n + 1) / 2;
        Pixel* q = p;
        for (long long k = 0; k < n; ++k, q += down) {
            if (period == 0 || on[phase]) {
                q[k < half ? 0 : 1] = colour;
            }
            if (period != 0 && ++phase == period) {
                phase = 0;
            }
        }
    };
    int from = at[i].y;
    if (period == 0) {
        for (std::size_t k = i; k < end; ++k) {
            const int to = at[k + 1].y;
            const long long dy = (long long)to - from;
            if (dy >= -1 && dy <= 1) {
                *p = colour;
            } else {
                steep(dy);
            }
            p += 1 + dy * stride;
            from = to;
        }
    } else {
        for (std::size_t k = i; k < end; ++k) {
            const int to = at[k + 1].y;
            const long long dy = (long long)to - from;
            if (dy >= -1 && dy <= 1) {
                if (on[phase]) {
                    *p = colour;
                }
                if (++phase == period) {
                    phase = 0;
                }
            } else {
                steep(dy);
            }
            p += 1 + dy * stride;
            from = to;
        }
        dash.position = phase;
    }
    return end;
}

void Painter::cosmeticPolyline(std::span<const Point> points, const Pen& pen)
{
    const PixelPattern pattern = cosmeticPixels(pen.style);
    DashState dash;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        i = cosmeticSteps(points, i, pen.colour, pattern, dash);
        if (i + 1 >= points.size()) {
            break;
        }
        cosmeticLine(points[i], points[i + 1], pen.colour, pattern, dash);
    }
    if (pen.lastPoint) {
        cosmeticEnd(points.back(), pen.colour, pattern, dash);
    }
}

} // namespace desk
