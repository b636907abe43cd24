#pragma once
// PM's control classes over the desk's widgets: WC_STATIC, WC_BUTTON, WC_ENTRYFIELD and
// WC_LISTBOX, each turning its class's messages into calls on its widget and the widget's
// reports into WM_CONTROL and WM_COMMAND to its owner.

#include "desk/raster/font.h"
#include "desk/window.h"

namespace desk {
struct Desk;
}

namespace desk::pmapi {

// The font PM's dialogs are laid out in and their controls write with.
const Font& pmDialogFont();

// Registers the control classes for this run; again does nothing.
void registerControlClasses();

// How far an entry field with ES_MARGIN reaches beyond the rectangle its text stands in,
// each side across and each side down: its border and the gap inside it.
Size entryFieldMargin();

} // namespace desk::pmapi
