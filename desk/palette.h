#pragma once
// The colours of a look, by what they colour. A look fills one in, the dialect hands it to the
// engine, and the controls and the help viewer are drawn in the palette they are given.

#include "desk/raster/bitmap.h"

namespace desk {

struct Palette {
    Pixel face;       // a dialog's background, buttons, statics, frames and menus
    Pixel highlight;  // the light side of an edge
    Pixel shadow;     // the dark side, and the marks of a disabled control
    Pixel darkShadow; // outlines: the default button, a black frame
    Pixel text;
    Pixel window;    // the inside of fields and lists
    Pixel greyText;  // the text of a disabled field or list
    Pixel selection; // a chosen item or selected text
    Pixel selectionText;
    Pixel activeTitle; // the title bar of the active window, and its text
    Pixel activeTitleText;
    Pixel inactiveTitle;
    Pixel inactiveTitleText;
};

} // namespace desk
