#include "desk/present/host_copy.h"
#include "desk/desk.h"
#include "desk/screen.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace desk::present {

namespace {

// A surface over a bitmap's own pixels, in the format of the X servers we show on.
SDL_Surface* surfaceOver(Bitmap& bitmap)
{
    return SDL_CreateRGBSurfaceWithFormatFrom(bitmap.row(0), bitmap.width(), bitmap.height(), 32,
                                              int(sizeof(Pixel)) * bitmap.width(),
                                              SDL_PIXELFORMAT_RGB888);
}

} // namespace

HostCopy::HostCopy(Desk& desk) : desk_(desk), screen_(surfaceOver(desk.screen->pixels)) {}

HostCopy::~HostCopy()
{
    SDL_FreeSurface(pointed_);
    SDL_FreeSurface(screen_);
}

void HostCopy::copy(SDL_Surface* from, const Rect& r, Point at, SDL_Surface* shown, int scale)
{
    const SDL_Rect source{r.left - at.x, r.top - at.y, r.width(), r.height()};
    SDL_Rect to{r.left * scale, r.top * scale, r.width() * scale, r.height() * scale};
    areas_.push_back(to);
    // A window in our own pixel format at our own size takes the rows as they are; any other
    // is left to SDL to convert and scale.
    if (scale == 1 && shown->format->format == from->format->format && !SDL_MUSTLOCK(shown) &&
        to.x >= 0 && to.y >= 0 && to.x + to.w <= shown->w && to.y + to.h <= shown->h) {
        const auto* in = static_cast<const std::uint8_t*>(from->pixels);
        auto* out = static_cast<std::uint8_t*>(shown->pixels);
        for (int y = 0; y < source.h; ++y)
            std::memcpy(out + std::ptrdiff_t(to.y + y) * shown->pitch + to.x * 4,
                        in + std::ptrdiff_t(source.y + y) * from->pitch + source.x * 4,
                        std::size_t(source.w) * 4);
        return;
    }
    if (scale == 1)
        SDL_BlitSurface(from, &source, shown, &to);
    else
        SDL_BlitScaled(from, &source, shown, &to);
}

const std::vector<SDL_Rect>& HostCopy::frame(SDL_Surface* shown, int scale, bool whole)
{
    areas_.clear();
    if (screen_ == nullptr)
        return areas_;
    desk_.inbox.withLock([&] {
        if (whole)
            desk_.screen->presentDirty = Region(screenRect(desk_));
        const Region dirty = pointer_.takeDirty(desk_);
        for (const Rect& r : dirty.rects())
            copy(screen_, r, {0, 0}, shown, scale);
        // The pointer goes over whatever of it was copied: the pixels under it, from the
        // screen, with its image drawn over them.
        const Rect over = pointer_.shownRect().intersect(screenRect(desk_));
        if (over.empty() || !dirty.intersects(over))
            return;
        if (under_.width() < over.width() || under_.height() < over.height()) {
            SDL_FreeSurface(pointed_);
            under_ = Bitmap(std::max(under_.width(), over.width()),
                            std::max(under_.height(), over.height()));
            pointed_ = surfaceOver(under_);
        }
        if (pointed_ == nullptr)
            return;
        pointer_.copyShown(desk_, over, under_);
        copy(pointed_, over, {over.left, over.top}, shown, scale);
    });
    return areas_;
}

} // namespace desk::present
