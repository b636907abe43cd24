// The one name the movie module exports; the desk finds the decoder's table through it.

#include "desk/media/movie_module.h"

extern "C" __attribute__((visibility("default"))) const desk::media::MovieModule*
waveloreMovieModule()
{
    return &desk::media::movieDecoderTable();
}
