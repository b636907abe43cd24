#pragma once
// The desk's own movie decoder: an AVI file of Microsoft Video 1 (avi_reader.h, video1.h),
// behind the same table of functions as the movie module's (movie_module.h). It needs no
// library beyond the desk's own, so it plays the desk's movies in every build, and the module
// is loaded only for a movie in another codec.

#include <string>

#include "desk/media/movie_module.h"

namespace desk::media {

// Which decoder a file is for: none (no AVI file at all, or not there), the desk's own (an AVI
// file of Video 1), or another (an AVI file in another codec, or one the desk cannot read).
enum class MovieKind { None, Video1, Other };
MovieKind movieKind(const std::string& path);

const MovieModule& aviMovieTable();

} // namespace desk::media
