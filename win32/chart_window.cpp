/*
 * Runs the main window from creation to its end: chartWindowProc hands each message it knows to a
 * handler, and the handlers share the thread's ChartState through chart(), so a ChartScope must
 * stand before the window is created. Creation measures the font, makes the toolbar, status bar
 * and movie window, then starts the intro or goes straight to the working layout. Both of these
 * resize the window, and the resulting WM_SIZE makes onSize lay out the children. The movie's
 * first stop, reported by MCIWNDM_NOTIFYMODE, turns the intro into the working layout.
 */
#include "win32/chart_window.h"

#include <string>

#include "desk/winapi/commctrl.h"
#include "desk/winapi/mmsystem.h"
#include "desk/winapi/vfw.h"
#include "win32/art/art.h"
#include "win32/chart_state.h"
#include "win32/commands.h"
#include "win32/geometry.h"
#include "win32/paint.h"
#include "win32/status_help.h"
#include "win32/toolbar.h"

namespace win32 {

namespace {

constexpr char kMovieFile[] = "wavelore.avi";

// The intro's window is 350 wide, centred on a 1024 x 768 screen; so is the working window.
constexpr int kIntroLeft = 337;
constexpr int kIntroWidth = 350;
constexpr RECT kWorkingPlace{68, 59, 68 + 888, 59 + 650};

RECT movieSource(HWND movie)
{
    RECT source{};
    SendMessage(movie, MCIWNDM_GET_SOURCE, 0, reinterpret_cast<LPARAM>(&source));
    return source;
}

void startIntro(HWND window, ChartState& s)
{
    SendMessage(s.movieWindow, MCI_SEEK, 0, MCIWND_START);
    SendMessage(s.movieWindow, MCIWNDM_PLAYTO, 0, MCIWND_END);
    RECT source = movieSource(s.movieWindow);
    int sw = source.right - source.left, sh = source.bottom - source.top;
    // The floating 350.0 keeps the fraction of the scale: a 320 x 240 movie gives 350.0 / 320 *
    // 240 = 262.5, cut to 262, before the bars and 30 more rows are added.
    int cy = int(350.0 / sw * sh) + windowHeight(s.toolbar) + windowHeight(s.statusBar) + 30;
    SetWindowPos(window, HWND_TOP, kIntroLeft, (768 - cy) / 2, kIntroWidth, cy, SWP_SHOWWINDOW);
}

// The window takes its working place and its menu; wavelore32 puts the pointer over the part
// of the left column that launches the search.
void enterWorkingLayout(HWND window, ChartState& s)
{
    SetWindowPos(window, HWND_TOP, kWorkingPlace.left, kWorkingPlace.top,
                 kWorkingPlace.right - kWorkingPlace.left, kWorkingPlace.bottom - kWorkingPlace.top,
                 SWP_SHOWWINDOW);
    // The menu takes its height from the client area, so the layout runs again through WM_SIZE.
    SetMenu(window, LoadMenu(s.instance, MAKEINTRESOURCE(kMenuId)));
    UpdateWindow(window);
    // These are screen coordinates, with 68 the working place's left edge. A charWidth of 7 and a
    // charHeight of 16 give x = int(20.9 + 68.0) = 88 and y = 675 - 20 = 655.
    if (s.ownPointers)
        SetCursorPos(int((s.charWidth + 15) * 0.95 + 68.0), 675 + (-25 - s.charHeight) / 2);
}

LRESULT onCreate(HWND window)
{
    ChartState& s = chart();
    // The character sizes must be known before the first resize, because onSize and placeMovie
    // work out their columns from them.
    HDC dc = GetDC(window);
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    s.charWidth = metrics.tmAveCharWidth;
    s.charHeight = metrics.tmHeight;
    ReleaseDC(window, dc);

    if (s.ownPointers) {
        s.peoplePointer = LoadCursor(s.instance, MAKEINTRESOURCE(art::kPeoplePointerId));
        s.calendarPointer = LoadCursor(s.instance, MAKEINTRESOURCE(art::kCalendarPointerId));
        s.searchPointer = LoadCursor(s.instance, MAKEINTRESOURCE(art::kSearchPointerId));
    }
    s.toolbar = createChartToolbar(window, s.instance);
    s.statusBar =
        CreateStatusWindow(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | CCS_BOTTOM | SBARS_SIZEGRIP,
                           "Ready", window, kStatusBarId);
    s.currentDate = core::today();

    s.movieWindow = MCIWndCreate(window, s.instance,
                                 WS_CHILD | WS_VISIBLE | MCIWNDF_NOPLAYBAR | MCIWNDF_NOMENU |
                                     MCIWNDF_NOTIFYMODE | MCIWNDF_NOTIFYPOS | MCIWNDF_NOERRORDLG,
                                 kMovieFile);
    // A movie window can exist without a playable file, so both are checked.
    if (s.movieWindow != nullptr && SendMessage(s.movieWindow, MCIWNDM_CAN_PLAY, 0, 0)) {
        startIntro(window, s);
        return 0;
    }
    if (s.movieWindow != nullptr)
        SendMessage(s.movieWindow, WM_CLOSE, 0, 0);
    // Cleared before the layout below, whose resize would otherwise have onSize place a closed
    // window. introPlaying is not cleared here, so a test for the intro needs movieWindow as well,
    // as in onChar.
    s.movieWindow = nullptr;
    enterWorkingLayout(window, s);
    return 0;
}

// During the intro the movie fills the space between the toolbar and the status bar; afterwards it
// sits at the bottom of the legend column, its height following its own proportions.
void placeMovie(const ChartState& s)
{
    int th = windowHeight(s.toolbar);
    if (s.introPlaying) {
        SetWindowPos(s.movieWindow, HWND_BOTTOM, 0, th, s.clientWidth, s.statusTop - th,
                     SWP_SHOWWINDOW);
        return;
    }
    RECT source = movieSource(s.movieWindow);
    int sw = source.right - source.left, sh = source.bottom - source.top;
    int cw = 4 * s.charWidth + 56;
    // With a charWidth of 7 and a 320 x 240 movie, cw is 84 and cy is int(84.0 / 320 * 240) + 10 =
    // 73. The left edge at clientWidth - 85 leaves one column free on the right.
    int cy = int(((s.charWidth + 15) * 4.0 - 4.0) / sw * sh) + 10;
    SetWindowPos(s.movieWindow, HWND_BOTTOM, s.clientWidth - 4 * s.charWidth - 57,
                 s.statusTop - cy - 2, cw, cy, SWP_SHOWWINDOW);
}

LRESULT onSize(int width, int height)
{
    ChartState& s = chart();
    // The toolbar settles its size first, since placeMovie reads its height; statusTop must
    // likewise be set before that call.
    SendMessage(s.toolbar, TB_AUTOSIZE, 0, 0);
    s.clientWidth = width;
    s.clientHeight = height;
    int statusHeight = windowHeight(s.statusBar);
    s.statusTop = s.clientHeight - statusHeight;
    MoveWindow(s.statusBar, 0, s.statusTop, s.clientWidth, statusHeight, TRUE);
    // The first part ends at the legend column's left edge.
    int parts[2] = {s.clientWidth - 4 * s.charWidth - 60, -1};
    // The parts must exist before the date is put into part 1; the -1 stretches that part to the
    // right edge.
    SendMessage(s.statusBar, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
    std::string today = core::todayText();
    SendMessage(s.statusBar, SB_SETTEXT, 1, reinterpret_cast<LPARAM>(today.c_str()));
    if (s.movieWindow != nullptr)
        placeMovie(s);
    return 0;
}

// S only stops the movie; the stop notification then reaches onMovieMode, which ends the intro
// just as the movie's natural end does.
LRESULT onChar(WPARAM character)
{
    const ChartState& s = chart();
    BYTE c = LOBYTE(character);
    if (s.movieWindow != nullptr && s.introPlaying && (c == 's' || c == 'S'))
        SendMessage(s.movieWindow, MCI_STOP, 0, 0);
    return 0;
}

// The movie stopped: it starts again, and the first stop ends the intro.
LRESULT onMovieMode(HWND window, LPARAM mode)
{
    ChartState& s = chart();
    if (mode != MCI_MODE_STOP)
        return 0;
    SendMessage(s.movieWindow, MCI_PLAY, 0, 0);
    if (!s.introPlaying)
        return 0;
    // Cleared before enterWorkingLayout, because placeMovie chooses its layout by this flag during
    // the resize.
    s.introPlaying = 0;
    WINDOWPLACEMENT placement{};
    // GetWindowPlacement needs the structure's size in bytes beforehand: three 4-byte fields, two
    // 8-byte points and a 16-byte rectangle make 44.
    placement.length = 44;
    if (GetWindowPlacement(window, &placement) && placement.showCmd == UINT(SW_SHOWMINIMIZED))
        ShowWindow(window, SW_RESTORE);
    enterWorkingLayout(window, s);
    return 0;
}

LRESULT onDestroy(HWND window)
{
    ChartState& s = chart();
    PlaySound("chord.wav", nullptr, SND_FILENAME | SND_ASYNC | SND_NOWAIT);
    core::clearPeople(s.people);
    releasePens(s);
    if (s.animating)
        KillTimer(window, kAnimationTimer);
    WinHelp(window, kHelpFile, HELP_QUIT, 0);
    UnhookWindowsHookEx(s.filterHook);
    PostQuitMessage(0);
    return 0;
}

} // namespace

LRESULT CALLBACK chartWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: return onCreate(window);
    case WM_DESTROY: return onDestroy(window);
    case WM_SIZE: return onSize(LOWORD(std::uintptr_t(lParam)), HIWORD(std::uintptr_t(lParam)));
    case WM_CHAR: return onChar(wParam);
    case MCIWNDM_NOTIFYMODE: return onMovieMode(window, lParam);
    // The paint fills all it repaints black itself; the class brush would only fill it twice.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return onPaint(window);
    // The high word, which tells a menu choice from an accelerator, is dropped, so both run the
    // same command.
    case WM_COMMAND: return onCommand(window, LOWORD(wParam));
    case WM_TIMER: return onTimer(window, wParam);
    case WM_INITMENU: return onInitMenu(reinterpret_cast<HMENU>(wParam));
    case WM_MOUSEMOVE:
        return onMouseMove(window, LOWORD(std::uintptr_t(lParam)), HIWORD(std::uintptr_t(lParam)));
    case WM_LBUTTONDOWN:
        return onLeftButtonDown(window, LOWORD(std::uintptr_t(lParam)),
                                HIWORD(std::uintptr_t(lParam)));
    case WM_NOTIFY: return onNotify(window, lParam);
    case WM_MENUSELECT: return onMenuSelect(window, wParam, lParam);
    case WM_KILLFOCUS: return onKillFocus(window);
    case kHelpRequestMessage: return onHelpRequest(window, wParam);
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace win32
