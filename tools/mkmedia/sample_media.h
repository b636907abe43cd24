#pragma once
// The sample media the build puts beside the programs: a short movie of the three waves
// scrolling by, and three little sounds. All of it is made here, from nothing.

#include <string>

#include "core/cycles.h"
#include "core/people.h"
#include "desk/raster/bitmap.h"

namespace mkmedia {

// The movie: frames of kWidth x kHeight, kFramesPerSecond, kFrameCount in all (3 seconds).
inline constexpr int kWidth = 160;
inline constexpr int kHeight = 120;
inline constexpr int kFramesPerSecond = 15;
inline constexpr int kFrameCount = 45;

// Below a title strip, one band per cycle, top to bottom in the chart's order, each wave in
// the colour of the chart's first person.
inline constexpr int kTitleHeight = 15;
inline constexpr int kBandHeight = 35;
inline desk::Rect bandOf(int cycle)
{
    return desk::Rect::fromSize(0, kTitleHeight + cycle * kBandHeight, kWidth, kBandHeight);
}
inline constexpr desk::Pixel colourOf(int cycle)
{
    const core::RgbColour c = core::kCurveColours[std::size_t(cycle)].windows;
    return desk::rgb(c.red, c.green, c.blue);
}

desk::Bitmap drawFrame(int k);

// The frames and timing of a movie; the sample's by default. Video 1 codes blocks of 4 x 4
// pixels, so both sides are multiples of 4.
struct MovieShape {
    int width = kWidth;
    int height = kHeight;
    int frames = kFrameCount;
    int rateNumerator = kFramesPerSecond; // frames a second, as a fraction
    int rateDenominator = 1;
};

// Each returns false, having said why on stderr, when the file cannot be written.
bool writeMovie(const std::string& path, const MovieShape& shape = {});
bool writeSounds(const std::string& folder);

} // namespace mkmedia
