#include "core/band_samples.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;

namespace {

// The samples of t from first to last, as the painting reads them.
std::vector<std::int32_t> read(BandSamples& s, std::int32_t period, std::int32_t top,
                               std::int32_t bottom, std::int32_t first, std::int32_t last)
{
    const std::int32_t* ys = bandSamples(s, period, top, bottom, first, last);
    return {ys, ys + (last - first + 1)};
}

constexpr std::int32_t N = kNoSample;

} // namespace

TEST(BandSamples, WhatIsWorkedOutStaysAtItsTAsTheColumnsReachFurtherEitherWay)
{
    BandSamples s;
    EXPECT_EQ(read(s, 230, 10, 90, 10, 12), (std::vector<std::int32_t>{N, N, N}));
    std::int32_t* ys = bandSamples(s, 230, 10, 90, 10, 12);
    ys[0] = 50, ys[1] = 51, ys[2] = 52;

    // A later paint of the same band reaches two columns further left and right.
    EXPECT_EQ(read(s, 230, 10, 90, 8, 14), (std::vector<std::int32_t>{N, N, 50, 51, 52, N, N}));
    // And a narrower one finds each t where it was.
    EXPECT_EQ(read(s, 230, 10, 90, 11, 12), (std::vector<std::int32_t>{51, 52}));
    bandSamples(s, 230, 10, 90, 14, 14)[0] = 54;
    EXPECT_EQ(read(s, 230, 10, 90, 12, 14), (std::vector<std::int32_t>{52, N, 54}));
}

TEST(BandSamples, AnotherPeriodOrPlaceStartsOver)
{
    struct Band {
        std::int32_t period, top, bottom;
    };
    const Band kOthers[] = {{280, 10, 90}, {230, 11, 90}, {230, 10, 91}};
    for (const Band& other : kOthers) {
        SCOPED_TRACE(std::to_string(other.period) + " " + std::to_string(other.top) + " " +
                     std::to_string(other.bottom));
        BandSamples s;
        bandSamples(s, 230, 10, 90, 0, 1)[1] = 7;
        EXPECT_EQ(read(s, other.period, other.top, other.bottom, 0, 2),
                  (std::vector<std::int32_t>{N, N, N}));
        // The first band again is a new one as well.
        EXPECT_EQ(read(s, 230, 10, 90, 0, 1), (std::vector<std::int32_t>{N, N}));
    }
}

TEST(BandSamples, TheKnownSpanGrowsWhereFilledSpansMeetAndStartsOverWithTheBand)
{
    BandSamples s;
    bandSamples(s, 230, 10, 90, 0, 100);
    EXPECT_FALSE(samplesKnown(s, 0, 0));
    noteSamplesKnown(s, 10, 20);
    EXPECT_TRUE(samplesKnown(s, 10, 20));
    EXPECT_FALSE(samplesKnown(s, 9, 20));
    EXPECT_FALSE(samplesKnown(s, 10, 21));
    // Touching on either side, and overlapping.
    noteSamplesKnown(s, 21, 30);
    noteSamplesKnown(s, 5, 9);
    noteSamplesKnown(s, 25, 40);
    EXPECT_TRUE(samplesKnown(s, 5, 40));
    // Apart: the longer span is kept.
    noteSamplesKnown(s, 50, 60);
    EXPECT_TRUE(samplesKnown(s, 5, 40));
    EXPECT_FALSE(samplesKnown(s, 50, 60));
    noteSamplesKnown(s, 42, 90);
    EXPECT_TRUE(samplesKnown(s, 42, 90));
    EXPECT_FALSE(samplesKnown(s, 5, 40));
    // Another band knows nothing yet.
    bandSamples(s, 280, 10, 90, 42, 90);
    EXPECT_FALSE(samplesKnown(s, 42, 42));
}
