#pragma once
// What the movie targets do with their input, whichever decoder they fuzz: written to a file
// and opened, whatever it holds, showing its frames (whole at the corner's size, or a part of a
// far larger picture) and going back to the start is safe, and a movie that cannot play says
// so with an empty size and no frames.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "desk/media/movie.h"

namespace fuzz {

inline void playMovie(const std::string& path, const std::uint8_t* data, std::size_t size,
                      const desk::media::MovieModule& decoder)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    desk::media::Movie movie(path, &decoder);
    if (!movie.canPlay()) {
        if (movie.sourceSize() != desk::Size{} || movie.frameCount() != 0)
            std::abort();
        return;
    }
    for (int k : {0, 1, movie.frameCount() - 1})
        movie.frame(k, 80, 60);
    // A picture far larger than the window it is seen through, as a corner sized from a
    // strange frame would show it.
    desk::Point origin;
    movie.frame(2, 84, 84010, desk::Rect{0, 0, 84, 60}, origin);
    if (movie.rewind())
        movie.frame(0, 160, 120);
}

} // namespace fuzz
