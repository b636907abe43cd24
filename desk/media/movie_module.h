#pragma once
// The decoder of movies in any codec lives in a module of its own, libwavelore-movie.so, with
// the decoding library (FFmpeg) and the hundred and more libraries that come with it. It is
// loaded when the first movie the desk cannot decode itself (avi_movie.h) is opened, so a
// program or test that plays none never loads any of them, and a missing or broken module
// means no such movie, as a missing file does.
//
// The module offers one table of plain functions (MovieModule); Movie (movie.h) is how the rest
// of the desk uses it. The table can also be had without loading anything, by linking the
// decoder itself (desk_movie_decoder: movieDecoderTable()), as a fuzzer does.

#include <filesystem>
#include <vector>

#include "desk/media/frame_timing.h"
#include "desk/raster/bitmap.h"

namespace desk::media {

// One open movie: each decoder keeps its own record, of which the rest of the desk sees only
// this, and frees it in its own close.
struct MovieDecoder {};

struct MovieModule {
    int version = 0; // kMovieModuleVersion: a module built from other sources is not used

    // Opens `path` and decodes its first frame; null when it cannot play (missing, truncated,
    // not a movie, no decoder). The decoding library never prints anything.
    MovieDecoder* (*open)(const char* path) = nullptr;
    void (*close)(MovieDecoder* movie) = nullptr;
    Size (*sourceSize)(const MovieDecoder* movie) = nullptr;
    FrameTiming (*timing)(const MovieDecoder* movie) = nullptr;
    // What Movie::frame gives (movie.h), or null when the movie will not go back to frame k
    // and cannot play any more.
    const Bitmap* (*frame)(MovieDecoder* movie, int k, int width, int height, Rect seen,
                           Point* origin) = nullptr;
    // Back to frame 0; false when the movie cannot play any more.
    bool (*rewind)(MovieDecoder* movie) = nullptr;
};

constexpr int kMovieModuleVersion = 2;
// The module's file, and the one name it exports: `const MovieModule* waveloreMovieModule()`.
constexpr const char* kMovieModuleFile = "libwavelore-movie.so";
constexpr const char* kMovieModuleEntry = "waveloreMovieModule";

// The module from the first of `folders` that holds one that loads and is of this version;
// null when none does. Loaded once for the process and never unloaded.
const MovieModule* loadMovieModule(const std::vector<std::filesystem::path>& folders);

// The FFmpeg decoder's table, in the module and in desk_movie_decoder.
const MovieModule& movieDecoderTable();

} // namespace desk::media
