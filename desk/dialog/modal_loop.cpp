#include "desk/dialog/modal_loop.h"

#include "desk/desk.h"
#include "desk/dialog/navigation.h"
#include "desk/event_loop.h"
#include "desk/window_manager.h"

namespace desk::dialog {

namespace {

// The dialog whose keys a message may be: this one, or where the platform's dialogs handle
// their own keys, the dialog of the window it is for (a modeless one beside this).
Dialog& dialogFor(Desk& desk, Dialog& modal, const Message& m)
{
    if (!desk.dialect.dialogsTakeTheirKeysInAnyLoop || !desk.windows.exists(m.window))
        return modal;
    DialogRecord* record = dialogRecordOf(desk, desk.windows.topLevelOf(m.window));
    return record != nullptr ? record->dialog : modal;
}

} // namespace

std::intptr_t runModal(Desk& desk, Dialog& dialog, WindowId owner)
{
    WindowId frame = dialog.window;
    dialog.modal = true;
    bool ownerWasEnabled = owner != 0 && desk.windows.isEnabled(owner);
    if (ownerWasEnabled)
        enableWindow(desk, owner, false);
    if (!dialog.ended && desk.windows.exists(frame))
        showWindow(desk, frame, ShowCommand::Show);

    ++desk.nestedLoops;
    Message m;
    while (!dialog.ended && desk.windows.exists(frame)) {
        if (!getMessage(desk, m)) {
            postQuit(desk, int(m.first)); // for the loop outside
            break;
        }
        if (filterMessage(desk, m, FilterContext::Dialog))
            continue;
        if (!dialogMessage(desk, dialogFor(desk, dialog, m), m)) {
            translateMessage(desk, m);
            dispatchMessage(desk, m);
        }
    }
    --desk.nestedLoops;

    // The owner comes back before the dialog goes, so the activation returns to it.
    if (ownerWasEnabled && desk.windows.exists(owner)) {
        enableWindow(desk, owner, true);
        if (desk.windows.exists(frame) && desk.input.active == frame)
            activateWindow(desk, owner, ActivateState::Active);
    }
    if (desk.windows.exists(frame))
        destroyWindow(desk, frame);
    return dialog.result;
}

} // namespace desk::dialog
