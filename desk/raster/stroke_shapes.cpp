#include <algorithm>
#include <climits>
#include <mutex>
#include <optional>
#include <vector>

#include "desk/raster/dash.h"
#include "desk/raster/stroke.h"

namespace desk {
namespace {

// A row of a piece: columns [left, right) of row y.
struct Row {
    int y, left, right;
};

std::vector<Row> pieceRows(int dx, int dy, int width)
{
    const Rect everywhere{-64, -64, 64, 64};
    std::vector<Row> rows;
    strokePiece(spineOf(0, 0, dx, dy, width), everywhere, [&](int y, int left, int right) {
        rows.push_back({y, left, right});
    });
    return rows;
}

// The shapes of one width, made the first time a pen of that width draws a piece.
struct ShapeTable {
    std::vector<ShapePixel> pixels;
    std::vector<Shape> shapes; // [shapeIndex(dx, dy)]

    explicit ShapeTable(int width)
    {
        struct Ranges {
            std::size_t first, middle, last;
        };
        std::vector<Ranges> ranges;
        // The starting cap, the piece from the start to itself, row by row from its top.
        const std::vector<Row> cap = pieceRows(0, 0, width);
        auto inCap = [&](int x, int y) {
            const int i = y - cap.front().y;
            return i >= 0 && i < int(cap.size()) && x >= cap[std::size_t(i)].left &&
                   x < cap[std::size_t(i)].right;
        };
        std::vector<ShapePixel> capPart;
        std::vector<ShapePixel> tailPart;
        for (int dy = -kShapeReach; dy <= kShapeReach; ++dy) {
            for (int dx = -kShapeReach; dx <= kShapeReach; ++dx) {
                // The cap's pixels first, so the tail is the run after them, each in the order
                // of rows and of columns in a row. Both runs are filled up to a multiple of
                // kShapeStep with repeats of their own pixels.
                capPart.clear();
                tailPart.clear();
                Shape shape;
                shape.box = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
                for (const Row& row : pieceRows(dx, dy, width)) {
                    for (int x = row.left; x < row.right; ++x) {
                        (inCap(x, row.y) ? capPart : tailPart)
                            .push_back({std::int16_t(x), std::int16_t(row.y)});
                    }
                    shape.box.left = std::min(shape.box.left, row.left);
                    shape.box.right = std::max(shape.box.right, row.right);
                    shape.box.top = std::min(shape.box.top, row.y);
                    shape.box.bottom = std::max(shape.box.bottom, row.y + 1);
                }
                while (!tailPart.empty() && tailPart.size() % kShapeStep != 0) {
                    tailPart.push_back(tailPart.back());
                }
                while (!capPart.empty() && (capPart.size() + tailPart.size()) % kShapeStep != 0) {
                    capPart.push_back(capPart.front());
                }
                const std::size_t first = pixels.size();
                pixels.insert(pixels.end(), capPart.begin(), capPart.end());
                pixels.insert(pixels.end(), tailPart.begin(), tailPart.end());
                shape.length = int(dashLength(dx, dy));
                shapes.push_back(shape);
                ranges.push_back({first, first + capPart.size(), pixels.size()});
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
    static std::once_flag made[kShapeWidth];
    static std::optional<ShapeTable> tables[kShapeWidth];
    const std::size_t i = std::size_t(width - 1);
    std::call_once(made[i], [&] { tables[i].emplace(width); });
    return tables[i]->shapes.data();
}

long long dashLength(long long dx, long long dy)
{
    return std::llround(std::sqrt(double(dx) * double(dx) + double(dy) * double(dy)) * kDashUnit);
}

} // namespace desk
