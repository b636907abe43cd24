#pragma once
// The part of the sdl presenter that touches the desk: what a frame copies of the screen, with
// the pointer over it, into the host window's surface. Apart from the window so that a
// surface in memory can stand in for it.

#include <SDL.h>

#include <vector>

#include "desk/desk.h"
#include "desk/pointer.h"

namespace desk::present {

// Copies what the compositor changed since the last frame (or, `whole`, all of the screen)
// into `shown`, scaled by `scale`; the host rectangles written, for the host to show. Takes
// the inbox's lock itself.
std::vector<SDL_Rect> copyFrame(Desk& desk, PointerOverlay& pointer, SDL_Surface* shown, int scale,
                                bool whole);

} // namespace desk::present
