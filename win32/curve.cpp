#include "win32/curve.h"

#include <cmath>

#include "core/allocation.h"

namespace win32 {

namespace {

// Not 2 pi and pi: the program's own constants, the second exactly half the first.
constexpr double kFullTurn = 6.283190718;
constexpr double kPhaseShift = 3.141595359;
static_assert(kPhaseShift * 2 == kFullTurn);

} // namespace

HPEN createCurvePen(COLORREF colour, int lineStyle, std::int32_t penWidth)
{
    LOGBRUSH brush{BS_SOLID, colour, 0};
    return ExtCreatePen(DWORD(PS_GEOMETRIC | lineStyle), DWORD(penWidth), &brush, 0, nullptr);
}

std::int32_t drawCycleCurve(HDC surface, std::int32_t periodPixels, std::int32_t phasePixels,
                            COLORREF colour, int lineStyle, std::int32_t left, std::int32_t top,
                            std::int32_t right, std::int32_t bottom, std::int32_t penWidth)
{
    HPEN pen = createCurvePen(colour, lineStyle, penWidth);
    SelectObject(surface, pen);

    std::int32_t result = 1;
    std::int32_t n = right - left + 1;
    POINT* points = n > 0 ? core::allocateArray<POINT>(std::size_t(n)) : nullptr;
    if (points != nullptr) {
        double r = kFullTurn / periodPixels;
        std::int32_t half = (bottom - top) / 2;
        std::int32_t mid = top + half;
        std::int32_t amplitude = half - 3;
        for (std::int32_t i = 0; i < n; ++i) {
            std::int32_t x = left + i;
            std::int32_t t = x + phasePixels;
            double v = double(mid) + double(amplitude) * std::sin(double(t) * r + kPhaseShift);
            points[i] = {x, std::int32_t(v)};
        }
        Polyline(surface, points, int(n));
        core::releaseArray(points);
        result = 0;
    }

    SelectObject(surface, GetStockObject(NULL_PEN));
    DeleteObject(pen);
    return result;
}

} // namespace win32
