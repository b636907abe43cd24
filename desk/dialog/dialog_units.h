#pragma once
// Dialog units: a quarter of the dialog font's average character width across, an eighth of
// its height down, so that a dialog keeps its proportions with whatever font it names.

#include "desk/raster/font.h"
#include "desk/raster/geometry.h"

namespace desk::dialog {

struct BaseUnits {
    int x = 0; // the font's average character width
    int y = 0; // the font's height
};

inline BaseUnits baseUnitsOf(const Font& font)
{
    return {font.averageWidth, font.height};
}

// Horizontal and vertical units to pixels, rounding down as the platforms do.
constexpr int unitsToPixelsX(int units, BaseUnits base)
{
    return units * base.x / 4;
}
constexpr int unitsToPixelsY(int units, BaseUnits base)
{
    return units * base.y / 8;
}
// A rectangle given as x, y, width and height in units.
inline Rect unitsToPixels(int x, int y, int width, int height, BaseUnits base)
{
    return Rect::fromSize(unitsToPixelsX(x, base), unitsToPixelsY(y, base),
                          unitsToPixelsX(width, base), unitsToPixelsY(height, base));
}

} // namespace desk::dialog
