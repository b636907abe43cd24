// What a frame of the chart costs, against the floor of filling its client once: the chart's
// paint with 0, 1, 4 and 16 people, a whole frame (the paint, its children, the compositor and
// the presenter's copy into a surface like the host window's) and an animation frame the same
// way, the same two frames and a host-side move where each window is a window of the host, and
// the start of the program up to its first frame. ratio_main.cpp prints the ratios.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/frame/bench_options.h"
#include "core/people.h"
#include "desk/compositor.h"
#include "desk/desk.h"
#include "desk/present/headless.h"
#include "desk/present/host_copy.h"
#include "desk/screen.h"
#include "desk/winapi/module.h"
#include "desk/window_manager.h"
#include "win32/chart_state.h"
#include "win32/geometry.h"
#include "win32/program.h"

namespace {

// 1 February 1996, a Thursday, at noon: every run shows the same days.
const desk::LocalTime kDay{1996, 2, 1, 4, 12, 0, 0, 0};

using frame_bench::fixedIterations;
using frame_bench::timed;

void pumpPaints()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE))
        DispatchMessage(&msg);
}

// The host window's side of a frame: the surface SDL gives a window on an X server of 24 bits.
struct HostSide {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, desk::kDefaultScreenSize.width,
                                       desk::kDefaultScreenSize.height, 32, SDL_PIXELFORMAT_RGB888);
    desk::present::HostCopy copy{desk::current()};

    HostSide(const HostSide&) = delete;
    HostSide() = default;
    ~HostSide() { SDL_FreeSurface(surface); }

    // What the program's loop does before it sleeps, and the presenter's thread after.
    void frame()
    {
        desk::Desk& desk = desk::current();
        desk.inbox.withLock([&] { desk::compose(desk); });
        benchmark::DoNotOptimize(copy.frame(surface, 1, false).data());
    }
};

// wavelore32 at its working size, past the intro, with `people` people of every style and colour.
struct ChartRun {
    desk::present::Headless driver{kDay};

    explicit ChartRun(int people, bool hostWindows = false)
    {
        driver.desk().host.on = hostWindows;
        driver.start([] { return desk::winapi::runWinMain(win32::wavelore32Main); });
        driver.waitIdle();
        driver.type("s");
        driver.waitIdle();
        driver.call([people] {
            win32::ChartState& s = win32::chart();
            for (int i = 0; i < people; ++i) {
                core::CalendarDate birth{std::uint8_t(1 + i % 28), std::uint8_t(1 + i % 12),
                                         std::uint16_t(1950 + 3 * i), 0};
                core::validateDate(birth);
                std::string name =
                    "Person " + (i < 26 ? std::string(1, char('A' + i)) : std::to_string(i));
                core::addPerson(s.people, s.slotUsage, name, birth, core::kWindowsNameLength);
            }
            InvalidateRect(s.mainWindow, nullptr, TRUE);
        });
        driver.waitIdle();
    }
    ~ChartRun() { driver.quit(); }

    // The benchmark's loop runs on the program's own thread, where the window lives.
    template <class Step>
    void onUiThread(benchmark::State& state, Step step)
    {
        driver.call([&] {
            HWND window = win32::chart().mainWindow;
            for (auto _ : state)
                step(window);
        });
    }
};

LRESULT CALLBACK fillProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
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

// The floor: a window of the chart's client size whose paint fills it black, once.
void plainFill(benchmark::State& state)
{
    desk::present::Headless driver{kDay};
    HWND window = nullptr;
    driver.start([&window] {
        return desk::winapi::runProgram([&] {
            WNDCLASS wc{};
            wc.lpfnWndProc = fillProc;
            wc.lpszClassName = "Fill";
            RegisterClass(&wc);
            window = CreateWindowEx(0, "Fill", "", WS_POPUP | WS_VISIBLE, 72, 101, 880, 604,
                                    nullptr, nullptr, nullptr, nullptr);
            MSG msg;
            while (GetMessage(&msg, nullptr, 0, 0))
                DispatchMessage(&msg);
            return 0;
        });
    });
    driver.waitIdle();
    driver.call([&] {
        for (auto _ : state) {
            InvalidateRect(window, nullptr, TRUE);
            UpdateWindow(window);
        }
        PostQuitMessage(0);
    });
}
BENCHMARK(plainFill)->Apply(timed);

