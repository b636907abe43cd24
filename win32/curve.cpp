#include "win32/curve.h"

#include <cmath>

#include "core/allocation.h"

namespace win32 {

namespace {

// Not 2 pi and pi: the program's own constants, the second exactly half the first.
constexpr double kFullTurn = 6.283190718;
constexpr double kPhaseShift = 3.141595359;
static_assert(kPhaseShift * 2 == kFullTurn);

struct Wave {
    double radiansPerPixel;
    std::int32_t mid;
    std::int32_t amplitude;

    // For a band from 100 to 201, mid is 150 and amplitude 50 - 3 = 47, so the curve stays between
    // 103 and 197, clear of the band's edges.
    Wave(std::int32_t periodPixels, std::int32_t top, std::int32_t bottom)
        : radiansPerPixel(kFullTurn / periodPixels), mid(top + (bottom - top) / 2),
          amplitude((bottom - top) / 2 - 3)
    {}

    // The y of the column t pixels into the cycle, truncated toward zero.
    std::int32_t y(std::int32_t t) const
    {
        // Screen y grows downward, so the half turn makes a cycle start by rising: in that band, a
        // quarter period in, y is about 103.
        double v =
            double(mid) + double(amplitude) * std::sin(double(t) * radiansPerPixel + kPhaseShift);
        return std::int32_t(v);
    }
};

} // namespace

HPEN createCurvePen(COLORREF colour, int lineStyle, std::int32_t penWidth)
{
    LOGBRUSH brush{BS_SOLID, colour, 0};
    return ExtCreatePen(DWORD(PS_GEOMETRIC | lineStyle), DWORD(penWidth), &brush, 0, nullptr);
}

std::int32_t drawCycleCurve(HDC surface, std::int32_t periodPixels, std::int32_t phasePixels,
                            COLORREF colour, int lineStyle, std::int32_t left, std::int32_t top,
                            std::int32_t right, std::int32_t bottom, std::int32_t penWidth,
                            core::BandSamples* samples, HPEN pen)
{
    const bool own = pen == nullptr;
    if (own)
        pen = createCurvePen(colour, lineStyle, penWidth);
    SelectObject(surface, pen);

    std::int32_t result = 1;
    std::int32_t n = right - left + 1;
    POINT* points = n > 0 ? core::allocateArrayForOverwrite<POINT>(std::size_t(n)) : nullptr;
    if (points != nullptr) {
        const Wave wave(periodPixels, top, bottom);
        if (samples != nullptr) {
            std::int32_t* ys = core::bandSamples(*samples, periodPixels, top, bottom,
                                                 left + phasePixels, right + phasePixels);
            // Once the band's columns have come up, every sample is there: the points are
            // copied and the samples looked at in one pass without a branch a point, and only
            // when some were missing are they worked out and copied again.
            int missing = 0;
            for (std::int32_t i = 0; i < n; ++i) {
                missing |= ys[i] == core::kNoSample ? 1 : 0;
                points[i] = {left + i, ys[i]};
            }
            if (missing) {
                for (std::int32_t i = 0; i < n; ++i) {
                    if (ys[i] == core::kNoSample)
                        ys[i] = wave.y(left + i + phasePixels);
                    points[i] = {left + i, ys[i]};
                }
            }
        } else {
            for (std::int32_t i = 0; i < n; ++i)
                points[i] = {left + i, wave.y(left + i + phasePixels)};
        }
        Polyline(surface, points, int(n));
        core::releaseArray(points);
        result = 0;
    }

    SelectObject(surface, GetStockObject(NULL_PEN));
    if (own)
        DeleteObject(pen);
    return result;
}

} // namespace win32
