#pragma once
// The points of one band's curves, kept from curve to curve and from paint to paint. The curves
// of a band share its period and its place, so a column that lies t pixels into the cycle gets
// the same point on every curve and in every paint: each t is worked out once, with exactly the
// arithmetic of a curve drawn alone.

#include <cstdint>
#include <vector>

namespace core {

struct BandSamples {
    std::int32_t periodPixels = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;
    std::int32_t firstT = 0;      // the t of ys[0]
    std::vector<std::int32_t> ys; // kNoSample where t has not come up yet
    // Every t from knownFirst to knownLast has its sample (none when knownLast < knownFirst):
    // inside them nothing needs looking for.
    std::int32_t knownFirst = 0;
    std::int32_t knownLast = -1;
};
constexpr std::int32_t kNoSample = INT32_MIN;

// The samples of t from `first` to `last` (first <= last) of the band with that period and
// place, kNoSample where a t has not been worked out yet: the caller fills those in. Samples of
// another band start over.
std::int32_t* bandSamples(BandSamples& samples, std::int32_t periodPixels, std::int32_t top,
                          std::int32_t bottom, std::int32_t first, std::int32_t last);

// Whether every t from `first` to `last` has its sample, as far as known.
bool samplesKnown(const BandSamples& samples, std::int32_t first, std::int32_t last);
// Notes that the caller has filled in every t from `first` to `last` (first <= last). The
// known span grows by it where they meet or overlap; otherwise the longer of the two is kept.
void noteSamplesKnown(BandSamples& samples, std::int32_t first, std::int32_t last);

} // namespace core
