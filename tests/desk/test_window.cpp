/*
 * Runs a small window program under a headless driver and records what its windows receive. The
 * Program constructor hands the driver a main function that registers the class, runs the test's
 * setup and enters the message loop. From then on recorderProc turns the messages it can describe
 * into lines of one log. That log is static and outlives a Program, so each new one clears it
 * before starting. Destroying a window without a parent posts the quit message that ends the loop.
 */
#include "tests/desk/test_window.h"

#include <cstdio>

#include "desk/desk.h"
#include "desk/winapi/module.h"

#include <gtest/gtest.h>

namespace desktest {

void (*paintHandler)(HWND, HDC, const RECT&) = nullptr;

std::vector<std::string>& log()
{
    static std::vector<std::string> entries;
    return entries;
}

namespace {

// An empty result means "do not log": it is what a message below WM_USER gets when it has no case
// here.
std::string describe(UINT message, WPARAM wParam, LPARAM lParam)
{
    char buffer[80];
    switch (message) {
    case WM_PAINT: return "paint";
    case WM_TIMER:
        // The tick count goes into the entry, so a test can check when a timer fired as well as
        // which one.
        std::snprintf(buffer, sizeof buffer, "timer %zu@%u", std::size_t(wParam), GetTickCount());
        return buffer;
    case WM_ACTIVATE:
        std::snprintf(buffer, sizeof buffer, "activate %u", unsigned(LOWORD(wParam)));
        return buffer;
    case WM_SETFOCUS: return "setfocus";
    case WM_KILLFOCUS: return "killfocus";
    case WM_KEYDOWN:
        std::snprintf(buffer, sizeof buffer, "keydown %zu", std::size_t(wParam));
        return buffer;
    case WM_CHAR: std::snprintf(buffer, sizeof buffer, "char %c", char(wParam)); return buffer;
    case WM_LBUTTONDOWN:
        std::snprintf(buffer, sizeof buffer, "lbuttondown %d,%d", GET_X_LPARAM(lParam),
                      GET_Y_LPARAM(lParam));
        return buffer;
    case WM_LBUTTONDBLCLK:
        std::snprintf(buffer, sizeof buffer, "lbuttondblclk %d,%d", GET_X_LPARAM(lParam),
                      GET_Y_LPARAM(lParam));
        return buffer;
    case WM_SIZE:
        std::snprintf(buffer, sizeof buffer, "size %d,%d", LOWORD(lParam), HIWORD(lParam));
        return buffer;
    case WM_CREATE: return "create";
    case WM_DESTROY: return "destroy";
    default:
        if (message >= WM_USER) {
            std::snprintf(buffer, sizeof buffer, "user+%u", message - WM_USER);
            return buffer;
        }
        return {};
    }
}

LRESULT CALLBACK recorderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    std::string entry = describe(message, wParam, lParam);
    if (!entry.empty()) {
        char who[24];
        std::snprintf(who, sizeof who, "%d: ", GetWindowLong(window, GWL_ID));
        log().push_back(who + entry);
    }
    if (message == WM_PAINT) {
        // BeginPaint and EndPaint run even without a handler, because they validate the window;
        // otherwise WM_PAINT would keep coming and the desk would not become idle.
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        if (paintHandler)
            paintHandler(window, dc, ps.rcPaint);
        EndPaint(window, &ps);
        return 0;
    }
    if (message == WM_DESTROY && GetParent(window) == nullptr)
        PostQuitMessage(0);
    return DefWindowProc(window, message, wParam, lParam);
}

} // namespace

void registerRecorder()
{
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = recorderProc;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = "Recorder";
    RegisterClass(&wc);
}

HWND makeWindow(DWORD style, int x, int y, int width, int height, HWND parent, int id)
{
    // The id travels in the menu parameter, which for a child window is its identifier.
    return CreateWindowEx(0, "Recorder", "", style, x, y, width, height, parent,
                          reinterpret_cast<HMENU>(std::intptr_t(id)), nullptr, nullptr);
}

int messageLoop()
{
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return int(msg.wParam);
}

Program::Program(std::function<void()> setup, bool hostWindows, desk::Size screen)
    : driver(desk::LocalTime{1996, 4, 26, 5, 12, 0, 0, 0}, screen)
{
    log().clear();
    driver.desk().keepPaintLog = true;
    driver.desk().host.on = hostWindows;
    // The outer lambda keeps its own copy of `setup`, since the message loop runs on after the
    // constructor and its parameter are gone.
    driver.start([setup] {
        return desk::winapi::runProgram([&] {
            registerRecorder();
            setup();
            return messageLoop();
        });
    });
    EXPECT_TRUE(driver.waitIdle());
}

Program::~Program()
{
    // Quit first: until the program has ended, the UI thread may still paint through the handler.
    EXPECT_TRUE(driver.quit());
    paintHandler = nullptr;
}

} // namespace desktest
