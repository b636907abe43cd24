#pragma once
// A set of pixels made of rectangles: the update region of a window, a clip. A real union, not
// one bounding box: the rectangles never overlap and are kept in bands from top to bottom, each
// band's rectangles from left to right, so that equal sets have equal rectangle lists.

#include <vector>

#include "desk/raster/geometry.h"

namespace desk {

class Region {
public:
    Region() = default;
    explicit Region(const Rect& r);

    bool empty() const { return rects_.empty(); }
    const std::vector<Rect>& rects() const { return rects_; }
    Rect bounds() const;
    bool contains(Point p) const;
    bool intersects(const Rect& r) const;

    void clear() { rects_.clear(); }
    void unite(const Rect& r);
    void unite(const Region& other);
    void subtract(const Rect& r);
    void subtract(const Region& other);
    void intersect(const Rect& r);
    void intersect(const Region& other);
    void offset(int dx, int dy);

    friend bool operator==(const Region&, const Region&) = default;

private:
    std::vector<Rect> rects_;
};

} // namespace desk
