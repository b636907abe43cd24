/*
 * Copies the changed parts of the desk's screen, pointer included, into an SDL surface, one dirty
 * rectangle at a time, and returns the host areas written.
 */
#include "desk/present/host_frame.h"

namespace desk::present {

std::vector<SDL_Rect> copyFrame(Desk& desk, PointerOverlay& pointer, SDL_Surface* shown, int scale,
                                bool whole)
{
    std::vector<SDL_Rect> areas;
    desk.inbox.withLock([&] {
        if (whole)
            desk.presentDirty = Region(desk.screen.bounds());
        Region dirty = pointer.takeDirty(desk);
        for (const Rect& r : dirty.rects()) {
            Bitmap pixels = pointer.pixels(desk, r);
            // This surface borrows the bitmap's memory, so it must be freed before the bitmap
            // goes.
            SDL_Surface* part = SDL_CreateRGBSurfaceWithFormatFrom(
                pixels.row(0), r.width(), r.height(), 32, int(sizeof(Pixel)) * r.width(),
                SDL_PIXELFORMAT_RGB888);
            if (part == nullptr)
                continue;
            SDL_Rect to{r.left * scale, r.top * scale, r.width() * scale, r.height() * scale};
            if (scale == 1)
                SDL_BlitSurface(part, nullptr, shown, &to);
            else
                SDL_BlitScaled(part, nullptr, shown, &to);
            SDL_FreeSurface(part);
            // Added after the blit, because SDL clips the target rectangle in place to what it
            // really wrote.
            areas.push_back(to);
        }
    });
    return areas;
}

} // namespace desk::present
