#include "pm/curve.h"

#include <cmath>

#include "core/allocation.h"

namespace pm {

namespace {

// The program's own pi.
constexpr double kPi = 3.141593;

} // namespace

std::int32_t curveY(std::int32_t x, std::int32_t periodPixels, std::int32_t phasePixels,
                    std::int32_t y0, std::int32_t y1)
{
    std::int32_t h = y1 - y0;
    std::int32_t mid = y0 + h / 2;
    double k = 2.0 * kPi / periodPixels;
    // The cast drops the fraction. With period 12, x + phase 1, y0 20 and y1 120, mid is 70 and
    // the sine about 0.5, which gives 95.
    return std::int32_t(std::sin((x + phasePixels) * k) * (h / 2.0) + mid);
}

void plotCurve(HPS hps, std::int32_t periodPixels, std::int32_t phasePixels, LONG colour,
               LONG lineType, std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1,
               core::BandSamples* samples)
{
    GpiSetColor(hps, colour);
    GpiSetLineType(hps, lineType);
    std::int32_t n = x1 - x0 + 1;
    // Every point is written below.
    POINTL* points = n >= 1 ? core::allocateArrayForOverwrite<POINTL>(std::size_t(n)) : nullptr;
    if (points != nullptr) {
        if (samples != nullptr) {
            // A point depends on its column only through x + phasePixels. Once the band's
            // columns have come up, every sample is there, and the points are copied in a loop
            // without a branch.
            const std::int32_t first = x0 + phasePixels;
            const std::int32_t last = x1 + phasePixels;
            std::int32_t* ys = core::bandSamples(*samples, periodPixels, y0, y1, first, last);
            if (!core::samplesKnown(*samples, first, last)) {
                for (std::int32_t j = 0; j < n; ++j)
                    if (ys[j] == core::kNoSample)
                        ys[j] = curveY(x0 + j, periodPixels, phasePixels, y0, y1);
                core::noteSamplesKnown(*samples, first, last);
            }
            const std::int32_t* in = ys;
            for (std::int32_t j = 0; j < n; ++j)
                points[j] = {x0 + j, in[j]};
        } else {
            for (std::int32_t j = 0; j < n; ++j)
                points[j] = {x0 + j, curveY(x0 + j, periodPixels, phasePixels, y0, y1)};
        }
        GpiMove(hps, &points[0]);
        GpiPolyLine(hps, n - 1, points + 1);
        core::releaseArray(points);
    }
    // The ticks, edges and zero lines drawn after the curves are solid, grid or no grid.
    GpiSetLineType(hps, LINETYPE_DEFAULT);
}

} // namespace pm