// The chart's own paint of its whole client.
void fullPaint(benchmark::State& state)
{
    ChartRun run(int(state.range(0)));
    run.onUiThread(state, [](HWND window) {
        InvalidateRect(window, nullptr, TRUE);
        UpdateWindow(window);
    });
}
BENCHMARK(fullPaint)->ArgName("people")->Arg(0)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Apply(timed);

// What an animation tick paints after its scroll: the day's strip the scroll uncovers at the
// chart's right end, with the animation on (it marks no day).
void stripPaint(benchmark::State& state)
{
    ChartRun run(16);
    RECT strip{};
    run.driver.call([&] {
        win32::ChartState& s = win32::chart();
        SendMessage(s.mainWindow, WM_COMMAND, 40015, 0);
        win32::ChartGeometry g = win32::chartGeometry(s);
        strip = {g.legendLeft - 1 - g.dayWidth, g.toolbarHeight, g.legendLeft - 1, g.statusTop - 2};
    });
    run.onUiThread(state, [&](HWND window) {
        InvalidateRect(window, &strip, TRUE);
        UpdateWindow(window);
    });
}
BENCHMARK(stripPaint)->Apply(timed);

// All of the window's client painted again, with its children, composed and shown.
void fullFrame(benchmark::State& state)
{
    ChartRun run(16);
    std::unique_ptr<HostSide> host;
    run.driver.call([&] { host = std::make_unique<HostSide>(); });
    run.onUiThread(state, [&](HWND window) {
        InvalidateRect(window, nullptr, TRUE);
        pumpPaints();
        host->frame();
    });
    run.driver.call([&] { host.reset(); });
}
BENCHMARK(fullFrame)->Apply(timed);

// One tick of the running animation: a day's scroll and what it uncovers, composed and shown.
void animationFrame(benchmark::State& state)
{
    ChartRun run(16);
    std::unique_ptr<HostSide> host;
    run.driver.call([&] {
        host = std::make_unique<HostSide>();
        SendMessage(win32::chart().mainWindow, WM_COMMAND, 40015, 0);
    });
    run.onUiThread(state, [&](HWND window) {
        SendMessage(window, WM_TIMER, 200, 0);
        pumpPaints();
        host->frame();
    });
    run.driver.call([&] { host.reset(); });
}
BENCHMARK(animationFrame)->Apply(timed);

// The same frames where each window is a window of the host: the main window writes what
// changed of its pixels straight into its host window's (here a surface like the one SDL gives
// it), and the presenter sends those rectangles on.
struct HostWindowRun {
    ChartRun run{16, /*hostWindows=*/true};
    SDL_Surface* surface = nullptr;
    desk::WindowId main = 0;

    HostWindowRun()
    {
        run.driver.call([&] {
            desk::Desk& desk = desk::current();
            main = desk::WindowId(reinterpret_cast<std::uintptr_t>(win32::chart().mainWindow));
            const desk::Window* w = desk.windows.find(main);
            surface = SDL_CreateRGBSurfaceWithFormat(0, w->store.width(), w->store.height(), 32,
                                                     SDL_PIXELFORMAT_RGB888);
            desk.inbox.withLock([&] {
                desk.host.targets[main] = {static_cast<std::uint8_t*>(surface->pixels),
                                           surface->pitch,
                                           {surface->w, surface->h},
                                           1};
                desk.host.wantWhole.push_back(main);
                desk::compose(desk);
                desk.host.written.clear();
            });
        });
    }
    ~HostWindowRun()
    {
        run.driver.call([&] {
            desk::Desk& desk = desk::current();
            desk.inbox.withLock([&] { desk.host.targets.clear(); });
        });
        SDL_FreeSurface(surface);
    }

