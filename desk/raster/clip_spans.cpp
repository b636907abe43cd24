/*
 * Groups a region's rectangles into bands once, then answers point and row queries from them. It
 * relies on rectangles coming top to bottom, and left to right within a band. Const queries update
 * lastBand_, so threads must not share an object.
 */
#include "desk/raster/clip_spans.h"

#include <algorithm>

namespace desk {

ClipSpans::ClipSpans(const Region& clip) : rects_(clip.rects()), bounds_(clip.bounds())
{
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        if (bands_.empty() || bands_.back().top != rects_[i].top) {
            bands_.push_back({rects_[i].top, rects_[i].bottom, std::uint32_t(i), std::uint32_t(i)});
        }
        // Rectangles with tops 0, 0 and 5 give the index ranges [0, 2) and [2, 3).
        bands_.back().last = std::uint32_t(i + 1);
    }
}

const ClipSpans::Band& ClipSpans::bandOf(int y) const
{
    if (bands_.empty()) {
        return gap_;
    }
    const Band& last = bands_[lastBand_];
    if (y >= last.top && y < last.bottom) {
        return last;
    }
    auto it = std::partition_point(bands_.begin(), bands_.end(),
                                   [y](const Band& b) { return b.bottom <= y; });
    // The band found is the first to end below y; if it also starts below y, the row is in a gap.
    if (it == bands_.end() || it->top > y) {
        return gap_;
    }
    lastBand_ = std::size_t(it - bands_.begin());
    return *it;
}

bool ClipSpans::contains(int x, int y) const
{
    if (!bounds_.contains({x, y})) {
        return false;
    }
    if (isRect()) {
        return true;
    }
    const Band& band = bandOf(y);
    for (std::uint32_t i = band.first; i < band.last; ++i) {
        if (x < rects_[i].left) {
            return false;
        }
        if (x < rects_[i].right) {
            return true;
        }
    }
    return false;
}

} // namespace desk
