#pragma once
// A dialog: a frame window made from a layout in dialog units, its controls in tab order,
// and what the dialog manager needs to know of them. The facades turn their templates into a
// layout and their messages into the calls below; the keyboard rules and the modal loop are
// the same for both platforms.

#include <functional>
#include <string>
#include <vector>

#include "desk/desk.h"
#include "desk/dialog/dialog_units.h"

namespace desk::dialog {

// The command numbers both platforms give to OK and Cancel.
constexpr int kOkId = 1;
constexpr int kCancelId = 2;

struct ItemLayout {
    std::string className; // a class registered on the desk
    std::string text;      // UTF-8
    int id = 0;
    int x = 0, y = 0, width = 0, height = 0; // dialog units
    WindowFlags flags = kVisible;
    bool tabStop = false;
    bool group = false; // starts a group of controls the arrow keys move within
    std::uint32_t dialectStyle = 0;
    std::uint32_t dialectExStyle = 0;
};

enum class Placement : std::uint8_t {
    Centred,     // on the screen
    OwnerClient, // x and y from the top left of the owner's client area
    Screen,      // x and y on the screen
};

struct Layout {
    std::string caption;
    const Font* font = nullptr; // the dialog font when none
    WindowFlags flags = kCaption | kDialogFrame | kSystemMenu | kPopup;
    std::uint32_t dialectStyle = 0;
    std::uint32_t dialectExStyle = 0;
    Placement placement = Placement::Centred;
    ModuleId module = 0;                     // whose resources the dialog and its controls use
    int x = 0, y = 0, width = 0, height = 0; // dialog units; the size is the client area's
    std::vector<ItemLayout> items;
};

struct Item {
    WindowId window = 0;
    int id = 0;
    bool tabStop = false;
    bool group = false;
};

class Dialog {
public:
    WindowId window = 0;
    const Font* font = nullptr;
    BaseUnits units;
    std::vector<Item> items; // tab order
    bool modal = false;
    bool ended = false;
    std::intptr_t result = 0;
    WindowId savedFocus = 0; // the control to give the focus back to on activation

    // A command that no control of the dialog carries (Enter with no default button, Esc);
    // the facade sends it in its own words.
    std::function<void(int id, WindowId control)> command;
    // The dialog's background: the brush to fill with (0: the face grey).
    std::function<ObjectId(ContextId dc)> background;

    WindowId item(int id) const;
    const Item* itemOf(WindowId control) const;
};

// Makes the dialog's frame and its controls, all hidden unless the layout shows them; the
// frame gets `procedure`. 0 when a control or the frame cannot be made.
WindowId createDialog(Desk& desk, Dialog& dialog, const Layout& layout, WindowId owner,
                      Procedure procedure);

// What a dialog frame does with what its program leaves: its background, the focus coming
// back with the activation, Close as Cancel.
std::intptr_t defaultDialogProcedure(Desk& desk, Dialog& dialog, const Message& m);

// Ends a dialog: a modal one's loop returns `result`.
void endDialog(Desk& desk, Dialog& dialog, std::intptr_t result);

} // namespace desk::dialog
