#include <climits>
#include <vector>

#include "desk/raster/dash.h"
#include "desk/raster/stroke.h"

namespace desk {
namespace {

constexpr int kSide = 2 * kShapeReach + 1;

struct ShapeTable {
    std::vector<ShapeSpan> spans;
    std::vector<Shape> shapes; // [width - 1][dy + reach][dx + reach]

    ShapeTable()
    {
        std::vector<std::pair<std::size_t, std::size_t>> ranges;
        const Rect everywhere{INT_MIN / 4, INT_MIN / 4, INT_MAX / 4, INT_MAX / 4};
        for (int width = 1; width <= kShapeWidth; ++width) {
            for (int dy = -kShapeReach; dy <= kShapeReach; ++dy) {
                for (int dx = -kShapeReach; dx <= kShapeReach; ++dx) {
                    std::size_t first = spans.size();
                    Shape shape;
                    shape.box = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
                    strokePiece(spineOf(0, 0, dx, dy, width), everywhere,
                                [&](int y, int left, int right) {
                                    spans.push_back(
                                        {std::int16_t(y), std::int16_t(left), std::int16_t(right)});
                                    shape.box.left = std::min(shape.box.left, left);
                                    shape.box.right = std::max(shape.box.right, right);
                                    shape.box.top = std::min(shape.box.top, y);
                                    shape.box.bottom = std::max(shape.box.bottom, y + 1);
                                });
                    shape.length = int(dashLength(dx, dy));
                    shapes.push_back(shape);
                    ranges.emplace_back(first, spans.size());
                }
            }
        }
        // The spans are all in place now, so the views into them stay valid.
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            shapes[i].spans = {spans.data() + ranges[i].first, ranges[i].second - ranges[i].first};
        }
    }
};

const ShapeTable& table()
{
    static const ShapeTable kTable;
    return kTable;
}

} // namespace

const Shape& strokeShape(int dx, int dy, int width)
{
    return table()
        .shapes[std::size_t(((width - 1) * kSide + dy + kShapeReach) * kSide + dx + kShapeReach)];
}

long long dashLength(long long dx, long long dy)
{
    return std::llround(std::sqrt(double(dx) * double(dx) + double(dy) * double(dy)) * kDashUnit);
}

} // namespace desk
