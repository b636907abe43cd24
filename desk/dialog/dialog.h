#pragma once
// A dialog: a frame window made from a layout in dialog units, its controls in tab order,
// and what the dialog manager needs to know of them, kept in a record with the program's
// dialog procedure. The facades turn their templates into a layout and their programs'
// procedures into a DialogProcedure; the chaining to the defaults, the keyboard rules and the
// modal loop are the same for both platforms.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desk/dialog/dialog_state.h"
#include "desk/dialog/dialog_units.h"
#include "desk/window.h"

namespace desk {
struct Desk;
}

namespace desk::dialog {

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
    OverOwner,   // centred over the owner's window (the screen without one), kept on the screen
};

struct Layout {
    const char* frameClass = nullptr; // a class of the desk's own for the frame; none: dialogs'
    bool inPixels = false;            // the sizes and places below are pixels, not dialog units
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

// The program's dialog procedure in the desk's terms: its answer, or none to leave the message
// to the dialog manager (defaultDialogProcedure). It never sees Create, as a dialog starts with
// its facade's own first message, nor GetText, which the desk answers.
using DialogProcedure = std::function<std::optional<std::intptr_t>(WindowId frame, const Message&)>;

// A dialog and the procedure that speaks for its program; the dialog's frame keeps it alive.
struct DialogRecord {
    Dialog dialog;
    DialogProcedure procedure;
};

// Makes the dialog's frame and its controls from a template's layout, all hidden unless the
// layout shows them. The frame's procedure offers each message to the record's procedure, then
// to the dialog manager. 0 when a control or the frame cannot be made.
WindowId createDialog(Desk& desk, std::shared_ptr<DialogRecord> record, const Layout& layout,
                      WindowId owner);
// The record of a dialog's frame; null for any other window.
DialogRecord* dialogRecordOf(const Desk& desk, WindowId frame);

// What a dialog frame does with what its program leaves: its background, the focus coming
// back with the activation, Close as Cancel.
std::intptr_t defaultDialogProcedure(Desk& desk, Dialog& dialog, const Message& m);

// Ends a dialog: a modal one's loop returns `result`.
void endDialog(Desk& desk, Dialog& dialog, std::intptr_t result);

} // namespace desk::dialog
