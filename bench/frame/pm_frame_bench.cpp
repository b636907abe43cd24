// The PM chart window's paint in the same run as wavelore32's: its whole 888 x 650 client with
// sixteen people, an animation tick (a day's scroll and the strip it uncovers) and a Right key
// (which also repaints the old and the new current date's columns), against the floor of a
// PM window of the same client size that fills itself black (pmPlainFill).

#include <benchmark/benchmark.h>

#include <string>

#include "bench/frame/bench_options.h"
#include "core/people.h"
#include "desk/desk.h"
#include "desk/frame.h"
#include "desk/pmapi/program.h"
#include "desk/present/headless.h"
#include "desk/window_manager.h"
#include "pm/chart_state.h"
#include "pm/program.h"

namespace {

const desk::LocalTime kDay{1996, 2, 1, 4, 12, 0, 0, 0};

using frame_bench::timed;

// Sizes a frame so that its client is 888 x 650.
void sizeClient(HWND frame)
{
    desk::Desk& desk = desk::current();
    const desk::Window* w = desk.windows.find(desk::WindowId(frame));
    desk::Insets in = desk::frameInsets(desk, *w);
    desk::placeWindow(
        desk, desk::WindowId(frame), 0,
        desk::Rect::fromSize(68, 59, 888 + in.left + in.right, 650 + in.top + in.bottom),
        desk::kNoZOrder);
}

// wavelore with `people` people of every line type and colour.
struct PmChartRun {
    desk::present::Headless driver{kDay};
    HWND client = NULLHANDLE;

    explicit PmChartRun(int people = 16)
    {
        driver.start([] { return desk::pmapi::runPmMain(pm::waveloreMain); });
        driver.waitIdle();
        driver.call([this, people] {
            HWND frame = WinQueryActiveWindow(HWND_DESKTOP);
            client = WinWindowFromID(frame, FID_CLIENT);
            sizeClient(frame);
            pm::ChartState& s = pm::chart();
            for (int i = 0; i < people; ++i) {
                core::CalendarDate birth{std::uint8_t(1 + i % 28), std::uint8_t(1 + i % 12),
                                         std::uint16_t(1950 + 3 * i), 0};
                core::validateDate(birth);
                std::string name =
                    "Person " + (i < 26 ? std::string(1, char('A' + i)) : std::to_string(i));
                core::addPerson(s.people, s.slotUsage, name, birth, core::kWholeName);
            }
        });
        driver.waitIdle();
    }
    ~PmChartRun() { driver.quit(); }

    // The benchmark's loop runs on the program's own thread, where the window lives.
    template <class Step>
    void onUiThread(benchmark::State& state, Step step)
    {
        driver.call([&] {
            for (auto _ : state)
                step(client);
        });
    }
};

MRESULT EXPENTRY fillProc(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    if (message == WM_PAINT) {
        RECTL update;
        HPS hps = WinBeginPaint(window, NULLHANDLE, &update);
        WinFillRect(hps, &update, CLR_BLACK);
        WinEndPaint(hps);
        return nullptr;
    }
    return WinDefWindowProc(window, message, mp1, mp2);
}

HWND tFillClient = NULLHANDLE;

int fillMain()
{
    HAB hab = WinInitialize(0);
    HMQ hmq = WinCreateMsgQueue(hab, 0);
    WinRegisterClass(hab, "Fill", fillProc, CS_SIZEREDRAW, 0);
    ULONG flags = FCF_TITLEBAR | FCF_SIZEBORDER;
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "Fill", "", 0, NULLHANDLE, 0,
                                    &tFillClient);
    sizeClient(frame);
    QMSG msg;
    while (WinGetMsg(hab, &msg, NULLHANDLE, 0, 0))
        WinDispatchMsg(hab, &msg);
    WinDestroyWindow(frame);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
    return 0;
}

void pmPlainFill(benchmark::State& state)
{
    desk::present::Headless driver{kDay};
    driver.start([] { return desk::pmapi::runPmMain(fillMain); });
    driver.waitIdle();
    driver.call([&] {
        for (auto _ : state) {
            WinInvalidateRect(tFillClient, nullptr, FALSE);
            WinUpdateWindow(tFillClient);
        }
    });
}
BENCHMARK(pmPlainFill)->Apply(timed);

void pmFullPaint(benchmark::State& state)
{
    PmChartRun run(int(state.range(0)));
    run.onUiThread(state, [](HWND window) {
        WinInvalidateRect(window, nullptr, FALSE);
        WinUpdateWindow(window);
    });
}
BENCHMARK(pmFullPaint)->ArgName("people")->Arg(16)->Arg(64)->Apply(timed);

void pmAnimationTick(benchmark::State& state)
{
    PmChartRun run;
    // Running, the animation marks no day, so a tick repaints only the uncovered strip.
    run.driver.call([&] { WinSendMsg(run.client, WM_COMMAND, MPFROMSHORT(30), nullptr); });
    run.onUiThread(state,
                   [](HWND window) { WinSendMsg(window, WM_TIMER, MPFROMSHORT(2), nullptr); });
}
BENCHMARK(pmAnimationTick)->Apply(timed);

void pmDayMove(benchmark::State& state)
{
    PmChartRun run;
    run.onUiThread(state, [](HWND window) {
        WinSendMsg(window, WM_COMMAND, MPFROMSHORT(60), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
    });
}
BENCHMARK(pmDayMove)->Apply(timed);

} // namespace
