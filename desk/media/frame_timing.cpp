/*
 * Converts between elapsed time and frame numbers in 64-bit integers.
 */
#include "desk/media/frame_timing.h"

#include <algorithm>

namespace desk::media {

int FrameTiming::frameDueAt(Millis elapsed) const
{
    if (rateNumerator <= 0 || elapsed <= 0) {
        return 0;
    }
    const Millis due = elapsed * rateNumerator / (Millis(1000) * rateDenominator);
    return int(std::min<Millis>(due, frames));
}

Millis FrameTiming::frameStart(int k) const
{
    if (rateNumerator <= 0 || k <= 0) {
        return 0;
    }
    const Millis scaled = Millis(1000) * rateDenominator * k;
    // Rounded up so that frameDueAt gives k back: at 15/1 frame 1 starts at 67 ms, as 66 still
    // yields 0.
    return (scaled + rateNumerator - 1) / rateNumerator;
}

} // namespace desk::media
