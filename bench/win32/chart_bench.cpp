// The chart window's paint: a full repaint with sixteen people, and one animation tick (a
// one-day scroll and the repaint of the strip it uncovers).

#include <benchmark/benchmark.h>

#include <string>

#include "core/people.h"
#include "desk/present/headless.h"
#include "desk/winapi/module.h"
#include "win32/chart_state.h"
#include "win32/program.h"

namespace {

// wavelore32 at its working size on 1 February 1996, with sixteen people.
struct ChartRun {
    desk::present::Headless driver{desk::LocalTime{1996, 2, 1, 4, 12, 0, 0, 0}};

    ChartRun()
    {
        driver.start([] { return desk::winapi::runWinMain(win32::wavelore32Main); });
        driver.waitIdle();
        driver.type("s"); // past the intro, when the movie plays
        driver.waitIdle();
        driver.call([] {
            win32::ChartState& s = win32::chart();
            for (int i = 0; i < 16; ++i) {
                core::CalendarDate birth{std::uint8_t(1 + i), std::uint8_t(1 + i % 12),
                                         std::uint16_t(1950 + 3 * i), 0};
                core::validateDate(birth);
                std::string name = "Person " + std::string(1, char('A' + i));
                core::addPerson(s.people, s.slotUsage, name, birth, core::kWindowsNameLength);
            }
        });
        driver.waitIdle();
    }
    ~ChartRun() { driver.quit(); }

    // The benchmark's loop runs on the program's own thread, where the window lives.
    void onUiThread(benchmark::State& state, void (*step)(HWND), void (*setup)(HWND) = nullptr)
    {
        driver.call([&] {
            HWND window = win32::chart().mainWindow;
            if (setup != nullptr)
                setup(window);
            for (auto _ : state)
                step(window);
        });
    }
};

void fullPaint(benchmark::State& state)
{
    ChartRun run;
    run.onUiThread(state, [](HWND window) {
        InvalidateRect(window, nullptr, TRUE);
        UpdateWindow(window);
    });
}
BENCHMARK(fullPaint)->UseRealTime()->Unit(benchmark::kMicrosecond);

void animationTick(benchmark::State& state)
{
    ChartRun run;
    // Running, the animation marks no day, so a tick repaints only the uncovered strip.
    run.onUiThread(
        state, [](HWND window) { SendMessage(window, WM_TIMER, 200, 0); },
        [](HWND window) { SendMessage(window, WM_COMMAND, 40015, 0); });
}
BENCHMARK(animationTick)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
