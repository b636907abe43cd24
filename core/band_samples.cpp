/*
 * Holds one band's samples as a single gap-free run that grows at either end. A caller gets a span
 * from bandSamples, fills its kNoSample entries, then reports it through noteSamplesKnown, so
 * samplesKnown can answer without a scan. Growth may move the storage, so a returned pointer lasts
 * only until the next bandSamples call.
 */
#include "core/band_samples.h"

#include <algorithm>

namespace core {

std::int32_t* bandSamples(BandSamples& samples, std::int32_t periodPixels, std::int32_t top,
                          std::int32_t bottom, std::int32_t first, std::int32_t last)
{
    if (samples.periodPixels != periodPixels || samples.top != top || samples.bottom != bottom ||
        samples.ys.empty()) {
        // This also puts the known span back to its empty default, 0 to -1.
        samples = {periodPixels, top, bottom, first, {}};
        samples.ys.assign(std::size_t(last - first + 1), kNoSample);
        return samples.ys.data();
    }
    if (first < samples.firstT) {
        samples.ys.insert(samples.ys.begin(), std::size_t(samples.firstT - first), kNoSample);
        samples.firstT = first;
    }
    std::int32_t end = samples.firstT + std::int32_t(samples.ys.size());
    // `end` is one past the last t held: firstT 10 with 5 samples gives 15, so a `last` of 17 adds
    // 3.
    if (last >= end)
        samples.ys.resize(samples.ys.size() + std::size_t(last - end + 1), kNoSample);
    return samples.ys.data() + (first - samples.firstT);
}

bool samplesKnown(const BandSamples& samples, std::int32_t first, std::int32_t last)
{
    return first >= samples.knownFirst && last <= samples.knownLast;
}

void noteSamplesKnown(BandSamples& samples, std::int32_t first, std::int32_t last)
{
    const bool none = samples.knownLast < samples.knownFirst;
    // Spans that overlap or touch make one span.
    const bool meet = !none && (long long)first <= (long long)samples.knownLast + 1 &&
                      (long long)last + 1 >= (long long)samples.knownFirst;
    if (meet) {
        samples.knownFirst = std::min(samples.knownFirst, first);
        samples.knownLast = std::max(samples.knownLast, last);
    } else if (none ||
               (long long)last - first > (long long)samples.knownLast - samples.knownFirst) {
        samples.knownFirst = first;
        samples.knownLast = last;
    }
}

} // namespace core
