#pragma once
// Where the pieces of a frame lie: the title bar with the window-menu icon and the three
// boxes, and the menu bar under it. Window coordinates; a piece the window lacks is empty.

#include "desk/window.h"

namespace desk {

struct FrameParts {
    int border = 0;
    Rect caption; // the title bar, without the line under it
    Rect icon;    // opens the window menu
    Rect minimize;
    Rect maximize; // restores a maximised window
    Rect close;
    Rect menuBar;
};

FrameParts frameParts(const Window& window);

} // namespace desk
