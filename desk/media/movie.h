#pragma once
// A movie file, decoded frame by frame and scaled to whatever size it is shown at.
//
// The movie knows nothing of windows or clocks; a movie window keeps the time with a Playback
// (desk/media/playback.h) and asks the movie only for pictures:
//
//     Movie movie("wavelore.avi", module);       // relative to the working directory
//     if (!movie.canPlay()) { /* no movie; nothing was printed */ }
//     Size source = movie.sourceSize();           // the frame size the file stores
//     Playback playback(movie.timing());
//     playback.seek(0);                           // to the start
//     playback.play(clock.now(), movie.frameCount()); // to the end
//     ...                                         // then on every tick of the clock:
//     if (playback.update(clock.now())) { /* playing stopped at its end: notify */ }
//     paint(movie.frame(playback.frameOnShow(), width, height));
//
// Frames are asked for in any order; going forwards decodes only what lies between, going
// backwards rewinds and decodes from the start, so showing frames in playing order costs one
// decode and one scale each. The frame rate is constant, as it is in an AVI file. Use a movie
// from one thread.
//
// The decoding is done by a table of functions (movie_module.h) handed over: the desk's own
// for an AVI file of Microsoft Video 1 (avi_movie.h), the movie module's for any other, which
// openMovie loads only for such a file.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desk/media/frame_timing.h"
#include "desk/raster/bitmap.h"

namespace desk::media {

struct MovieModule;
struct MovieDecoder;

// Closes an open movie with its module's close.
struct MovieCloser {
    const MovieModule* module = nullptr;
    void operator()(MovieDecoder* decoder) const;
};

class Movie {
public:
    // A movie that cannot play.
    Movie();
    // Opens `path` with the module's decoder and decodes its first frame. Any failure (no
    // module, missing, truncated, not a movie, no decoder) leaves canPlay() false; the decoding
    // library never prints anything.
    Movie(const std::string& path, const MovieModule* module);
    ~Movie();
    Movie(Movie&&) noexcept;
    Movie& operator=(Movie&&) noexcept;

    // The file opened and its video stream decoded a first frame.
    bool canPlay() const;

    // The frame size the file stores (0 x 0 when it cannot play).
    Size sourceSize() const;
    // All zero when it cannot play.
    const FrameTiming& timing() const;
    int frameCount() const { return timing().frames; }

    // Frame k (clamped to the frames there are) scaled to width x height, 0x00RRGGBB. A frame
    // the file cannot give (a broken tail) leaves the last good one on show. The reference
    // holds until the next call.
    const Bitmap& frame(int k, int width, int height);
    // Only the part `seen` of that picture: a bitmap that covers `seen` (a little more where a
    // source pixel reaches past it), standing at `origin` in the picture. What a window shows
    // of a picture much larger than itself costs what it shows. The reference holds until the
    // next call.
    const Bitmap& frame(int k, int width, int height, const Rect& seen, Point& origin);

    // Back to frame 0. False when the file will not go back (it cannot play any more).
    bool rewind();

private:
    std::unique_ptr<MovieDecoder, MovieCloser> decoder_;
    Size size_;
    FrameTiming timing_;
    // Every whole frame already given at `keptSize_`, by the frame, while the whole movie at
    // that size fits in a few megabytes: a movie that repeats in a corner is then decoded and
    // scaled once, not on every round. Empty entries are frames not shown yet.
    std::vector<Bitmap> kept_;
    Size keptSize_;
};

// `path` opened with the desk's own decoder when it is an AVI file of Video 1, with the
// decoder `loadModule` gives (asked only then; null for none) when it is another AVI file,
// and not at all when it is no AVI file.
Movie openMovie(const std::string& path, const std::function<const MovieModule*()>& loadModule);

} // namespace desk::media
