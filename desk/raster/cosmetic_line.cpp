// One-pixel lines. Each step moves one pixel along the longer axis; the other coordinate is the
// exact line's, rounded to the nearest pixel with halves going to the larger coordinate, so a
// line covers the same pixels whichever end it starts from.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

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
                    // Four periods a round: a dotted line is one store a period.
                    std::ptrdiff_t at = j * stride;
                    long long i = 0;
                    for (; i + 4 <= periods; i += 4, at += 4 * jump) {
                        p[at] = colour;
                        p[at + jump] = colour;
                        p[at + 2 * jump] = colour;
                        p[at + 3 * jump] = colour;
                    }
                    for (; i < periods; ++i, at += jump) {
                        p[at] = colour;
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

namespace {

// A curve steps one column right at a time and any number of rows up or down. As a line a step
// has n = max(1, |dy|) pixels, one a row, the first (n + 1) / 2 of them in its own column and the
// rest in the next: where cosmeticLine puts them. So each column holds one run of rows, the tail
// of the step before and the head of its own, and where the pattern stands on every pixel of it
// follows from where it stood when the step began: n places further for each step.
class CurveSteps {
public:
    CurveSteps(Bitmap& target, std::span<const Point> points, std::size_t first, Point origin,
               Pixel colour, const PixelPattern& pattern, const std::uint8_t* laidOut)
        : pixels_(target.row(0)), width_(target.width()), at_(points.data()), first_(first),
          column_((long long)points[first].x + origin.x), oy_(origin.y), colour_(colour),
          pattern_(pattern), laidOut_(laidOut)
    {}

    long long column(std::size_t k) const { return column_ + (long long)(k - first_); }

    int advance(int phase, long long count) const
    {
        const int period = pattern_.period;
        if (period == 0) {
            return 0;
        }
        const long long at = phase + count;
        return int(at < period ? at : at < 2 * period ? at - period : at % period);
    }

    // Where the pattern stands after step k, from `phase` at its start.
    int after(std::size_t k, int phase) const
    {
        return advance(phase, std::max(1LL, std::llabs((long long)at_[k + 1].y - at_[k].y)));
    }

    // Whether step k goes one column right.
    bool unit(std::size_t k) const { return (long long)at_[k + 1].x == (long long)at_[k].x + 1; }

    // The unit steps from k up to `end` drawn where they fall in r, a rectangle of the clip, the
    // pattern standing at `phase` at step k. Moves k and phase on to the first step right of r,
    // the first that is not a unit step, or the end.
    void walk(const Rect& r, std::size_t& k, int& phase, std::size_t end) const
    {
        // Steps left of r's columns show nothing, and the one just left of them only its tail.
        while (k < end && column(k) < r.left - 1 && unit(k)) {
            phase = after(k, phase);
            ++k;
        }
        if (k < end && column(k) < r.left && unit(k)) {
            phase = clipped(k, r, phase);
            ++k;
        }
        // Both columns of each of these steps lie inside r.
        if (k < end && column(k) < r.right - 1) {
            const std::size_t to = std::min(end, k + std::size_t(r.right - 1 - column(k)));
            k = pattern_.period ? inner<true>(r, k, to, phase) : inner<false>(r, k, to, phase);
        }
        // The last column of r has only the step's head.
        if (k < end && column(k) < r.right && unit(k)) {
            phase = clipped(k, r, phase);
            ++k;
        }
    }

    // From step k on, the unit steps up to `end`, none of whose pixels can be seen.
    void skip(std::size_t& k, int& phase, std::size_t end) const
    {
        for (; k < end && unit(k); ++k) {
            phase = after(k, phase);
        }
    }

private:
    // Pixels j in [from, to) of a step down column x from row y0 (one row a pixel, `down` -1
    // or 1), those in r's rows drawn; the pattern stands at `phase` on pixel 0.
    void upright(long long x, long long y0, long long down, long long from, long long to,
                 const Rect& r, int phase) const
    {
        from = std::max(from, down > 0 ? r.top - y0 : y0 - (r.bottom - 1));
        to = std::min(to, down > 0 ? r.bottom - y0 : y0 - r.top + 1);
        if (from >= to) {
            return;
        }
        std::ptrdiff_t at = std::ptrdiff_t(y0 + down * from) * width_ + std::ptrdiff_t(x);
        const std::ptrdiff_t stride = down * width_;
        const int period = pattern_.period;
        int p = advance(phase, from);
        for (long long j = from; j < to; ++j, at += stride) {
            if (period == 0 || pattern_.on[p]) {
                pixels_[at] = colour_;
            }
            if (period != 0 && ++p == period) {
                p = 0;
            }
        }
    }

    // Step k's pixels inside r, its head in its own column and its tail in the next; where the
    // pattern stands after it.
    [[gnu::noinline]] int clipped(std::size_t k, const Rect& r, int phase) const
    {
        const long long c = column(k);
        const long long dy = (long long)at_[k + 1].y - at_[k].y;
        const long long n = std::max(1LL, std::llabs(dy));
        const long long half = (n + 1) / 2;
        const long long y0 = at_[k].y + oy_;
        const long long down = dy < 0 ? -1 : 1;
        if (c >= r.left && c < r.right) {
            upright(c, y0, down, 0, half, r, phase);
        }
        if (c + 1 >= r.left && c + 1 < r.right) {
            upright(c + 1, y0, down, half, n, r, phase);
        }
        return advance(phase, n);
    }

    // The unit steps from `from` up to `to`, both columns of each inside r: a step of at most
    // one row is one pixel, tested against r's rows only. Where they stopped, and the pattern
    // there.
    template <bool Dashed>
    std::size_t inner(const Rect& r, std::size_t from, std::size_t to, int& phase) const
    {
        while (from < to) {
            from = level<Dashed>(r, from, to, phase);
            if (from == to || !unit(from)) {
                break;
            }
            phase = clipped(from, r, phase);
            ++from;
        }
        return from;
    }

    // From step `from` on, the unit steps of at most one row up to `to`: one pixel each. Where
    // they stopped, at `to` or at another step, and the pattern there.
    template <bool Dashed>
    [[gnu::noinline]] std::size_t level(const Rect& r, std::size_t from, std::size_t to,
                                        int& phase) const
    {
        // Kept here, where the pixels the loop stores cannot change them, and with nothing
        // called in the loop, kept in registers: the offset of the step's pixel in the target,
        // its row counted from r's top, and the x the next point must have.
        Pixel* const pixels = pixels_;
        const std::ptrdiff_t width = width_;
        const Pixel colour = colour_;
        const Point* const at = at_;
        const unsigned long long rows = (unsigned long long)(r.bottom - r.top);
        // Step j's place in the pattern, read from the pattern laid out step after step: no
        // place carried from step to step, whose wrap would hold each step up.
        const std::uint8_t* const on = laidOut_;
        const std::ptrdiff_t place = std::ptrdiff_t(phase) - std::ptrdiff_t(from);
        long long y = at[from].y;
        long long rel = y + oy_ - r.top;
        std::ptrdiff_t offset = std::ptrdiff_t(y + oy_) * width + std::ptrdiff_t(column(from));
        long long x = (long long)at[from].x + 1;
        std::size_t j = from;
        for (; j < to; ++j) {
            const Point next = at[j + 1];
            const long long dy = next.y - y;
            if ((long long)next.x != x || (unsigned long long)(dy + 1) > 2) {
                break;
            }
            if ((unsigned long long)rel < rows && (!Dashed || on[std::ptrdiff_t(j) + place])) {
                pixels[offset] = colour;
            }
            y = next.y;
            rel += dy;
            offset += dy * width + 1;
            ++x;
        }
        phase = advance(phase, (long long)(j - from));
        return j;
    }

    Pixel* pixels_;
    std::ptrdiff_t width_;
    const Point* at_;
    std::size_t first_;
    long long column_; // the target column of step first_
    long long oy_;
    Pixel colour_;
    const PixelPattern& pattern_;
    // The pattern's places one after another from place 0, for the place of every step from
    // the first, however far the pattern stood at it.
    const std::uint8_t* laidOut_;
};

} // namespace

std::size_t Painter::cosmeticSteps(std::span<const Point> points, std::size_t i, Pixel colour,
                                   const PixelPattern& pattern, DashState& dash)
{
    const std::size_t last = points.size() - 1;
    if (i >= last || (long long)points[i + 1].x != (long long)points[i].x + 1) {
        return i;
    }
    const int period = pattern.period;
    thread_local std::vector<std::uint8_t> laidOut;
    if (period != 0) {
        // No more steps are drawn in a row than there are columns in the clip.
        const std::size_t length =
            std::size_t(period) + std::min(last - i, std::size_t(spans_.bounds().width()));
        laidOut.resize(length);
        std::copy(pattern.on, pattern.on + period, laidOut.begin());
        for (std::size_t n = std::size_t(period); n < length; n *= 2) {
            std::copy_n(laidOut.begin(), std::min(n, length - n), laidOut.begin() + n);
        }
    }
    const CurveSteps steps(target_, points, i, origin_, colour, pattern, laidOut.data());
    int phase = period ? ((dash.position % period) + period) % period : 0;
    if (spans_.isRect()) {
        std::size_t k = i;
        steps.walk(spans_.bounds(), k, phase, last);
        steps.skip(k, phase, last);
        dash.position = phase;
        return k;
    }
    // Through a clip of several rectangles, one rectangle at a time, each from where the
    // pattern stands at the first step that reaches it.
    thread_local std::vector<int> phases;
    phases.assign(1, phase);
    std::size_t end = i;
    for (; end < last && steps.unit(end); ++end) {
        if (period != 0) {
            phases.push_back(steps.after(end, phases.back()));
        }
    }
    if (end == i) {
        return i;
    }
    for (const Rect& r : spans_.rects()) {
        if (steps.column(end) < r.left || steps.column(i) >= r.right) {
            continue;
        }
        std::size_t from = i;
        if (steps.column(i) < r.left - 1) {
            from = i + std::size_t(r.left - 1 - steps.column(i));
        }
        int at = period ? phases[from - i] : 0;
        steps.walk(r, from, at, end);
    }
    dash.position = phases.back();
    return end;
}

void Painter::cosmeticPolyline(std::span<const Point> points, const Pen& pen)
{
    if (spans_.empty()) {
        return;
    }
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
