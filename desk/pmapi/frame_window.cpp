/*
 * Builds a PM standard window as a desk frame with a menu window and a client window inside it,
 * and turns what the frame hears into PM messages for the client. WinCreateStdWindow makes the
 * windows and stores their ids in the session's frame records, which frameProcedure and its
 * helpers read and which a frame's Destroy removes. registerSystemClasses has to run first,
 * because the frame and menu are created from the classes it registers.
 */
#include "desk/pmapi/frame_window.h"

#include "desk/desk.h"
#include "desk/frame.h"
#include "desk/message_sending.h"
#include "desk/nonclient/default_procedure.h"
#include "desk/pmapi/codepage.h"
#include "desk/pmapi/handles.h"
#include "desk/pmapi/session.h"
#include "desk/pmapi/translate.h"
#include "desk/pmapi/window_procedure.h"
#include "desk/window_manager.h"

using namespace desk;
using namespace desk::pmapi;

namespace desk::pmapi {

namespace {

// The client fills the frame's client area; the menu window lies over the menu bar, outside
// it, where it neither shows nor takes the mouse: the frame draws and runs the bar.
void layoutFrame(Desk& desk, WindowId frame)
{
    const FrameRecord* f = frameRecord(frame);
    const Window* w = desk.windows.find(frame);
    // The record is stored only after the frame's createWindow returns, so a Size sent during
    // creation finds none and lays out nothing.
    if (f == nullptr || w == nullptr)
        return;
    Rect client = clientArea(desk, *w);
    // With a bar 20 pixels high the menu window spans y -20 to 0, counted from the top of the
    // client area.
    int bar = frameParts(desk, *w).menuBar.height();
    constexpr PlaceFlags kKeep = kNoZOrder | kNoActivate;
    if (desk.windows.exists(f->client))
        placeWindow(desk, f->client, 0, Rect::fromSize(0, 0, client.width(), client.height()),
                    kKeep);
    if (desk.windows.exists(f->menu))
        placeWindow(desk, f->menu, 0, {0, -bar, client.width(), 0}, kKeep);
}

// The item of the frame's menu tree that opens `popup`.
const MenuItem* popupOwner(MenuTable& menus, MenuId menu, MenuId popup)
{
    Menu* m = menus.find(menu);
    if (m == nullptr)
        return nullptr;
    // Depth first: each item is tested before its own sub-menu is searched, so a popup nested at
    // any level yields the item that directly opens it.
    for (const MenuItem& item : m->items) {
        if (item.popup == popup)
            return &item;
        if (item.popup != 0)
            if (const MenuItem* found = popupOwner(menus, item.popup, popup))
                return found;
    }
    return nullptr;
}

// A command from the menu bar or an accelerator; the menu's help item asks for help instead.
std::intptr_t forwardCommand(Desk& desk, WindowId frame, const FrameRecord& f, const Message& m)
{
    int command = lowBits(std::intptr_t(m.first));
    // A nonzero second parameter means a button, a nonzero high word alone an accelerator, and
    // neither the menu: first 0x10065 with second 0 is command 101 from an accelerator.
    bool fromMenu = highWord(std::intptr_t(m.first)) == 0 && m.second == 0;
    USHORT source = m.second != 0 ? CMDSRC_PUSHBUTTON : fromMenu ? CMDSRC_MENU : CMDSRC_ACCELERATOR;
    ULONG msg = WM_COMMAND;
    // Only menu commands are looked up, so an accelerator with the same number as a help item
    // still arrives as WM_COMMAND.
    if (const Window* w = desk.windows.find(frame); fromMenu && w && w->menu != 0) {
        const MenuItem* item = findMenuItem(desk.menus, w->menu, command, true);
        if (item != nullptr && (item->dialectStyle & MIS_HELP))
            msg = WM_HELP;
    }
    return reinterpret_cast<std::intptr_t>(
        sendPm(toHWND(f.client), msg, MPFROMSHORT(USHORT(command)), MPFROM2SHORT(source, FALSE)));
}

// A sub-menu opens: the client hears its id, and the menu window that holds it.
void initMenu(Desk& desk, WindowId frame, const FrameRecord& f, MenuId popup)
{
    const Window* w = desk.windows.find(frame);
    if (w == nullptr || w->menu == 0)
        return;
    // The desk names the opened popup by its MenuId, while the client is told the id of the item
    // that opens it. A popup outside this frame's menu tree has no such item and goes unreported.
    const MenuItem* item = popupOwner(desk.menus, w->menu, popup);
    if (item == nullptr)
        return;
    sendPm(toHWND(f.client), WM_INITMENU, MPFROMSHORT(USHORT(item->id)),
           MPFROMHWND(toHWND(f.menu)));
}

WindowFlags frameFlags(ULONG create)
{
    WindowFlags f = 0;
    if (create & FCF_TITLEBAR)
        f |= kCaption;
    if (create & FCF_SYSMENU)
        f |= kSystemMenu;
    // A frame gets one border at most, the sizing border winning over the dialog border and that
    // over the plain one: FCF_SIZEBORDER with FCF_BORDER gives kSizingFrame alone.
    if (create & FCF_SIZEBORDER)
        f |= kSizingFrame;
    else if (create & FCF_DLGBORDER)
        f |= kDialogFrame;
    else if (create & FCF_BORDER)
        f |= kBorder;
    if (create & FCF_MINBUTTON)
        f |= kMinimizeBox;
    if (create & FCF_MAXBUTTON)
        f |= kMaximizeBox;
    return f;
}

} // namespace

void registerSystemClasses(Desk& desk)
{
    describeMenuWindows();
    // The lookup makes a repeated call harmless, since a class that is already there is not
    // registered again.
    if (findClass(desk, kFrameClass) == nullptr) {
        WindowClass frame;
        frame.name = kFrameClass;
        frame.procedure = frameProcedure;
        registerClass(desk, std::move(frame));
    }
    if (findClass(desk, kMenuClass) == nullptr) {
        WindowClass menu;
        menu.name = kMenuClass;
        menu.procedure = menuProcedure;
        registerClass(desk, std::move(menu));
    }
}

std::intptr_t frameProcedure(WindowId id, const Message& m)
{
    Desk& desk = current();
    const FrameRecord* f = frameRecord(id);
    // False until the client's creation has returned; until then commands are dropped and Close
    // and Activate take the desk's default handling.
    bool hasClient = f != nullptr && desk.windows.exists(f->client);
    switch (m.id) {
    case MessageId::Size: layoutFrame(desk, id); return 0;
    case MessageId::Activate:
        // The client takes the focus whenever its frame becomes active.
        if (hasClient && ActivateState(m.first) != ActivateState::Inactive) {
            // Focus already on the frame or inside it stays put, so a child of the client that
            // holds it does not lose it on activation. A minimized frame hands no focus on.
            const Window* w = desk.windows.find(id);
            if (w->showState != ShowState::Minimized &&
                (desk.input.focus == 0 || !desk.windows.isDescendant(desk.input.focus, id)))
                setFocus(desk, f->client);
            return 0;
        }
        break;
    case MessageId::Command:
        if (hasClient)
            return forwardCommand(desk, id, *f, m);
        return 0;
    case MessageId::InitMenuPopup:
        if (hasClient && highWord(m.second) == 0)
            initMenu(desk, id, *f, MenuId(m.first));
        return 0;
    case MessageId::Close:
        // The client decides whether to close: the frame is not destroyed here, and the default
        // handling runs only when there is no client.
        if (hasClient) {
            sendPm(toHWND(f->client), WM_CLOSE, nullptr, nullptr);
            return 0;
        }
        break;
    case MessageId::Destroy:
        if (hasSession())
            session().frames.erase(id);
        return 0;
    default:
        if (hasClient && m.id == dialectMessage(WM_HELP))
            return reinterpret_cast<std::intptr_t>(sendPm(toHWND(f->client), WM_HELP,
                                                          reinterpret_cast<MPARAM>(m.first),
                                                          reinterpret_cast<MPARAM>(m.second)));
        // Other PM messages end here with 0, so the default procedure sees only the desk's own
        // message ids.
        if (isDialect(m.id))
            return 0;
        break;
    }
    return defaultProcedure(desk, id, m);
}

} // namespace desk::pmapi

