#pragma once
// What every control of the desk shares: how it tells its parent what happened, how it asks
// for its colours, the few messages the dialog manager sends to any control, and the way a
// control keeps its state. Free of either platform's numbers: a facade turns notifications
// into its own messages and its own control messages into calls on the widget.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desk/device_context.h"
#include "desk/keys.h"
#include "desk/raster/font.h"
#include "desk/raster/marks.h"
#include "desk/raster/mnemonic.h"
#include "desk/window.h"

namespace desk {
struct Desk;
}

namespace desk::widgets {

// What a control reports to its parent.
enum class Notification : std::uint8_t {
    Clicked,          // a button was pressed
    Changed,          // an edit's text changed, by the user or by the program
    SelectionChanged, // the user chose another item of a list or combo box
    DoubleClicked,    // the user double-clicked a list item, or pressed Enter in one that takes it
    DeltaPosition,    // an up-down is about to move: value the position, delta the step
    Scrolled,         // an up-down moved: value the new position
    FocusGained,      // an edit took the focus
    FocusLost,        // an edit gave the focus away
    DroppedDown,      // a drop-down list is about to open its list
    ClosedUp,         // a drop-down list closed its list
    Filled,           // typing filled an edit that moves on when full (after its Changed)
    Spun,             // a spin button stepped: value the new value, delta +1 up or -1 down
    SpinEnded,        // the arrow or key that spun a spin button was let go
};

// Whatever the facade wants done with a notification; for DeltaPosition a non-zero answer
// refuses the step.
using Notifier =
    std::function<std::intptr_t(WindowId control, Notification what, int value, int delta)>;
// Asks the parent how to colour a control: it may set the context's text and background
// colours and returns the brush to fill with (0: the control's own).
using Colourer = std::function<ObjectId(WindowId control, ContextId dc)>;

struct ControlHost {
    Notifier notify;
    Colourer colours;
};

// Messages the dialog manager and the dump send to any control, in the desk's own range
// between its messages and the dialects'.
enum class ControlMessage : std::uint32_t {
    Traits = 0x8000, // result: ControlTraits
    Click,           // as if the user clicked it
    SetDefaultLook,  // first: 1 for the default button's frame (push buttons)
    SelectAll,       // the text is selected when Tab brings the focus in
    SetFont,         // second: const Font*
    Describe,        // second: ControlDescription* to fill
    SetCheck,        // first: 1 checks a check box or radio button, 0 clears it
};
constexpr MessageId controlMessage(ControlMessage m)
{
    return MessageId(std::uint32_t(m));
}

using ControlTraits = std::uint16_t;
constexpr ControlTraits kWantsArrows = 1;    // arrow keys stay with the control
constexpr ControlTraits kWantsChars = 2;     // typed characters are text, not mnemonics
constexpr ControlTraits kPushButton = 4;     // Enter presses it while it has the focus
constexpr ControlTraits kDefaultButton = 8;  // the dialog's default push button
constexpr ControlTraits kNeverFocused = 16;  // statics and group boxes
constexpr ControlTraits kSelectsOnTab = 32;  // edits
constexpr ControlTraits kButton = 64;        // any button: a mnemonic clicks it
constexpr ControlTraits kWantsAllKeys = 128; // an open drop-down list: Enter and Esc
constexpr ControlTraits kRadioButton = 256;  // an arrow key that brings the focus checks it
constexpr ControlTraits kWantsEnter = 512;   // Enter is the control's, not the default button's

// What a control shows, for the dump (ControlMessage::Describe).
struct ControlDescription {
    std::string kind;
    std::vector<std::string> items;
    int selection = -1;
    bool hasItems = false;
    bool hasPosition = false;
    int position = 0;
    bool hasChecked = false;
    bool checked = false;
};

// Answers Describe for a list of items: their texts and the selection.
std::intptr_t describeItems(const Message& m, const char* kind,
                            const std::vector<std::string>& items, int selection);

// Gives a window its procedure; a widget's is given by desk/widgets/binding.h.
void installProcedure(Desk& desk, WindowId id, Procedure procedure);
// A class of the desk's own whose windows are given their procedure once made (the open list
// of a combo box, a dialog's frame, a facade's bars); registered once a run. `pointer`: the
// class's pointer shape, -1 none.
void registerOwnClass(Desk& desk, const char* name, PointerShape pointer = -1);

// The client size of a window.
Size clientSize(Desk& desk, WindowId id);

} // namespace desk::widgets
