#pragma once
// The times of a movie's frames at a constant rate, as an AVI file gives them: what the readers
// and decoders fill in, and what a Movie (movie.h) and a Playback (playback.h) count with.

#include <cstdint>

namespace desk::media {

using Millis = std::int64_t; // milliseconds, as the desk's clock counts them

struct FrameTiming {
    int frames = 0;
    int rateNumerator = 0; // frames per second as a fraction, e.g. 15 / 1
    int rateDenominator = 1;

    // The time the whole movie takes: frameStart(frames).
    Millis duration() const { return frameStart(frames); }
    // The frame on show `elapsed` ms after playing from frame 0 started; `frames` once the
    // movie has ended, 0 before it starts.
    int frameDueAt(Millis elapsed) const;
    // The first millisecond (from the start) at which frame k is on show.
    Millis frameStart(int k) const;
};

} // namespace desk::media
