#pragma once
// One biorhythm curve across one band, one sample per pixel column, as a single polyline.

#include <cstdint>

#include "core/band_samples.h"
#include "desk/winapi/windows.h"

namespace win32 {

// Draws columns left to right (inclusive) of a wave periodPixels long whose start lies
// phasePixels before x = 0, between the band's top and bottom. 1 when the point storage could
// not be had (nothing is drawn), else 0; the pen is released on every path. `samples`, when
// given, keeps the points of the band for the next curve across it; samples of another band
// start over. `pen`, when given, is the pen of that colour, style and width, which the caller
// keeps: the curve draws with it and leaves it to its owner.
std::int32_t drawCycleCurve(HDC surface, std::int32_t periodPixels, std::int32_t phasePixels,
                            COLORREF colour, int lineStyle, std::int32_t left, std::int32_t top,
                            std::int32_t right, std::int32_t bottom, std::int32_t penWidth,
                            core::BandSamples* samples = nullptr, HPEN pen = nullptr);

// The geometric pen of a person's curves: also the legend's sample.
HPEN createCurvePen(COLORREF colour, int lineStyle, std::int32_t penWidth);

} // namespace win32
