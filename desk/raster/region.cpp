#include "desk/raster/region.h"

#include <algorithm>
#include <climits>
#include <span>

namespace desk {
namespace {

struct Span {
    int left;
    int right;
};

// The rectangles of the band that covers row y, starting the search at `from`; `from` moves on
// past bands that end at or above y, so a sweep from top to bottom walks each list once.
std::span<const Rect> bandAt(const std::vector<Rect>& rects, std::size_t& from, int y)
{
    while (from < rects.size() && rects[from].bottom <= y) {
        ++from;
    }
    if (from == rects.size() || rects[from].top > y) {
        return {};
    }
    std::size_t end = from;
    while (end < rects.size() && rects[end].top == rects[from].top) {
        ++end;
    }
    return {rects.data() + from, end - from};
}

// Sweeps the edges of two rows of spans from left to right and keeps the x ranges where
// `keep(inA, inB)` holds. Edges at one x are all taken before deciding, so spans that touch
// come out as one.
template <class Keep>
void combineRow(std::span<const Rect> a, std::span<const Rect> b, Keep keep, std::vector<Span>& out)
{
    std::size_t i = 0;
    std::size_t j = 0;
    bool inA = false;
    bool inB = false;
    bool inside = false;
    int start = 0;
    auto nextA = [&] { return i < a.size() ? (inA ? a[i].right : a[i].left) : INT_MAX; };
    auto nextB = [&] { return j < b.size() ? (inB ? b[j].right : b[j].left) : INT_MAX; };
    for (;;) {
        int x = std::min(nextA(), nextB());
        if (x == INT_MAX) {
            break;
        }
        while (nextA() == x) {
            i += inA ? 1 : 0;
            inA = !inA;
        }
        while (nextB() == x) {
            j += inB ? 1 : 0;
            inB = !inB;
        }
        bool now = keep(inA, inB);
        if (now && !inside) {
            start = x;
        } else if (!now && inside) {
            out.push_back({start, x});
        }
        inside = now;
    }
}

// The whole operation: cut both regions at every top and bottom, combine row by row, and
// join a band to the one above when they touch and hold the same spans.
template <class Keep>
std::vector<Rect> combine(const std::vector<Rect>& a, const std::vector<Rect>& b, Keep keep)
{
    std::vector<int> ys;
    ys.reserve(2 * (a.size() + b.size()));
    for (const auto* list : {&a, &b}) {
        for (const Rect& r : *list) {
            ys.push_back(r.top);
            ys.push_back(r.bottom);
        }
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    std::vector<Rect> out;
    std::vector<Span> row;
    std::size_t fromA = 0;
    std::size_t fromB = 0;
    std::size_t lastBand = 0; // index in `out` of the last band's first rectangle
    for (std::size_t k = 0; k + 1 < ys.size(); ++k) {
        int top = ys[k];
        int bottom = ys[k + 1];
        row.clear();
        combineRow(bandAt(a, fromA, top), bandAt(b, fromB, top), keep, row);
        if (row.empty()) {
            continue;
        }
        bool joins =
            !out.empty() && out.back().bottom == top && out.size() - lastBand == row.size();
        for (std::size_t s = 0; joins && s < row.size(); ++s) {
            joins =
                out[lastBand + s].left == row[s].left && out[lastBand + s].right == row[s].right;
        }
        if (joins) {
            for (std::size_t s = lastBand; s < out.size(); ++s) {
                out[s].bottom = bottom;
            }
            continue;
        }
        lastBand = out.size();
        for (const Span& s : row) {
            out.push_back({s.left, top, s.right, bottom});
        }
    }
    return out;
}

// The same with a rectangle, redone only over the bands the rectangle's rows reach, and one
// band either side so that a band it makes equal to its neighbour still joins it; the bands
// above and below stay as they are. An update region gathers many small rectangles this way.
template <class Keep>
void combineWithRect(std::vector<Rect>& rects, const Rect& r, Keep keep)
{
    auto first = std::partition_point(rects.begin(), rects.end(),
                                      [&](const Rect& x) { return x.bottom <= r.top; });
    if (first != rects.begin()) {
        const int above = std::prev(first)->top;
        first = std::partition_point(rects.begin(), first,
                                     [&](const Rect& x) { return x.top < above; });
    }
    auto last =
        std::partition_point(first, rects.end(), [&](const Rect& x) { return x.top < r.bottom; });
    if (last != rects.end()) {
        const int below = last->top;
        last =
            std::partition_point(last, rects.end(), [&](const Rect& x) { return x.top <= below; });
    }
    const std::vector<Rect> window(first, last);
    const std::vector<Rect> combined = combine(window, std::vector<Rect>{r}, keep);
    const auto at = rects.erase(first, last);
    rects.insert(at, combined.begin(), combined.end());
}

constexpr auto kUnion = [](bool a, bool b) { return a || b; };
constexpr auto kDifference = [](bool a, bool b) { return a && !b; };
constexpr auto kIntersection = [](bool a, bool b) { return a && b; };

bool covers(const Rect& outer, const Rect& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

} // namespace

Region::Region(const Rect& r)
{
    if (!r.empty()) {
        rects_.push_back(r);
    }
}

Rect Region::bounds() const
{
    if (rects_.empty()) {
        return {};
    }
    Rect b = rects_.front();
    b.bottom = rects_.back().bottom;
    for (const Rect& r : rects_) {
        b.left = std::min(b.left, r.left);
        b.right = std::max(b.right, r.right);
    }
    return b;
}

bool Region::contains(Point p) const
{
    // Bands run top to bottom: find the first rectangle that ends below p.
    auto it = std::partition_point(rects_.begin(), rects_.end(),
                                   [&](const Rect& r) { return r.bottom <= p.y; });
    for (; it != rects_.end() && it->top <= p.y; ++it) {
        if (p.x >= it->left && p.x < it->right) {
            return true;
        }
    }
    return false;
}

bool Region::intersects(const Rect& r) const
{
    if (r.empty()) {
        return false;
    }
    for (const Rect& own : rects_) {
        if (own.top >= r.bottom) {
            break;
        }
        if (!own.intersect(r).empty()) {
            return true;
        }
    }
    return false;
}

void Region::unite(const Rect& r)
{
    if (r.empty()) {
        return;
    }
    if (rects_.empty() || covers(r, bounds())) {
        rects_.assign(1, r);
        return;
    }
    combineWithRect(rects_, r, kUnion);
}

void Region::unite(const Region& other)
{
    if (other.empty()) {
        return;
    }
    if (empty()) {
        rects_ = other.rects_;
        return;
    }
    rects_ = combine(rects_, other.rects_, kUnion);
}

void Region::subtract(const Rect& r)
{
    if (r.empty() || !intersects(r)) {
        return;
    }
    combineWithRect(rects_, r, kDifference);
}

void Region::subtract(const Region& other)
{
    if (empty() || other.empty()) {
        return;
    }
    rects_ = combine(rects_, other.rects_, kDifference);
}

void Region::intersect(const Rect& r)
{
    if (empty() || covers(r, bounds())) {
        return;
    }
    if (r.empty()) {
        rects_.clear();
        return;
    }
    rects_ = combine(rects_, std::vector<Rect>{r}, kIntersection);
}

void Region::intersect(const Region& other)
{
    if (empty()) {
        return;
    }
    rects_ = combine(rects_, other.rects_, kIntersection);
}

void Region::offset(int dx, int dy)
{
    for (Rect& r : rects_) {
        r = r.offset(dx, dy);
    }
}

} // namespace desk
