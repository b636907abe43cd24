#include "desk/media/scale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace desk::media {
namespace {

constexpr int kWeightBits = 14;
constexpr int kWholeWeight = 1 << kWeightBits;

// The source pixels that make one pixel of the result along one side, and their weights,
// which add up to kWholeWeight.
struct Taps {
    int first = 0;
    std::vector<int> weights;
};

// For each pixel [from, to) of a side `scaled` long, made from a side `source` long: a tent
// around the point it stands for, one source pixel wide a side, or as wide as a pixel of the
// result covers when shrinking.
std::vector<Taps> tapsOf(int from, int to, int source, int scaled)
{
    std::vector<Taps> all;
    all.reserve(std::size_t(to - from));
    const double step = double(source) / scaled;
    const double reach = std::max(1.0, step);
    for (int d = from; d < to; ++d) {
        const double centre = (d + 0.5) * step - 0.5;
        const int first = std::max(0, int(std::floor(centre - reach)) + 1);
        const int last = std::min(source - 1, int(std::ceil(centre + reach)) - 1);
        Taps taps;
        std::vector<double> weights;
        double total = 0;
        for (int s = first; s <= last; ++s) {
            const double weight = std::max(0.0, 1.0 - std::abs(s - centre) / reach);
            weights.push_back(weight);
            total += weight;
        }
        if (total <= 0) {
            // Past the edge: the edge pixel.
            taps.first = std::clamp(int(std::lround(centre)), 0, source - 1);
            taps.weights = {kWholeWeight};
            all.push_back(std::move(taps));
            continue;
        }
        // Whole weights that add up exactly: each rounded from the running total.
        taps.first = first;
        double running = 0;
        int given = 0;
        for (double weight : weights) {
            running += weight;
            const int upTo = int(std::lround(running / total * kWholeWeight));
            taps.weights.push_back(upTo - given);
            given = upTo;
        }
        all.push_back(std::move(taps));
    }
    return all;
}

} // namespace

void scalePart(const Bitmap& source, Size size, Rect part, Bitmap& into)
{
    part = part.intersect({0, 0, size.width, size.height});
    if (into.width() != part.width() || into.height() != part.height())
        into = Bitmap(part.width(), part.height());
    if (part.empty() || source.width() <= 0 || source.height() <= 0)
        return;
    const std::vector<Taps> across = tapsOf(part.left, part.right, source.width(), size.width);
    const std::vector<Taps> down = tapsOf(part.top, part.bottom, source.height(), size.height);

    // Each source row the part needs, scaled across once, its channels kept to 8 more bits.
    const int firstRow = down.front().first;
    int lastRow = firstRow;
    for (const Taps& t : down)
        lastRow = std::max(lastRow, t.first + int(t.weights.size()) - 1);
    const std::size_t width = std::size_t(part.width());
    std::vector<std::uint32_t> rows(std::size_t(lastRow - firstRow + 1) * width * 3);
    for (int y = firstRow; y <= lastRow; ++y) {
        const Pixel* in = source.row(y);
        std::uint32_t* out = rows.data() + std::size_t(y - firstRow) * width * 3;
        for (const Taps& t : across) {
            std::uint32_t r = 0, g = 0, b = 0;
            for (std::size_t k = 0; k < t.weights.size(); ++k) {
                const Pixel p = in[t.first + int(k)];
                const auto w = std::uint32_t(t.weights[k]);
                r += redOf(p) * w;
                g += greenOf(p) * w;
                b += blueOf(p) * w;
            }
            constexpr int kShift = kWeightBits - 8;
            constexpr std::uint32_t kHalf = 1u << (kShift - 1);
            *out++ = (r + kHalf) >> kShift;
            *out++ = (g + kHalf) >> kShift;
            *out++ = (b + kHalf) >> kShift;
        }
    }
    for (int y = 0; y < part.height(); ++y) {
        const Taps& t = down[std::size_t(y)];
        Pixel* out = into.row(y);
        for (std::size_t x = 0; x < width; ++x) {
            std::uint32_t channels[3] = {};
            for (std::size_t k = 0; k < t.weights.size(); ++k) {
                const std::uint32_t* in =
                    rows.data() + (std::size_t(t.first - firstRow) + k) * width * 3 + x * 3;
                const auto w = std::uint32_t(t.weights[k]);
                for (int c = 0; c < 3; ++c)
                    channels[c] += in[c] * w;
            }
            constexpr int kShift = kWeightBits + 8;
            constexpr std::uint32_t kHalf = 1u << (kShift - 1);
            out[x] =
                rgb(std::uint8_t(std::min<std::uint32_t>(255, (channels[0] + kHalf) >> kShift)),
                    std::uint8_t(std::min<std::uint32_t>(255, (channels[1] + kHalf) >> kShift)),
                    std::uint8_t(std::min<std::uint32_t>(255, (channels[2] + kHalf) >> kShift)));
        }
    }
}

} // namespace desk::media
