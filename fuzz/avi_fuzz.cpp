// The desk's own movie decoder (an AVI file of Microsoft Video 1) fed damaged files: whatever
// the file holds, opening it, showing its frames (whole at the corner's size, or a part of a
// far larger picture) and going back to the start is safe, and a movie that cannot play says
// so with an empty size and no frames.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "desk/media/avi_movie.h"
#include "desk/media/movie.h"
#include "fuzz/scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::ScratchPath file("avi.avi");
    const std::string& path = file.path;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    desk::media::Movie movie(path, &desk::media::aviMovieTable());
    if (!movie.canPlay()) {
        if (movie.sourceSize() != desk::Size{} || movie.frameCount() != 0)
            std::abort();
        return 0;
    }
    for (int k : {0, 1, movie.frameCount() - 1})
        movie.frame(k, 80, 60);
    // A picture far larger than the window it is seen through, as a corner sized from a
    // strange frame would show it.
    desk::Point origin;
    movie.frame(2, 84, 84010, desk::Rect{0, 0, 84, 60}, origin);
    if (movie.rewind())
        movie.frame(0, 160, 120);
    return 0;
}
