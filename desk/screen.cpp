#include "desk/screen.h"

#include "desk/desk.h"

namespace desk {

Screen::Screen(Size size) : pixels(size.width, size.height, kDesktopColour), dirty(pixels.bounds())
{}

Size screenSize(const Desk& desk)
{
    return {desk.screen->pixels.width(), desk.screen->pixels.height()};
}

Rect screenRect(const Desk& desk)
{
    return desk.screen->pixels.bounds();
}

} // namespace desk
