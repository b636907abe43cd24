#pragma once
// One cycle's curve of one person across one band: a sine with the given period and phase in
// pixels, one point per pixel column from x0 to x1, between y0 (its lowest) and y1.

#include <cstdint>

#include "core/band_samples.h"
#include "desk/pmapi/os2.h"

namespace pm {

// The y of the curve at column x.
std::int32_t curveY(std::int32_t x, std::int32_t periodPixels, std::int32_t phasePixels,
                    std::int32_t y0, std::int32_t y1);

// Draws it in the colour and line type given, and sets the line type back to the default.
// Nothing is drawn when x1 < x0 or the points cannot be had. `samples`, when given, keeps the
// points of the band for the next curve across it; samples of another band start over.
void plotCurve(HPS hps, std::int32_t periodPixels, std::int32_t phasePixels, LONG colour,
               LONG lineType, std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1,
               core::BandSamples* samples = nullptr);

} // namespace pm
