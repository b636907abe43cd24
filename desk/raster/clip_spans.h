#pragma once
// The painter's clip, laid out for drawing: its bands with their spans, so that a row of pixels
// finds the pieces it may touch without walking the whole region. Internal to the raster.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "desk/raster/region.h"

namespace desk {

class ClipSpans {
public:
    ClipSpans() = default;
    explicit ClipSpans(const Region& clip);

    bool empty() const { return bands_.empty(); }
    const Rect& bounds() const { return bounds_; }
    // The whole clip is one rectangle: whatever lies inside bounds() may be drawn.
    bool isRect() const { return rects_.size() == 1; }

    bool contains(int x, int y) const;

    // Calls draw(left, right) for each visible piece of [left, right) on row y.
    template <class Draw>
    void forEachPiece(int y, int left, int right, Draw&& draw) const
    {
        if (y < bounds_.top || y >= bounds_.bottom || left >= right) {
            return;
        }
        if (isRect()) {
            int l = std::max(left, bounds_.left);
            int r = std::min(right, bounds_.right);
            if (l < r) {
                draw(l, r);
            }
            return;
        }
        const Band& band = bandOf(y);
        for (std::uint32_t i = band.first; i < band.last; ++i) {
            const Rect& c = rects_[i];
            if (c.left >= right) {
                break;
            }
            int l = std::max(left, c.left);
            int r = std::min(right, c.right);
            if (l < r) {
                draw(l, r);
            }
        }
    }

    // Calls draw(top, bottom) for each visible piece of rows [top, bottom) in column x, top to
    // bottom.
    template <class Draw>
    void forEachColumnPiece(int x, int top, int bottom, Draw&& draw) const
    {
        if (x < bounds_.left || x >= bounds_.right || top >= bottom) {
            return;
        }
        if (isRect()) {
            int t = std::max(top, bounds_.top);
            int b = std::min(bottom, bounds_.bottom);
            if (t < b) {
                draw(t, b);
            }
            return;
        }
        auto band = std::partition_point(bands_.begin(), bands_.end(),
                                         [&](const Band& b) { return b.bottom <= top; });
        for (; band != bands_.end() && band->top < bottom; ++band) {
            for (std::uint32_t i = band->first; i < band->last && rects_[i].left <= x; ++i) {
                if (x < rects_[i].right) {
                    draw(std::max(top, band->top), std::min(bottom, band->bottom));
                    break;
                }
            }
        }
    }

    // Calls draw(piece) for each non-empty piece of `area` inside the clip, top to bottom;
    // only the bands the area reaches are looked at.
    template <class Draw>
    void forEachRect(const Rect& area, Draw&& draw) const
    {
        auto band = std::partition_point(bands_.begin(), bands_.end(),
                                         [&](const Band& b) { return b.bottom <= area.top; });
        for (; band != bands_.end() && band->top < area.bottom; ++band) {
            for (std::uint32_t i = band->first; i < band->last; ++i) {
                const Rect piece = rects_[i].intersect(area);
                if (!piece.empty()) {
                    draw(piece);
                }
            }
        }
    }

    struct Band {
        int top = 0;
        int bottom = 0;
        std::uint32_t first = 0; // rects_[first, last) share this band
        std::uint32_t last = 0;
    };
    const std::vector<Band>& bands() const { return bands_; }
    const std::vector<Rect>& rects() const { return rects_; }

private:
    // The band that holds row y, or an empty one for a row in a gap between bands.
    const Band& bandOf(int y) const;

    std::vector<Rect> rects_;
    std::vector<Band> bands_;
    Rect bounds_;
    mutable std::size_t lastBand_ = 0; // rows come in runs; start looking where the last was
    Band gap_;
};

} // namespace desk
