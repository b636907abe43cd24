#pragma once
// The dash patterns of pen.h as numbers. Internal to the raster.

#include <cstdint>
#include <span>

#include "desk/raster/pen.h"

namespace desk {

// Geometric lengths are kept in 1/256 pixel, so that dashes run on smoothly along a curve
// made of short segments.
constexpr int kDashUnit = 256;

// Alternating on and off lengths, starting with on: pixels for cosmetic pens, multiples of the
// width for geometric ones. Empty for Solid and Null.
std::span<const std::uint8_t> cosmeticPattern(LineStyle style);
std::span<const std::uint8_t> geometricPattern(LineStyle style);

// A cosmetic pattern unrolled into one flag a pixel: on[(position + k) % period].
struct PixelPattern {
    int period = 0; // 0: solid
    bool on[64] = {};
};
const PixelPattern& cosmeticPixels(LineStyle style);

} // namespace desk
