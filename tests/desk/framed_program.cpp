/*
 * Runs a small WinMain-style program on a headless desk and gives tests its window, menus and a
 * text log. Constructing Program stores the options in a global, starts framedMain through the
 * driver, waits for idle and drops the start-up entries. Messages reach framedProcedure, where the
 * test's handler may answer first; otherwise the ones it knows are logged, and nearly all go on to
 * DefWindowProc. Options, window and hook are file-wide, so two Programs alive at once would share
 * them. The log has a mutex because the program's loop fills it while the test empties it.
 */
#include "tests/desk/framed_program.h"

#include <cstdio>
#include <mutex>

#include <gtest/gtest.h>

#include "desk/winapi/module.h"

namespace frames {

namespace {

using desk::AcceleratorTemplate;
using desk::MenuItemTemplate;

// The part of a text after the tab is only shown to the user; which keys act is decided by kKeys.
constexpr MenuItemTemplate item(std::string_view text, int id, bool checked = false,
                                bool grayed = false)
{
    MenuItemTemplate t;
    t.text = text;
    t.id = id;
    t.checked = checked;
    t.grayed = grayed;
    return t;
}
constexpr MenuItemTemplate popup(std::string_view text, std::span<const MenuItemTemplate> items)
{
    MenuItemTemplate t;
    t.text = text;
    t.items = items;
    return t;
}
constexpr MenuItemTemplate separator()
{
    MenuItemTemplate t;
    t.separator = true;
    return t;
}

constexpr MenuItemTemplate kAction[] = {item("&Person...\tCtrl+P", kPerson), separator(),
                                        item("E&xit\tF3", kExit)};
constexpr MenuItemTemplate kDay[] = {item("&Forward\t->", kDayForward),
                                     item("&Backward\t<-", kDayBackward)};
constexpr MenuItemTemplate kWeek[] = {item("&Forward\tup", kWeekForward),
                                      item("&Backward\tdown", 40012)};
constexpr MenuItemTemplate kMove[] = {popup("&Day", kDay), popup("&Week", kWeek)};
constexpr MenuItemTemplate kSize[] = {item("Size 1", 40023), item("Size 2", 40024),
                                      item("Size 3", kSize3)};
constexpr MenuItemTemplate kOptions[] = {item("&Grid\tCtrl+G", kGrid, true),
                                         popup("&Curve Size", kSize)};
constexpr MenuItemTemplate kHelp[] = {item("&About...", kAbout, false, true)};
// The order matters: menuName finds the popups by position. Animation, at 2, is a plain item
// without a popup, so Options is 3 and Help is 4.
constexpr MenuItemTemplate kBar[] = {popup("&Action", kAction), popup("&Move", kMove),
                                     item("An&imation", kAnimation), popup("&Options", kOptions),
                                     popup("&Help", kHelp)};
constexpr desk::MenuResource kMenus[] = {{107, kBar}};

// With FVIRTKEY the 'A' is a key code and not a character, so the plain A key sends kAnimation
// without any modifier held.
constexpr AcceleratorTemplate kKeys[] = {
    {FVIRTKEY | FNOINVERT, 'A', kAnimation},
    {FVIRTKEY | FNOINVERT | FCONTROL, 'G', kGrid},
    {FVIRTKEY | FNOINVERT, VK_RIGHT, kDayForward},
};
constexpr desk::AcceleratorResource kAccelerators[] = {{108, kKeys}};

constexpr desk::PaletteEntry kInk[] = {{'X', desk::rgb(255, 0, 0)}};
constexpr const char* kBlot[] = {"XXXX", "XXXX", "XXXX", "XXXX"};
constexpr desk::PixelArt kBlotArt{kBlot, kInk, {1, 1}};
constexpr desk::ImageResource kPointers[] = {{kPointer, &kBlotArt}};

std::mutex logLock;
std::vector<std::string> entries;
// Set before the driver starts and reset after it has quit, so the program only reads it while it
// runs.
Options options;
// Assigned when CreateWindowEx returns. Messages sent during creation still see the former value.
HWND mainWindow = nullptr;
HHOOK hook = nullptr;

// Without values the text goes through "%s", so a percent sign in it is not taken for a
// conversion. Entries are cut at 119 characters. The values pass through C varargs, so each must
// have the type its conversion expects, which is why the callers cast.
void note(const char* format, auto... values)
{
    char buffer[120];
    if constexpr (sizeof...(values) == 0)
        std::snprintf(buffer, sizeof buffer, "%s", format);
    else
        std::snprintf(buffer, sizeof buffer, format, values...);
    std::lock_guard lock(logLock);
    entries.emplace_back(buffer);
}

std::string describeMenu(HMENU menu)
{
    return menuName(menu);
}

// Called by the modal loops of menus and dialogs before they handle a message. Returning 0 leaves
// the message to that loop. The code tells which loop it is: F1 in an open menu comes with
// MSGF_MENU, 2, and is later logged as "user+1 2".
LRESULT CALLBACK hookProcedure(int code, WPARAM, LPARAM lParam)
{
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    if (msg->message == WM_KEYDOWN) {
        note("hook %d keydown %u", code, unsigned(msg->wParam));
        if (msg->wParam == VK_F1)
            PostMessage(mainWindow, WM_USER + 1, WPARAM(code), 0);
    }
    return 0;
}

// A message the handler answers is neither logged nor given to DefWindowProc. A handler that
// answers WM_DESTROY must therefore post the quit message itself, or framedMain's loop goes on.
LRESULT CALLBACK framedProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT answer = 0;
    if (options.handler && options.handler(window, message, wParam, lParam, answer))
        return answer;
    switch (message) {
    case WM_INITMENU:
        note("initmenu %s", describeMenu(reinterpret_cast<HMENU>(wParam)).c_str());
        break;
    case WM_INITMENUPOPUP:
        note("initmenupopup %s %u %u", describeMenu(reinterpret_cast<HMENU>(wParam)).c_str(),
             unsigned(LOWORD(lParam)), unsigned(HIWORD(lParam)));
        break;
    case WM_MENUSELECT:
        // The low word is a command number, or a position when the item opens a popup. When a menu
        // closes, the flags are FFFF and the menu is null, which gives "menuselect 0 ffff 0".
        note("menuselect %u %04x %s", unsigned(LOWORD(wParam)), unsigned(HIWORD(wParam)),
             describeMenu(reinterpret_cast<HMENU>(lParam)).c_str());
        break;
    case WM_COMMAND:
        // The high word is 0 from a menu and 1 from an accelerator, so the A key gives "command
        // 40015 1".
        note("command %u %u", unsigned(LOWORD(wParam)), unsigned(HIWORD(wParam)));
        break;
    // The system uses the low four bits itself, so they are masked off: F012 is logged as f010.
    case WM_SYSCOMMAND: note("syscommand %04x", unsigned(wParam & 0xFFF0)); break;
    case WM_SIZE:
        note("size %u %u,%u", unsigned(wParam), unsigned(LOWORD(lParam)), unsigned(HIWORD(lParam)));
        break;
    // Signed, because a window can stand left of or above the screen's origin.
    case WM_MOVE: note("move %d,%d", GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); break;
    case WM_ACTIVATE: note("activate %u", unsigned(LOWORD(wParam))); break;
    case WM_SETFOCUS: note("setfocus"); break;
    case WM_KILLFOCUS: note("killfocus"); break;
    case WM_KEYDOWN: note("keydown %u", unsigned(wParam)); break;
    case WM_CHAR: note("char %u", unsigned(wParam)); break;
    case WM_MOUSEMOVE: note("mousemove %d,%d", GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); break;
    case WM_SETCURSOR: note("setcursor %d", int(SHORT(LOWORD(lParam)))); break;
    case WM_ENABLE: note("enable %u", unsigned(wParam)); break;
    case WM_CLOSE: note("close"); break;
    case WM_USER + 1: note("user+1 %u", unsigned(wParam)); return 0;
    case WM_DESTROY:
        // The hook goes before the loop ends, and clearing the handle lets a later Program start
        // without one.
        if (hook)
            UnhookWindowsHookEx(hook);
        hook = nullptr;
        PostQuitMessage(0);
        return 0;
    default: break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

int APIENTRY framedMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    // The resources must be registered before LoadMenu and LoadAccelerators ask for 107 and 108.
    desk::ResourceTable table;
    table.menus = kMenus;
    table.accelerators = kAccelerators;
    table.pointers = kPointers;
    desk::winapi::registerResources(instance, table);
    WNDCLASS wc{};
    wc.lpfnWndProc = framedProcedure;
    wc.hInstance = instance;
    // With no class pointer DefWindowProc sets none over the client area, which leaves the choice
    // to the handler.
    wc.hCursor = options.classArrow ? LoadCursor(nullptr, IDC_ARROW) : nullptr;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "Framed";
    if (!RegisterClass(&wc))
        return 1;
    mainWindow = CreateWindowEx(0, "Framed", "Framed", WS_OVERLAPPEDWINDOW, 68, 59, 888, 650,
                                nullptr, nullptr, instance, nullptr);
    if (options.withMenu)
        SetMenu(mainWindow, LoadMenu(instance, MAKEINTRESOURCE(107)));
    ShowWindow(mainWindow, SW_SHOW);
    if (options.hook)
        hook = SetWindowsHookEx(WH_MSGFILTER, hookProcedure, nullptr, GetCurrentThreadId());
    HACCEL keys = LoadAccelerators(instance, MAKEINTRESOURCE(108));
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0)) {
        // A translated key has already been sent as WM_COMMAND. Dispatching it too would log a
        // keydown as well.
        if (TranslateAccelerator(mainWindow, keys, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return int(msg.wParam);
}

} // namespace

std::string menuName(HMENU menu)
{
    if (menu == nullptr)
        return "0";
    HMENU bar = GetMenu(mainWindow);
    // Looked up afresh on each call, so a menu replaced by SetMenu is followed. Popups that don't
    // exist give null, which can't match here because a null menu has already returned "0".
    const std::pair<HMENU, const char*> known[] = {
        {bar, "bar"},
        {GetSubMenu(bar, 0), "action"},
        {GetSubMenu(bar, 1), "move"},
        {GetSubMenu(GetSubMenu(bar, 1), 0), "day"},
        {GetSubMenu(GetSubMenu(bar, 1), 1), "week"},
        {GetSubMenu(bar, 3), "options"},
        {GetSubMenu(GetSubMenu(bar, 3), 1), "size"},
        {GetSubMenu(bar, 4), "help"},
    };
    for (auto [handle, name] : known)
        if (handle == menu && handle != nullptr)
            return name;
    return "other";
}

Program::Program(Options given) : driver(desk::LocalTime{1996, 4, 26, 5, 12, 0, 0, 0})
{
    options = std::move(given);
    {
        std::lock_guard lock(logLock);
        entries.clear();
    }
    driver.start([] { return desk::winapi::runWinMain(framedMain); });
    EXPECT_TRUE(driver.waitIdle());
    // By the first idle moment framedMain has created its window and waits in its loop, so the
    // handle can be copied.
    window = mainWindow;
    // Drops the messages of creation and showing, so a test's first look holds only what it
    // caused.
    take();
}

// The program must end before the options are reset, since its last messages still go through the
// handler.
Program::~Program()
{
    EXPECT_TRUE(driver.quit());
    options = {};
}

// A task that enters a modal loop, such as a message box, may still be running when this returns.
// Such a task must not hold references to the caller's locals.
void Program::ui(std::function<void()> task)
{
    EXPECT_TRUE(driver.call(std::move(task)));
}

std::vector<std::string> Program::take()
{
    std::lock_guard lock(logLock);
    std::vector<std::string> out;
    out.swap(entries);
    return out;
}

std::vector<std::string> Program::settle()
{
    EXPECT_TRUE(driver.waitIdle());
    return take();
}

RECT Program::menuItem(HMENU menu, int position)
{
    RECT r{};
    ui([&] { EXPECT_TRUE(GetMenuItemRect(window, menu, UINT(position), &r)); });
    return r;
}

HMENU Program::bar()
{
    HMENU m = nullptr;
    ui([&] { m = GetMenu(window); });
    return m;
}

// Null when the item at that position opens no popup, as with sub(bar(), 2).
HMENU Program::sub(HMENU menu, int position)
{
    HMENU m = nullptr;
    ui([&] { m = GetSubMenu(menu, position); });
    return m;
}

RECT Program::windowRect()
{
    RECT r{};
    ui([&] { GetWindowRect(window, &r); });
    return r;
}

// The button stays down until release(), so a press and a release at different points make a drag.
void Program::press(desk::Point at)
{
    driver.move(at);
    driver.press(desk::mouseEvent(desk::InputKind::ButtonDown, at));
}

void Program::release(desk::Point at)
{
    driver.move(at);
    driver.press(desk::mouseEvent(desk::InputKind::ButtonUp, at));
}

} // namespace frames
