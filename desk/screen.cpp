/*
 * Starts the picture in the desktop colour, all of it uncomposed.
 */
#include "desk/screen.h"

namespace desk {

Screen::Screen(Size size) : pixels(size.width, size.height, kDesktopColour), dirty(pixels.bounds())
{}

} // namespace desk
