#pragma once
// The pictures of the Windows programs with their resource numbers: the program icon, the
// three pointer shapes and the toolbar strip. Each is text pixel art (desk/raster/pixel_art.h).

#include "desk/raster/bitmap.h"
#include "desk/raster/pixel_art.h"

namespace win32::art {

inline constexpr int kWaveloreIconId = 103;
inline constexpr int kCalendarPointerId = 101;
inline constexpr int kPeoplePointerId = 102;
inline constexpr int kSearchPointerId = 114;
inline constexpr int kToolbarBitmapId = 115;

// 32 x 32: three sine waves over a dark disc.
extern const desk::PixelArt kWaveloreIcon;

// 32 x 32 pointers, each with a black and white outline so that it shows over the black chart.
extern const desk::PixelArt kCalendarPointer; // an open desk calendar at 1 and 2; hot spot 15, 15
extern const desk::PixelArt kPeoplePointer;   // three standing figures; hot spot 15, 15
extern const desk::PixelArt kSearchPointer;   // a lit light bulb; hot spot 16, 10

// The toolbar strip: one 16 x 15 image a slot, in the sixteen classic colours. The separators'
// slots (0, 4, 5, 8 and 13) are empty.
inline constexpr int kToolbarImageWidth = 16;
inline constexpr int kToolbarImageHeight = 15;
inline constexpr int kToolbarImageCount = 16;
inline constexpr desk::Pixel kButtonFace = desk::rgb(192, 192, 192);

// Image `slot` (0 to 15) on a transparent ground.
const desk::PixelArt& toolbarImage(int slot);

// Bitmap 115: the sixteen images side by side, 256 x 15, every pixel opaque, the ground in the
// button-face grey (kButtonFace), as the toolbar's bitmap resource is drawn.
extern const desk::PixelArt kToolbarBitmap;

} // namespace win32::art
