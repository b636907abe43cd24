#pragma once
// A movie file, decoded frame by frame and scaled to whatever size it is shown at.
//
// The movie knows nothing of windows or clocks: whoever shows it keeps the time. To play:
//
//     Movie movie("wavelore.avi");              // relative to the working directory
//     if (!movie.canPlay()) { /* no movie; nothing was printed */ }
//     Millis started = clock.now();              // on play
//     ...
//     Millis elapsed = clock.now() - started;    // on every tick of the clock
//     int k = movie.frameDueAt(elapsed);
//     if (k >= movie.frameCount()) { /* ended: the last frame stays on show */ }
//     else paint(movie.frame(k, width, height));
//     // and come back at started + movie.frameStart(k + 1), when the next frame is due.
//
// Positions are frame numbers, 0 to frameCount() - 1; the end position is frameCount(). Frames
// are asked for in any order; going forwards decodes only what lies between, going backwards
// rewinds and decodes from the start. The frame rate is constant, as it is in an AVI file.

#include <cstdint>
#include <memory>
#include <string>

#include "desk/raster/bitmap.h"

namespace desk::media {

// Milliseconds, the desk clock's unit.
using Millis = std::int64_t;

class Movie {
public:
    // A movie that cannot play.
    Movie();
    // Opens `path` and decodes its first frame. Any failure (missing, truncated, not a movie,
    // no decoder) leaves canPlay() false; the decoding library never prints anything.
    explicit Movie(const std::string& path);
    ~Movie();
    Movie(Movie&&) noexcept;
    Movie& operator=(Movie&&) noexcept;

    // The file opened and its video stream decoded a first frame.
    bool canPlay() const;

    // The frame size the file stores (0 x 0 when it cannot play).
    Size sourceSize() const;
    int frameCount() const;
    // Frames per second as a fraction, e.g. 15 / 1.
    int rateNumerator() const;
    int rateDenominator() const;
    // The time the whole movie takes: frameStart(frameCount()).
    Millis duration() const;

    // The frame on show `elapsed` ms after playing from frame 0 started; frameCount() once the
    // movie has ended, 0 before it starts.
    int frameDueAt(Millis elapsed) const;
    // The first millisecond (from the start) at which frame k is on show.
    Millis frameStart(int k) const;

    // Frame k (clamped to the frames there are) scaled to width x height, 0x00RRGGBB. A frame
    // the file cannot give (a broken tail) leaves the last good one on show. The reference
    // holds until the next call.
    const Bitmap& frame(int k, int width, int height);

    // Back to frame 0. False when the file will not go back (it cannot play any more).
    bool rewind();

private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder_;
};

} // namespace desk::media
