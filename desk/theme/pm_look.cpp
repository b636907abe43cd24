/*
 * Draws the PM look's shared pieces: one-pixel bevels, system-font labels and images scaled to
 * fit.
 */
#include "desk/theme/pm_look.h"

namespace desk::pmlook {

namespace {

void bevel(Painter& p, const Rect& r, Pixel light, Pixel dark)
{
    // Below two pixels, opposite edges would land on the same line.
    if (r.width() < 2 || r.height() < 2)
        return;
    p.fillRect({r.left, r.top, r.right, r.top + 1}, light);
    p.fillRect({r.left, r.top, r.left + 1, r.bottom}, light);
    // The dark edges start one pixel in, so the top right and bottom left corners stay light.
    p.fillRect({r.left + 1, r.bottom - 1, r.right, r.bottom}, dark);
    p.fillRect({r.right - 1, r.top + 1, r.right, r.bottom}, dark);
}

} // namespace

void raised(Painter& p, const Rect& r, const Palette& c)
{
    bevel(p, r, c.highlight, c.shadow);
}

void sunken(Painter& p, const Rect& r, const Palette& c)
{
    bevel(p, r, c.shadow, c.highlight);
}

void label(Painter& p, Point at, std::u32string_view text, int underline, Pixel colour)
{
    underlinedText(p, at, text, underline, systemFont(), colour);
}

void drawImageInto(Painter& p, const Image& image, const Rect& into)
{
    const int sw = image.pixels.width(), sh = image.pixels.height();
    if (into.empty() || sw == 0 || sh == 0)
        return;
    for (int y = 0; y < into.height(); ++y) {
        // Nearest-pixel sampling: 32 rows into 16 takes rows 0, 2, up to 30, and the division
        // never reaches the image height.
        int sy = y * sh / into.height();
        for (int x = 0; x < into.width(); ++x) {
            int sx = x * sw / into.width();
            if (image.isOpaque(sx, sy))
                p.fillRect(Rect::fromSize(into.left + x, into.top + y, 1, 1),
                           image.pixels.at(sx, sy));
        }
    }
}

} // namespace desk::pmlook
