/*
 * Carries the chart program from start-up to exit. Both entry points lead to runChart and differ
 * only in the ownPointers flag they hand it. The chart state is a local of runChart, in place
 * before the window exists and until the message loop has ended. A failed class registration or
 * window creation ends the run with 0.
 */
#include "win32/program.h"

#include "desk/winapi/commctrl.h"
#include "win32/art/art.h"
#include "win32/chart_state.h"
#include "win32/chart_window.h"
#include "win32/resource_ids.h"
#include "win32/resources.h"
#include "win32/status_help.h"

namespace win32 {

namespace {

bool registerChartClass(HINSTANCE instance, bool ownPointers)
{
    WNDCLASS wc{};
    // The layout follows the client size, so any resize must repaint the whole chart, not just the
    // uncovered strip.
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = chartWindowProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIcon(instance, MAKEINTRESOURCE(art::kWaveloreIconId));
    // wavelore32 sets the pointer itself on every move; the plain edition keeps the arrow.
    wc.hCursor = ownPointers ? nullptr : LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = kChartClassName;
    return RegisterClass(&wc) != 0;
}

bool takenByDialog(const ChartState& s, MSG& message)
{
    // The search dialog is modeless, so its Tab, Enter and Esc work only if this loop offers it
    // each message.
    return IsWindow(s.searchDialog) && IsDialogMessage(s.searchDialog, &message);
}

int runChart(HINSTANCE instance, HINSTANCE previous, bool ownPointers)
{
    core::ClockScope today(systemDate);
    ChartState state;
    ChartScope scope(state);
    state.ownPointers = ownPointers;
    registerChartResources(instance, ownPointers);

    // Win32 passes a null previous instance, so each process registers its own class.
    if (previous == nullptr && !registerChartClass(instance, ownPointers))
        return 0;

    state.instance = instance;
    char title[55];
    LoadString(instance, kTitleString, title, sizeof title);
    // The window shows itself while it is created.
    state.mainWindow =
        CreateWindowEx(0, kChartClassName, title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                       CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (state.mainWindow == nullptr)
        return 0;

    state.filterHook =
        SetWindowsHookEx(WH_MSGFILTER, helpFilterHook, nullptr, GetCurrentThreadId());
    InitCommonControls();
    state.accelerators = LoadAccelerators(instance, MAKEINTRESOURCE(kAcceleratorsId));

    MSG message;
    while (GetMessage(&message, nullptr, 0, 0)) {
        if (takenByDialog(state, message))
            continue;
        // Comes before TranslateMessage, so a shortcut key yields no WM_CHAR as well.
        if (TranslateAccelerator(state.mainWindow, state.accelerators, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
    // WM_QUIT ended the loop; its wParam holds the exit code given to PostQuitMessage.
    return int(message.wParam);
}

} // namespace

int WINAPI wavelore32Main(HINSTANCE instance, HINSTANCE previous, LPSTR, int)
{
    return runChart(instance, previous, true);
}

int WINAPI wavelore32PlainMain(HINSTANCE instance, HINSTANCE previous, LPSTR, int)
{
    return runChart(instance, previous, false);
}

} // namespace win32