HWND WinCreateStdWindow(HWND parent, ULONG style, ULONG* createFlags, PCSZ clientClass, PCSZ title,
                        ULONG clientStyle, HMODULE module, ULONG resourceId, HWND* client)
{
    Desk& desk = current();
    if (!hasSession() || (parent != HWND_DESKTOP && parent != NULLHANDLE))
        return NULLHANDLE;
    ULONG create = createFlags ? *createFlags : 0;
    ModuleId resources = module == NULLHANDLE ? session().module : ModuleId(module);

    CreateParams p;
    p.className = kFrameClass;
    p.text = fromPm(title ? title : "");
    p.flags = frameFlags(create);
    p.dialectStyle = style;
    p.module = resources;
    // Without FCF_SHELLPOSITION the frame starts empty at the origin until it is placed; the Size
    // that follows lets layoutFrame fit the client and menu.
    if (!(create & FCF_SHELLPOSITION))
        p.x = p.y = p.width = p.height = 0;
    if (create & FCF_MENU)
        if (const MenuResource* menu = desk.resources.menu(resources, int(resourceId)))
            p.menu = desk.menus.load(menu->items);
    WindowId frame = createWindow(desk, p);
    if (frame == 0)
        return NULLHANDLE;

    // One resourceId serves the menu, the accelerator table and the icon alike.
    FrameRecord& record = session().frames[frame];
    if (create & FCF_ACCELTABLE)
        record.accelerators = desk.resources.accelerators(resources, int(resourceId));
    // The frame's icon is its own: pointer resource `resourceId` of the program.
    if (create & FCF_ICON) {
        Window* w = desk.windows.find(frame);
        // The class object is shared by the frames created from it, so this frame gets a copy;
        // setting the icon on the original would change the others too.
        auto own = std::make_shared<WindowClass>(*w->windowClass);
        own->icon = std::int32_t(resourceId);
        own->module = resources;
        w->windowClass = std::move(own);
    }

    Rect area = clientArea(desk, *desk.windows.find(frame));
    // p.menu stays 0 when the menu was not asked for or its resource was not found, and then no
    // menu window is made.
    if (p.menu != 0) {
        int bar = frameParts(desk, *desk.windows.find(frame)).menuBar.height();
        CreateParams menu;
        menu.className = kMenuClass;
        menu.flags = kChild | kVisible;
        menu.parent = frame;
        menu.controlId = FID_MENU;
        menu.x = 0;
        menu.y = -bar;
        menu.width = area.width();
        menu.height = bar;
        record.menu = createWindow(desk, menu);
    }
    if (clientClass != nullptr) {
        CreateParams c;
        c.className = clientClass;
        // The client is visible whatever clientStyle says, and the PM style below is given the
        // same bit so that both agree.
        c.flags = deskFlags(clientStyle, true) | kVisible;
        c.dialectStyle = clientStyle | WS_VISIBLE;
        c.parent = frame;
        c.controlId = FID_CLIENT;
        c.module = resources;
        c.x = 0;
        c.y = 0;
        c.width = area.width();
        c.height = area.height();
        WindowId made = createWindow(desk, c);
        if (made == 0) {
            // The frame goes too, so the caller never gets one without the client it asked for.
            // Its Destroy erases the entry `record` refers to, which must not be touched
            // afterwards.
            destroyWindow(desk, frame);
            return NULLHANDLE;
        }
        record.client = made;
        if (client != nullptr)
            *client = toHWND(made);
    }
    // Shown last, so that the activation this brings finds the client recorded and can give it the
    // focus.
    if (style & WS_VISIBLE)
        showWindow(desk, frame, ShowCommand::Show);
    return toHWND(frame);
}