    // The UI thread's compose, and the presenter taking the rectangles written; the host
    // pixels those cover.
    long frame()
    {
        desk::Desk& desk = desk::current();
        long written = 0;
        desk.inbox.withLock([&] {
            desk::compose(desk);
            for (const desk::Rect& r : desk.host.written[main])
                written += long(r.width()) * r.height();
            desk.host.written.clear();
        });
        return written;
    }
};

void hostFullFrame(benchmark::State& state)
{
    HostWindowRun host;
    host.run.onUiThread(state, [&](HWND window) {
        InvalidateRect(window, nullptr, TRUE);
        pumpPaints();
        benchmark::DoNotOptimize(host.frame());
    });
}
BENCHMARK(hostFullFrame)->Apply(timed);

void hostAnimationFrame(benchmark::State& state)
{
    HostWindowRun host;
    host.run.driver.call([&] { SendMessage(win32::chart().mainWindow, WM_COMMAND, 40015, 0); });
    long written = 0;
    host.run.onUiThread(state, [&](HWND window) {
        SendMessage(window, WM_TIMER, 200, 0);
        pumpPaints();
        written += host.frame();
    });
    // The scrolled area goes to the host once, with the strip it uncovered.
    state.counters["hostPixels"] = double(written) / double(std::max<long>(1, state.iterations()));
}
BENCHMARK(hostAnimationFrame)->Apply(timed);

// The host moves the main window (a window manager's drag, a tiling layout): the desk follows
// and nothing is painted or written to the host.
void hostMove(benchmark::State& state)
{
    HostWindowRun host;
    long paints = 0, written = 0;
    host.run.onUiThread(state, [&](HWND) {
        desk::Desk& desk = desk::current();
        const desk::Rect r = desk.windows.find(host.main)->rect;
        const int x = r.left == 68 ? 100 : 68;
        desk::placeWindow(desk, host.main, 0, desk::Rect::fromSize(x, r.top, 0, 0),
                          desk::kNoSize | desk::kNoZOrder | desk::kNoActivate);
        MSG msg;
        while (PeekMessage(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) {
            ++paints;
            DispatchMessage(&msg);
        }
        written += host.frame();
    });
    state.counters["paints"] = double(paints);
    state.counters["hostPixels"] = double(written);
}
BENCHMARK(hostMove)->Apply(timed);

// From nothing to the program's first frame on the screen: the intro movie in its window.
void startToFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        auto started = std::chrono::steady_clock::now();
        auto driver = std::make_unique<desk::present::Headless>(kDay);
        driver->start([] { return desk::winapi::runWinMain(win32::wavelore32Main); });
        driver->waitIdle();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        driver->quit();
    }
}
BENCHMARK(startToFirstFrame)->Apply(fixedIterations)->UseManualTime();

// `wavelore-query chart` as a user runs it: the biggest picture with sixteen people, start to
// exit; its peak memory is the counter peakMB.
void queryChart4096(benchmark::State& state)
{
    const char* tmp = std::getenv("TMPDIR");
    const std::string out =
        std::string(tmp ? tmp : "/tmp") + "/frame_bench-chart-" + std::to_string(getpid()) + ".png";
    std::vector<std::string> args{WAVELORE_QUERY, "chart",     "--date", "1996-02-01",
                                  "--size",       "4096x4096", "--out",  out};
    for (int i = 0; i < 16; ++i) {
        char person[64];
        std::snprintf(person, sizeof person, "Person %c:%04d-%02d-%02d", 'A' + i, 1950 + 3 * i,
                      1 + i % 12, 1 + i);
        args.insert(args.end(), {"--person", person});
    }
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    long peakKb = 0;
    for (auto _ : state) {
        auto started = std::chrono::steady_clock::now();
        pid_t child = 0;
        if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("wavelore-query did not start");
            break;
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("wavelore-query chart failed");
            break;
        }
        peakKb = std::max(peakKb, usage.ru_maxrss);
    }
    state.counters["peakMB"] = double(peakKb) / 1024;
    std::remove(out.c_str());
}
BENCHMARK(queryChart4096)->Apply(fixedIterations)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
