// What the movie costs while it plays: one second of it in the corner and in the intro's
// window (15 frames decoded, scaled, painted and composed), against the second it lasts.

#include <string>

#include <benchmark/benchmark.h>

#include "desk/present/headless.h"
#include "desk/winapi/module.h"
#include "desk/winapi/vfw.h"
#include "desk/winapi/windows.h"

namespace {

const std::string kMovie = std::string(WAVELORE_MEDIA_DIR) + "/wavelore.avi";

// Plays the movie again whenever it stops, as the chart window does.
LRESULT CALLBACK hostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == MCIWNDM_NOTIFYMODE && lParam == MCI_MODE_STOP)
        MCIWndPlay(reinterpret_cast<HWND>(wParam));
    return DefWindowProc(window, message, wParam, lParam);
}

void secondOfMovie(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    desk::present::Headless driver;
    HWND movie = nullptr;
    driver.start([&] {
        return desk::winapi::runProgram([&] {
            WNDCLASS wc{};
            wc.lpfnWndProc = hostProc;
            wc.lpszClassName = "Host";
            RegisterClass(&wc);
            HWND host = CreateWindowEx(0, "Host", "", WS_POPUP | WS_VISIBLE, 68, 59, 880, 604,
                                       nullptr, nullptr, nullptr, nullptr);
            movie = MCIWndCreate(host, nullptr,
                                 WS_CHILD | WS_VISIBLE | MCIWNDF_NOPLAYBAR | MCIWNDF_NOTIFYMODE,
                                 kMovie.c_str());
            MoveWindow(movie, 0, 28, width, height, FALSE);
            MCIWndPlay(movie);
            MSG msg;
            while (GetMessage(&msg, nullptr, 0, 0))
                DispatchMessage(&msg);
            return 0;
        });
    });
    driver.waitIdle();
    for (auto _ : state)
        driver.advance(1000);
    state.SetItemsProcessed(state.iterations() * 15);
}
// The corner of the 888 x 650 window, and the intro's window.
BENCHMARK(secondOfMovie)
    ->Args({84, 73})
    ->Args({342, 262})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
