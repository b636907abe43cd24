// The desk's own movie decoder (an AVI file of Microsoft Video 1) fed damaged files: see
// movie_input.h.

#include <cstddef>
#include <cstdint>

#include "desk/media/avi_movie.h"
#include "fuzz/movie_input.h"
#include "fuzz/scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::ScratchPath file("avi.avi");
    fuzz::playMovie(file.path, data, size, desk::media::aviMovieTable());
    return 0;
}
