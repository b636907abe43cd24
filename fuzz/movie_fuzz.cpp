// The movie module's decoder (FFmpeg, opening only an AVI file) fed damaged files: see
// movie_input.h.

#include <cstddef>
#include <cstdint>

#include "desk/media/movie_module.h"
#include "fuzz/movie_input.h"
#include "fuzz/scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::ScratchPath file("movie.avi");
    // The decoder linked in, rather than its module loaded, so that its code is fuzzed too.
    fuzz::playMovie(file.path, data, size, desk::media::movieDecoderTable());
    return 0;
}
