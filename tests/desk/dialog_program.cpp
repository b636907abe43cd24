/*
 * Runs a small host window and its dialog in process, and records what reaches them as lines of
 * text that tests compare. A Program starts testMain under the headless driver; posting WM_USER or
 * WM_USER + 1 to the host then opens the dialog with or without a loop of its own. The dialog
 * procedure and the message filter append to three logs, which the take functions empty. Handles
 * and logs are globals that outlive a Program, so its constructor resets them before the start,
 * and one Program can run at a time.
 */
#include "tests/desk/dialog_program.h"

#include <cstdio>

#include <gtest/gtest.h>

#include "desk/winapi/module.h"

namespace dialogtest {

// Set by WM_INITDIALOG and cleared by WM_DESTROY, so null means that no dialog is open. The main
// loop and the tests rely on that.
HWND dialog = nullptr;
HWND host = nullptr;

// The list is made on first use and lives as long as the process. Tests take from it through ui,
// on the program's side, so that they do not touch it while the program writes.
std::vector<std::string>& log()
{
    static std::vector<std::string> entries;
    return entries;
}

std::vector<std::string>& filtered()
{
    static std::vector<std::string> entries;
    return entries;
}

std::vector<std::string>& notices()
{
    static std::vector<std::string> entries;
    return entries;
}

// Read at the moment of a step, so a test can change it while the dialog is open; a new Program
// sets it back to false.
bool refuseSteps = false;

namespace {

HHOOK hook = nullptr;
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// The order here is the Tab order, and a WS_GROUP item starts a group that lasts until the next
// one. Moving a line or a flag therefore changes where Tab and the arrow keys lead. Positions and
// sizes are in dialog units.
const desk::DialogItemTemplate kItems[] = {
    {"STATIC", "&Name", -1, 8, 8, 30, 8, kChild | SS_LEFT, 0},
    {"EDIT", "", kName, 40, 6, 60, 14, kChild | WS_BORDER | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL,
     0},
    {"EDIT", "", kOther, 40, 24, 60, 14, kChild | WS_BORDER | WS_TABSTOP, 0},
    {"BUTTON", "&Add", kAdd, 110, 6, 40, 14, kChild | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, 0},
    {"BUTTON", "Re&move", kRemove, 110, 24, 40, 14, kChild | WS_TABSTOP | BS_PUSHBUTTON, 0},
    {"BUTTON", "Close", kClose, 110, 42, 40, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
    {"LISTBOX", "", kList, 8, 44, 90, 40,
     kChild | WS_BORDER | WS_TABSTOP | WS_GROUP | WS_VSCROLL | LBS_SORT | LBS_NOTIFY, 0},
    {"COMBOBOX", "", kCombo, 8, 90, 90, 60, kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0},
    {"EDIT", "", kMonth, 110, 90, 20, 14, kChild | WS_BORDER | WS_TABSTOP, 0},
    {UPDOWN_CLASS, "", kMonthUpDown, 130, 90, 11, 14,
     kChild | UDS_SETBUDDYINT | UDS_WRAP | UDS_ARROWKEYS, 0},
    {"EDIT", "", kLevel, 110, 110, 20, 14, kChild | WS_BORDER | WS_TABSTOP | ES_READONLY, 0},
    {UPDOWN_CLASS, "", kLevelUpDown, 130, 110, 11, 14, kChild | UDS_WRAP | UDS_ARROWKEYS, 0},
    {"BUTTON", "&Grid", kGrid, 8, 112, 60, 10, kChild | BS_AUTOCHECKBOX, 0},
    {"BUTTON", "&Small", kSmall, 8, 122, 30, 8, kChild | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {"BUTTON", "Medi&um", kMedium, 40, 122, 30, 8, kChild | BS_AUTORADIOBUTTON, 0},
    {"BUTTON", "&Large", kLarge, 72, 122, 30, 8, kChild | BS_AUTORADIOBUTTON, 0},
};

// There is no WS_VISIBLE: the modal call shows the dialog by itself, while the modeless path has
// to call ShowWindow. DS_CENTER decides the position, and the size is 160 by 130 dialog units.
const desk::DialogTemplate kDialog{
    "Controls", "MS Sans Serif",
    8,          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
    0,          0,
    0,          160,
    130,        kItems};
const desk::DialogResource kDialogs[] = {{1, &kDialog}};
desk::ResourceTable resources()
{
    desk::ResourceTable table;
    table.dialogs = kDialogs;
    return table;
}

void add(const std::string& entry)
{
    log().push_back(entry);
}

// Returns TRUE for a message it has dealt with and FALSE to leave it to the dialog manager. For
// WM_INITDIALOG, TRUE lets the manager set the focus to the first tab stop.
INT_PTR CALLBACK dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    char line[96];
    switch (message) {
    case WM_INITDIALOG:
        dialog = window;
        // The up-downs have no UDS_AUTOBUDDY style, so each is tied to its edit by hand.
        SendDlgItemMessage(window, kMonthUpDown, UDM_SETBUDDY, WPARAM(GetDlgItem(window, kMonth)),
                           0);
        // The low word is the upper limit and the high word the lower one, so the month runs from
        // 1 to 12 and the level below from 0 to 4.
        SendDlgItemMessage(window, kMonthUpDown, UDM_SETRANGE, 0, MAKELPARAM(12, 1));
        SendDlgItemMessage(window, kLevelUpDown, UDM_SETBUDDY, WPARAM(GetDlgItem(window, kLevel)),
                           0);
        SendDlgItemMessage(window, kLevelUpDown, UDM_SETRANGE, 0, MAKELPARAM(4, 0));
        // Cleared last, so that commands and notices caused by the setup above do not show up in a
        // test's first take.
        log().clear();
        notices().clear();
        return TRUE;
    case WM_COMMAND:
        // Focus moves and drop-downs would otherwise mix into the command log, which tests compare
        // as a whole.
        if (HIWORD(wParam) == EN_SETFOCUS || HIWORD(wParam) == EN_KILLFOCUS ||
            HIWORD(wParam) == CBN_DROPDOWN || HIWORD(wParam) == CBN_CLOSEUP) {
            std::snprintf(line, sizeof line, "notice %d %d", LOWORD(wParam), HIWORD(wParam));
            notices().push_back(line);
            return TRUE;
        }
        std::snprintf(line, sizeof line, "command %d %d", LOWORD(wParam), HIWORD(wParam));
        add(line);
        // Close has id 1 and IDCANCEL is 2, so the results are 101 and 102; the added 100 tells an
        // end code from a command id in the log.
        if (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == kClose)
            EndDialog(window, LOWORD(wParam) + 100);
        return TRUE;
    case WM_NOTIFY: {
        auto* n = reinterpret_cast<NMUPDOWN*>(lParam);
        // The header is common to all notifications, but the position and step exist only for
        // UDN_DELTAPOS, so the code must be checked before they are read.
        if (n->hdr.code == UDN_DELTAPOS) {
            std::snprintf(line, sizeof line, "deltapos %d %d %d", int(n->hdr.idFrom), n->iPos,
                          n->iDelta);
            add(line);
            // A dialog procedure's return value only says whether the message was handled. The
            // answer itself goes through DWLP_MSGRESULT, where a nonzero value refuses the step.
            SetWindowLongPtr(window, DWLP_MSGRESULT, refuseSteps ? TRUE : FALSE);
        }
        return TRUE;
    }
    case WM_VSCROLL:
        // Only this scroll code carries a position in the high word; lParam is the handle of the
        // control that sent it.
        if (LOWORD(wParam) == SB_THUMBPOSITION) {
            std::snprintf(line, sizeof line, "vscroll %d %d", GetDlgCtrlID(HWND(lParam)),
                          HIWORD(wParam));
            add(line);
        }
        return TRUE;
    case WM_DESTROY: dialog = nullptr; return FALSE;
    default: return FALSE;
    }
}

LRESULT CALLBACK hostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    char line[64];
    switch (message) {
    case WM_USER: {
        // Blocks in the dialog's own loop until EndDialog, so "ended" is logged after the command
        // that closed the dialog.
        INT_PTR result = DialogBoxParam(HINSTANCE(GetWindowLongPtr(window, GWL_HINSTANCE)),
                                        MAKEINTRESOURCE(1), window, dialogProc, 0);
        std::snprintf(line, sizeof line, "ended %d", int(result));
        add(line);
        return 0;
    }
    case WM_USER + 1:
        CreateDialogParam(HINSTANCE(GetWindowLongPtr(window, GWL_HINSTANCE)), MAKEINTRESOURCE(1),
                          window, dialogProc, 0);
        // WM_INITDIALOG is sent during the creation, so the handle is already set here if the
        // dialog was made.
        if (dialog)
            ShowWindow(dialog, SW_SHOW);
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK filter(int code, WPARAM, LPARAM lParam)
{
    auto* msg = reinterpret_cast<MSG*>(lParam);
    if (msg->message == WM_KEYDOWN) {
        char line[48];
        std::snprintf(line, sizeof line, "filter %d key %d", code, int(msg->wParam));
        filtered().push_back(line);
    }
    // Zero lets the message go on to the dialog; a nonzero value would swallow the key.
    return 0;
}

int WINAPI testMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    desk::winapi::registerResources(instance, resources());
    WNDCLASS wc{};
    wc.lpfnWndProc = hostProc;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "DialogHost";
    RegisterClass(&wc);
    host = CreateWindowEx(0, "DialogHost", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 600,
                          500, nullptr, nullptr, instance, nullptr);
    // The filter is set for this thread alone, before the loop starts and thus before a posted
    // message can open the dialog.
    hook = SetWindowsHookEx(WH_MSGFILTER, filter, nullptr, GetCurrentThreadId());
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0)) {
        // A message taken by IsDialogMessage is already fully handled; dispatching it again would
        // make the key act twice. This serves the modeless dialog, as a modal one reads messages
        // in its own loop.
        if (dialog && IsDialogMessage(dialog, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    UnhookWindowsHookEx(hook);
    return int(msg.wParam);
}

} // namespace

Program::Program() : driver(desk::LocalTime{1996, 4, 26, 5, 12, 0, 0, 0})
{
    // The state of an earlier test's program is still in these globals, and it has to go before
    // the new program's thread starts to use them.
    log().clear();
    filtered().clear();
    notices().clear();
    refuseSteps = false;
    dialog = nullptr;
    driver.start([] { return desk::winapi::runWinMain(testMain); });
    // Waiting here ensures that the host window exists before a test posts to it.
    EXPECT_TRUE(driver.waitIdle());
}

Program::~Program()
{
    EXPECT_TRUE(driver.quit());
}

void Program::openModal()
{
    // Posted and not sent, because the host handles WM_USER until the dialog ends; a sent message
    // would keep this task from returning.
    ui([] { PostMessage(host, WM_USER, 0, 0); });
    driver.waitIdle();
    ASSERT_NE(dialog, nullptr);
}

void Program::openModeless()
{
    ui([] { PostMessage(host, WM_USER + 1, 0, 0); });
    driver.waitIdle();
    ASSERT_NE(dialog, nullptr);
}

HWND Program::item(int id)
{
    HWND found = nullptr;
    ui([&] { found = GetDlgItem(dialog, id); });
    return found;
}

std::string Program::text(int id)
{
    char buffer[256] = {};
    ui([&] { GetDlgItemText(dialog, id, buffer, sizeof buffer); });
    return buffer;
}

desk::Point Program::at(int id, int dx, int dy)
{
    RECT r{};
    ui([&] { GetWindowRect(GetDlgItem(dialog, id), &r); });
    return {r.left + dx, r.top + dy};
}

desk::Point Program::centre(int id)
{
    RECT r{};
    ui([&] { GetWindowRect(GetDlgItem(dialog, id), &r); });
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Swapping with an empty list hands over the entries and clears the log in one step, so a second
// take returns only what came since.
std::vector<std::string> Program::take()
{
    std::vector<std::string> out;
    ui([&] { out.swap(log()); });
    return out;
}

std::vector<std::string> Program::takeNotices()
{
    std::vector<std::string> out;
    ui([&] { out.swap(notices()); });
    return out;
}

std::vector<std::string> Program::takeFiltered()
{
    std::vector<std::string> out;
    ui([&] { out.swap(filtered()); });
    return out;
}

} // namespace dialogtest
