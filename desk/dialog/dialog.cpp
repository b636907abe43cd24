/*
 * Turns a layout into a frame window with its controls, and answers the messages the program's
 * procedure leaves. createDialog fixes the font first, derives all places and sizes from it, makes
 * the frame, then its controls, and notes each control in the record. Messages to the frame reach
 * the program's procedure and, when it gives no answer, defaultDialogProcedure. endDialog only
 * records the outcome and wakes the loop.
 */
#include "desk/dialog/dialog.h"

#include <algorithm>

#include "desk/desk.h"
#include "desk/dialog/navigation.h"
#include "desk/drawing.h"
#include "desk/frame.h"
#include "desk/message_sending.h"
#include "desk/nonclient/default_procedure.h"
#include "desk/palette.h"
#include "desk/update.h"
#include "desk/widgets/control.h"
#include "desk/window_manager.h"

namespace desk::dialog {

namespace {

constexpr char kDialogClass[] = "desk:dialog";

// A layout's measures in pixels: dialog units of its font, or pixels as they are.
struct Measure {
    // Used only when `pixels` is false. With a base of 6 by 13, 40 units across make 40 * 6 / 4 =
    // 60 pixels, and 14 units down make 14 * 13 / 8 = 22.
    BaseUnits base;
    bool pixels = false;
    int x(int v) const { return pixels ? v : unitsToPixelsX(v, base); }
    int y(int v) const { return pixels ? v : unitsToPixelsY(v, base); }
    Rect rect(int left, int top, int width, int height) const
    {
        // Place and size are rounded separately, so the right edge can differ from the conversion
        // of left + width: with a base of 6, 1 and 1 give 1 + 1 = 2 pixels, while 2 units give 3.
        return Rect::fromSize(x(left), y(top), x(width), y(height));
    }
};

// Where the dialog's frame goes on the screen for a client area of `client` pixels.
Rect frameRect(Desk& desk, const Layout& layout, const Measure& measure, WindowId owner,
               Size client)
{
    // The real window cannot be made before its size is known, so a temporary one carries the
    // flags to frameInsets.
    Window probe;
    probe.flags = layout.flags;
    Insets in = frameInsets(desk, probe);
    int width = client.width + in.left + in.right;
    int height = client.height + in.top + in.bottom;
    const Rect screen = screenRect(desk);
    Point at{measure.x(layout.x), measure.y(layout.y)};
    switch (layout.placement) {
    case Placement::Centred:
        at = {(screen.width() - width) / 2, (screen.height() - height) / 2};
        break;
    case Placement::OwnerClient:
        // Without an existing owner the layout's place counts from the screen's corner.
        if (desk.windows.exists(owner)) {
            Point origin = desk.windows.clientOrigin(owner);
            at = {origin.x + at.x, origin.y + at.y};
        }
        break;
    case Placement::Screen: break;
    case Placement::OverOwner: {
        Rect over = desk.windows.exists(owner) ? desk.windows.screenRect(owner) : screen;
        // An owner at 100 and 400 wide, with a dialog 200 wide, gives 100 + (400 - 200) / 2 = 200.
        at = {over.left + (over.width() - width) / 2, over.top + (over.height() - height) / 2};
        // std::clamp needs an upper bound no lower than the lower one, hence the std::max. A
        // dialog larger than the screen is put at 0, which keeps its top left in view.
        at = {std::clamp(at.x, 0, std::max(0, screen.width() - width)),
              std::clamp(at.y, 0, std::max(0, screen.height() - height))};
        break;
    }
    }
    return Rect::fromSize(at.x, at.y, width, height);
}

// The focus to `control` when it can take it, else to the tab stop after it when it is one of
// the dialog's, else to the first.
void focusFrom(Desk& desk, Dialog& dialog, WindowId control)
{
    // Zero, or a window that is not one of the dialog's items, has no place in the tab order to go
    // on from.
    if (dialog.itemOf(control) == nullptr) {
        focusFirst(desk, dialog);
        return;
    }
    if (desk.windows.isShown(control) && desk.windows.isEnabled(control)) {
        setFocus(desk, control);
        return;
    }
    // With no tab stop to go to, the focus is left as it is.
    if (WindowId next = nextTabItem(desk, dialog, control, false); next != 0)
        focusItem(desk, next);
}

// The frame's procedure: the program's dialog procedure first, then the dialog manager.
std::intptr_t frameProcedure(DialogRecord& record, WindowId id, const Message& m)
{
    // An empty optional passes the message on, while an answer of 0 is an answer and stops it
    // here.
    if (record.procedure && m.id != MessageId::Create && m.id != MessageId::GetText)
        if (std::optional<std::intptr_t> answer = record.procedure(id, m))
            return *answer;
    return defaultDialogProcedure(current(), record.dialog, m);
}

} // namespace

WindowId createDialog(Desk& desk, std::shared_ptr<DialogRecord> record, const Layout& layout,
                      WindowId owner)
{
    const char* frameClass = layout.frameClass ? layout.frameClass : kDialogClass;
    widgets::registerOwnClass(desk, frameClass);
    Dialog& dialog = record->dialog;
    // The order matters: the units are measured from the font, and the measures below are taken
    // with the units.
    dialog.font = layout.font ? layout.font : &dialogFont();
    dialog.units = baseUnitsOf(*dialog.font);
    Measure measure{dialog.units, layout.inPixels};
    Size client{measure.x(layout.width), measure.y(layout.height)};
    Rect r = frameRect(desk, layout, measure, owner, client);

    CreateParams p;
    p.className = frameClass;
    p.text = layout.caption;
    // The frame is made hidden whatever the layout says, so it is not on the screen while its
    // controls are still being added.
    p.flags = layout.flags & ~kVisible;
    p.dialectStyle = layout.dialectStyle;
    p.dialectExStyle = layout.dialectExStyle;
    p.x = r.left;
    p.y = r.top;
    p.width = r.width();
    p.height = r.height();
    p.parent = owner;
    p.module = layout.module;
    WindowId frame = createWindow(desk, p);
    if (frame == 0)
        return 0;
    dialog.window = frame;
    Window* w = desk.windows.find(frame);
    // A plain pointer for dialogRecordOf. It does not own the record; the shared_ptr captured by
    // the procedure installed next does.
    w->dialogRecord = reinterpret_cast<std::intptr_t>(record.get());
    widgets::installProcedure(desk, frame, [record](WindowId id, const Message& m) {
        return frameProcedure(*record, id, m);
    });

    for (const ItemLayout& item : layout.items) {
        CreateParams c;
        c.className = item.className;
        c.text = item.text;
        c.flags = item.flags | kChild | (item.group ? kGroupStart : 0);
        c.dialectStyle = item.dialectStyle;
        c.dialectExStyle = item.dialectExStyle;
        Rect at = measure.rect(item.x, item.y, item.width, item.height);
        c.x = at.left;
        c.y = at.top;
        c.width = at.width();
        c.height = at.height();
        c.parent = frame;
        c.controlId = item.id;
        c.module = layout.module;
        WindowId control = createWindow(desk, c);
        if (control == 0) {
            // One control that cannot be made gives up the whole dialog, and the record stops
            // naming the destroyed frame.
            destroyWindow(desk, frame);
            dialog.window = 0;
            return 0;
        }
        // The control gets the very font its size was computed from, so text and box keep their
        // proportions.
        sendMessage(desk, control, widgets::controlMessage(widgets::ControlMessage::SetFont), 0,
                    reinterpret_cast<std::intptr_t>(dialog.font));
        // Items are added in the layout's order, which thereby becomes the tab order.
        dialog.items.push_back({control, item.id, item.tabStop, item.group});
    }
    return frame;
}

DialogRecord* dialogRecordOf(const Desk& desk, WindowId frame)
{
    const Window* w = desk.windows.find(frame);
    return w == nullptr ? nullptr : reinterpret_cast<DialogRecord*>(w->dialogRecord);
}

std::intptr_t defaultDialogProcedure(Desk& desk, Dialog& dialog, const Message& m)
{
    WindowId id = dialog.window;
    switch (m.id) {
    case MessageId::EraseBackground: {
        ObjectId brush = dialog.background ? dialog.background(ContextId(m.first)) : 0;
        const DeviceContext* dc = desk.contexts.find(ContextId(m.first));
        if (dc == nullptr)
            return 0;
        // The clip is in store pixels and the fill in client ones, so the origin is taken off: a
        // clip starting at 130 with the origin at 100 starts at 30.
        Rect all = dc->clip.bounds().offset(-dc->origin.x, -dc->origin.y);
        if (brush == 0) {
            Painter p(desk.windows.find(desk.windows.topLevelOf(id))->store, dc->origin, dc->clip);
            p.fillRect(all, palette(desk).face);
        } else {
            fillRect(desk, ContextId(m.first), all, brush);
        }
        return 1;
    }
    case MessageId::Activate:
        // The dialog comes back with the focus where it left it.
        if (ActivateState(m.first) != ActivateState::Inactive &&
            (desk.input.focus == 0 || !desk.windows.isDescendant(desk.input.focus, id)))
            focusFrom(desk, dialog, desk.windows.find(id)->lastFocus);
        return 0;
    case MessageId::SetFocus:
        // The frame itself passes the focus on to a control: the one after a control that
        // gave it up (disabled or hidden), else the first.
        focusFrom(desk, dialog, WindowId(m.first));
        return 0;
    case MessageId::Close:
        // Close only reports the cancel command and destroys nothing; without a handler the dialog
        // stays open. The control passed is 0 when no item carries the cancel number.
        if (dialog.command)
            dialog.command(kCancelId, dialog.item(kCancelId));
        return 0;
    default: return defaultProcedure(desk, id, m);
    }
}

void endDialog(Desk& desk, Dialog& dialog, std::intptr_t result)
{
    // The frame is not destroyed here, so a control may end the dialog from within its own
    // notification.
    dialog.ended = true;
    dialog.result = result;
    // Wakes the loop, should it be waiting in another loop's reading.
    postMessage(desk, dialog.window, MessageId::Null);
}

} // namespace desk::dialog
