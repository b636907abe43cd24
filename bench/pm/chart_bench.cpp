// The PM chart window's paint, beside wavelore32's: a full repaint of an 888 x 650 client with
// sixteen people, and a one-day move: an animation tick (the scroll and the strip it
// uncovers) as wavelore32's, and a Right key, which also repaints the old and the new current
// date's columns. Each also as a multiple of a plain fill of the whole client (per_fill).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "core/people.h"
#include "desk/frame.h"
#include "desk/pmapi/program.h"
#include "desk/present/headless.h"
#include "desk/window_manager.h"
#include "pm/pm_window.h"
#include "pm/program.h"

namespace {

// wavelore on 1 February 1996 with sixteen people, its client 888 x 650.
struct ChartRun {
    desk::present::Headless driver{desk::LocalTime{1996, 2, 1, 4, 12, 0, 0, 0}};
    HWND client = NULLHANDLE;

    ChartRun()
    {
        driver.start([] { return desk::pmapi::runPmMain(pm::waveloreMain); });
        driver.waitIdle();
        driver.call([this] {
            desk::Desk& desk = desk::current();
            HWND frame = WinQueryActiveWindow(HWND_DESKTOP);
            client = WinWindowFromID(frame, FID_CLIENT);
            const desk::Window* w = desk.windows.find(desk::WindowId(frame));
            desk::Insets in = desk::frameInsets(*w);
            desk::placeWindow(
                desk, desk::WindowId(frame), 0,
                desk::Rect::fromSize(68, 59, 888 + in.left + in.right, 650 + in.top + in.bottom),
                desk::kNoZOrder);
            pm::ChartState& s = pm::chart();
            for (int i = 0; i < 16; ++i) {
                core::CalendarDate birth{std::uint8_t(1 + i), std::uint8_t(1 + i % 12),
                                         std::uint16_t(1950 + 3 * i), 0};
                core::validateDate(birth);
                std::string name = "Person " + std::string(1, char('A' + i));
                core::addPerson(s.people, s.slotUsage, name, birth, core::kWholeName);
            }
        });
        driver.waitIdle();
    }
    ~ChartRun() { driver.quit(); }

    // The benchmark's loop runs on the program's own thread, where the window lives; the
    // time of one plain fill of the client is taken there too, for the ratio.
    void onUiThread(benchmark::State& state, void (*step)(HWND), void (*setup)(HWND) = nullptr)
    {
        using Clock = std::chrono::steady_clock;
        driver.call([&] {
            if (setup != nullptr)
                setup(client);
            auto start = Clock::now();
            for (auto _ : state)
                step(client);
            double each = std::chrono::duration<double>(Clock::now() - start).count() /
                          double(std::max<benchmark::IterationCount>(1, state.iterations()));
            constexpr int kFills = 200;
            start = Clock::now();
            for (int i = 0; i < kFills; ++i)
                plainFill(client);
            double fill = std::chrono::duration<double>(Clock::now() - start).count() / kFills;
            state.counters["per_fill"] = each / fill;
        });
    }

    static void plainFill(HWND window)
    {
        HPS hps = WinGetPS(window);
        RECTL all{};
        WinQueryWindowRect(window, &all);
        WinFillRect(hps, &all, CLR_BLACK);
        WinReleasePS(hps);
    }
};

void pmPlainFill(benchmark::State& state)
{
    ChartRun run;
    run.onUiThread(state, ChartRun::plainFill);
}
BENCHMARK(pmPlainFill)->UseRealTime()->Unit(benchmark::kMicrosecond);

void pmFullPaint(benchmark::State& state)
{
    ChartRun run;
    run.onUiThread(state, [](HWND window) {
        WinInvalidateRect(window, nullptr, FALSE);
        WinUpdateWindow(window);
    });
}
BENCHMARK(pmFullPaint)->UseRealTime()->Unit(benchmark::kMicrosecond);

void pmAnimationTick(benchmark::State& state)
{
    ChartRun run;
    // Running, the animation marks no day, so a tick repaints only the uncovered strip.
    run.onUiThread(
        state, [](HWND window) { WinSendMsg(window, WM_TIMER, MPFROMSHORT(2), nullptr); },
        [](HWND window) { WinSendMsg(window, WM_COMMAND, MPFROMSHORT(30), nullptr); });
}
BENCHMARK(pmAnimationTick)->UseRealTime()->Unit(benchmark::kMicrosecond);

void pmDayMove(benchmark::State& state)
{
    ChartRun run;
    run.onUiThread(state, [](HWND window) {
        WinSendMsg(window, WM_COMMAND, MPFROMSHORT(60), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
    });
}
BENCHMARK(pmDayMove)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
