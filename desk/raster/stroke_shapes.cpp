#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "desk/raster/dash.h"
#include "desk/raster/stroke.h"

namespace desk {
namespace {

using PixelSet = std::set<std::pair<int, int>>; // (y, x)

PixelSet piecePixels(int dx, int dy, int width)
{
    const Rect everywhere{-64, -64, 64, 64};
    PixelSet pixels;
    strokePiece(spineOf(0, 0, dx, dy, width), everywhere, [&](int y, int left, int right) {
        for (int x = left; x < right; ++x) {
            pixels.insert({y, x});
        }
    });
    return pixels;
}

struct ShapeTable {
    std::vector<ShapePixel> pixels;
    std::vector<Shape> shapes; // [width - 1][shapeIndex(dx, dy)]

    ShapeTable()
    {
        struct Ranges {
            std::size_t first, middle, last;
        };
        std::vector<Ranges> ranges;
        for (int width = 1; width <= kShapeWidth; ++width) {
            const PixelSet cap = piecePixels(0, 0, width);
            for (int dy = -kShapeReach; dy <= kShapeReach; ++dy) {
                for (int dx = -kShapeReach; dx <= kShapeReach; ++dx) {
                    const PixelSet all = piecePixels(dx, dy, width);
                    Shape shape;
                    shape.box = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
                    // The cap's pixels first, so the tail is the run after them. Both runs are
                    // filled up to a multiple of kShapeStep with repeats of their own pixels.
                    std::vector<std::pair<int, int>> capPart;
                    std::vector<std::pair<int, int>> tailPart;
                    for (const auto& p : all) {
                        (cap.count(p) ? capPart : tailPart).push_back(p);
                    }
                    while (!tailPart.empty() && tailPart.size() % kShapeStep != 0) {
                        tailPart.push_back(tailPart.back());
                    }
                    while (!capPart.empty() &&
                           (capPart.size() + tailPart.size()) % kShapeStep != 0) {
                        capPart.push_back(capPart.front());
                    }
                    const std::size_t capCount = capPart.size();
                    std::vector<std::pair<int, int>> ordered = capPart;
                    ordered.insert(ordered.end(), tailPart.begin(), tailPart.end());
                    const std::size_t first = pixels.size();
                    for (const auto& [y, x] : ordered) {
                        pixels.push_back({std::int16_t(x), std::int16_t(y)});
                        shape.box.left = std::min(shape.box.left, x);
                        shape.box.right = std::max(shape.box.right, x + 1);
                        shape.box.top = std::min(shape.box.top, y);
                        shape.box.bottom = std::max(shape.box.bottom, y + 1);
                    }
                    shape.length = int(dashLength(dx, dy));
                    shapes.push_back(shape);
                    ranges.push_back({first, first + capCount, pixels.size()});
                }
            }
        }
        // The pixels are all in place now, so the views into them stay valid.
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            shapes[i].pixels = {pixels.data() + ranges[i].first, ranges[i].last - ranges[i].first};
            shapes[i].tail = {pixels.data() + ranges[i].middle, ranges[i].last - ranges[i].middle};
        }
    }
};

} // namespace

const Shape* strokeShapes(int width)
{
    static const ShapeTable kTable;
    return kTable.shapes.data() + std::size_t(width - 1) * kShapeSide * kShapeSide;
}

long long dashLength(long long dx, long long dy)
{
    return std::llround(std::sqrt(double(dx) * double(dx) + double(dy) * double(dy)) * kDashUnit);
}

} // namespace desk
