// A one-day scroll of the chart's client (22 pixels) with the repaint of the uncovered strip.

#include <benchmark/benchmark.h>

#include "desk/present/headless.h"
#include "desk/winapi/module.h"
#include "desk/winapi/windows.h"

namespace {

// Times a window scroll together with the painting it causes. The headless driver's program
// creates the window and pumps its messages, and once it is idle the timed loop is handed over
// through driver.call. The window procedure fills just the update rectangle, so its cost follows
// the uncovered area.
LRESULT CALLBACK stripProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        FillRect(dc, &ps.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        EndPaint(window, &ps);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

void scrollOneDay(benchmark::State& state)
{
    desk::present::Headless driver;
    HWND window = nullptr;
    driver.start([&] {
        return desk::winapi::runProgram([&] {
            WNDCLASS wc{};
            wc.lpfnWndProc = stripProc;
            wc.lpszClassName = "Strip";
            RegisterClass(&wc);
            window = CreateWindowEx(0, "Strip", "", WS_POPUP | WS_VISIBLE, 68, 59, 880, 604,
                                    nullptr, nullptr, nullptr, nullptr);
            MSG msg;
            while (GetMessage(&msg, nullptr, 0, 0))
                DispatchMessage(&msg);
            return 0;
        });
    });
    driver.waitIdle();
    driver.call([&] {
        RECT scroll{33, 28, 791, 578};
        for (auto _ : state) {
            ScrollWindowEx(window, -22, 0, &scroll, &scroll, nullptr, nullptr, SW_INVALIDATE);
            // Has WM_PAINT handled at once instead of leaving it to the message loop, so the
            // repaint of columns 769 to 790 falls inside the timed pass.
            UpdateWindow(window);
        }
        DestroyWindow(window);
        // stripProc posts no quit on WM_DESTROY, so this is what ends the GetMessage loop.
        PostQuitMessage(0);
    });
}
BENCHMARK(scrollOneDay);

} // namespace
