#pragma once
// The part of the sdl presenter that touches the desk: what a frame copies of the screen, with
// the pointer over it, into the host window's surface. Apart from the window so that a
// surface in memory can stand in for it.

#include <SDL.h>

#include <vector>

#include "desk/pointer.h"
#include "desk/window.h"

namespace desk {
struct Desk;
}

namespace desk::present {

// Copies frames of one desk's screen to the host. Nothing is allocated per frame: the screen is
// read through one surface over its own pixels, and the pointer is drawn over a copy of the
// few pixels under it.
class HostCopy {
public:
    explicit HostCopy(Desk& desk);
    ~HostCopy();
    HostCopy(const HostCopy&) = delete;
    HostCopy& operator=(const HostCopy&) = delete;

    // Copies what the compositor changed since the last frame (or, `whole`, all of the screen)
    // into `shown`, scaled by `scale`, holding the inbox's lock for the copy alone; the host
    // rectangles written, for the host to show, valid until the next frame.
    const std::vector<SDL_Rect>& frame(SDL_Surface* shown, int scale, bool whole);

private:
    void copy(SDL_Surface* from, const Rect& r, Point at, SDL_Surface* shown, int scale);

    Desk& desk_;
    PointerOverlay pointer_;
    SDL_Surface* screen_; // over desk_.screen's pixels
    Bitmap under_;        // the pixels under the pointer, with the pointer drawn over them
    SDL_Surface* pointed_ = nullptr; // over under_'s pixels
    std::vector<SDL_Rect> areas_;
};

} // namespace desk::present
