#include "desk/present/sdl.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "desk/desk.h"
#include "desk/pointer.h"
#include "desk/present/host_copy.h"
#include "desk/present/host_windows.h"
#include "desk/present/sdl_input.h"
#include "desk/present/x_errors.h"
#include "desk/raster/painter.h"
#include "desk/screen.h"

namespace desk::present {

namespace {

// The largest whole factor at which the screen fits the host display.
int scaleFor(SDL_Window* window)
{
    int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0)
        return 1;
    return wholeScale(usable);
}

// The host window: it shows the desk's screen on its own surface, scaled by `scale`.
struct HostWindow {
    SDL_Window* window = nullptr;
    int scale = 1;

    HostWindow() = default;
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;
    ~HostWindow()
    {
        if (window)
            SDL_DestroyWindow(window);
    }

    bool open(const std::string& title)
    {
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  kDefaultScreenSize.width, kDefaultScreenSize.height,
                                  SDL_WINDOW_HIDDEN);
        if (window == nullptr)
            return false;
        scale = scaleFor(window);
        if (scale > 1) {
            SDL_SetWindowSize(window, kDefaultScreenSize.width * scale,
                              kDefaultScreenSize.height * scale);
            SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
        SDL_ShowWindow(window);
        return SDL_GetWindowSurface(window) != nullptr;
    }

    // A point of the window in screen coordinates. The mouse may lie outside the window
    // while a button is held; on the desk it stays on the screen.
    Point toScreen(int x, int y) const
    {
        return {std::clamp(x / scale, 0, kDefaultScreenSize.width - 1),
                std::clamp(y / scale, 0, kDefaultScreenSize.height - 1)};
    }
};

// What a batch of the host's events comes to for the desk.
struct Batch {
    Delivery delivery;
    bool repaint = false; // the host lost the window's pixels: show all again
};

// Turns the host's events into the desk's input.
struct Translator {
    const HostWindow& host;
    const Clock& clock;
    // The character the last key press types on the desk; its text event is not typed twice.
    char32_t typedByKey = 0;

    void take(const SDL_Event& e, Batch& batch);
};

void Translator::take(const SDL_Event& e, Batch& batch)
{
    std::vector<InputEvent>& input = batch.delivery.input;
    std::size_t before = input.size();
    switch (e.type) {
    case SDL_QUIT: batch.delivery.close = true; break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            batch.repaint = true;
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT: takeKeyboard(e, input, typedByKey); break;
    case SDL_MOUSEMOTION:
        input.push_back(mouseEvent(InputKind::MouseMove, host.toScreen(e.motion.x, e.motion.y)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Double clicks are the desk's to tell, from the times and places of the presses.
        if (auto button = buttonOf(e.button.button))
            input.push_back(mouseEvent(e.type == SDL_MOUSEBUTTONDOWN ? InputKind::ButtonDown
                                                                     : InputKind::ButtonUp,
                                       host.toScreen(e.button.x, e.button.y), *button,
                                       modifiersOf(Uint16(SDL_GetModState()))));
        break;
    case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        if (notches != 0)
            input.push_back(
                wheelEvent(host.toScreen(x, y), notches, modifiersOf(Uint16(SDL_GetModState()))));
        break;
    }
    default: break;
    }
    for (std::size_t i = before; i < input.size(); ++i)
        input[i].time = clock.now();
}

// Copies what the compositor changed (or all of it) to the window, the desk's pointer over
// it, and shows it.
void present(HostWindow& host, HostCopy& copy, bool whole)
{
    SDL_Surface* shown = SDL_GetWindowSurface(host.window);
    if (shown == nullptr)
        return;
    const std::vector<SDL_Rect>& areas = copy.frame(shown, host.scale, whole);
    if (!areas.empty())
        SDL_UpdateWindowSurfaceRects(host.window, areas.data(), int(areas.size()));
}

// Runs the program on its UI thread, and the host's events here until its entry point
// returns, each batch of them handed to `batch` with whether the UI thread published a frame;
// the program's exit code.
template <typename Batch>
int runProgram(Desk& desk, Uint32 frameEvent, EntryPoint entry, const std::string& title,
               Batch batch)
{
    Waker waker(frameEvent);
    std::atomic<bool> returned = false;
    desk.inbox.setFrameListener([&waker] { waker.wake(); });
    bool crashed = false;
    {
        UiThread thread(desk, [&] {
            AtExit farewell{[&] {
                returned = true;
                waker.wake();
            }};
            return entry();
        });
        std::vector<SDL_Event> events;
        while (!returned) {
            SDL_Event e;
            if (!SDL_WaitEvent(&e)) {
                std::fprintf(stderr, "%s: lost the host's events (%s)\n", title.c_str(),
                             SDL_GetError());
                SDL_Delay(100);
                continue;
            }
            events.clear();
            bool frame = false;
            do {
                if (e.type == frameEvent)
                    frame = true;
                else
                    events.push_back(e);
            } while (SDL_PollEvent(&e));
            if (frame)
                waker.woken();
            batch(events, frame);
        }
        // The entry point has returned; the thread only tidies up now.
        while (!desk.inbox.finished())
            desk.inbox.waitIdle(std::chrono::seconds(1));
        crashed = thread.failed();
    }
    if (crashed) {
        std::fprintf(stderr, "%s: the program ended by an exception\n", title.c_str());
        return 1;
    }
    return desk.inbox.exitCode();
}

// The whole screen in one host window.
int runInBox(HostWindow& host, Uint32 frameEvent, EntryPoint entry, const std::string& title)
{
    Desk desk{Clock{}};
    Translator translator{host, desk.clock};
    HostCopy copy(desk);
    // Until its first frame the UI thread is still setting up the run (the program's
    // resources, its windows): nothing of the desk is ours to read before then.
    bool shownOnce = false;
    return runProgram(desk, frameEvent, std::move(entry), title,
                      [&](const std::vector<SDL_Event>& events, bool frame) {
                          Batch batch;
                          for (const SDL_Event& e : events)
                              translator.take(e, batch);
                          if (!batch.delivery.empty())
                              desk.inbox.deliver(std::move(batch.delivery));
                          if (frame || (batch.repaint && shownOnce)) {
                              present(host, copy, batch.repaint || !shownOnce);
                              shownOnce = true;
                          }
                      });
}

// Every top-level window of the desk a window of the host.
int runOnDesktop(Uint32 frameEvent, EntryPoint entry, const std::string& title,
                 const std::string& appName)
{
    const HostScreen screen = measureHostScreen();
    Desk desk{Clock{}, screen.deskSize()};
    desk.host.on = true;
    HostWindows windows(desk, screen, appName);
    char32_t typedByKey = 0;
    return runProgram(
        desk, frameEvent, std::move(entry), title, [&](const std::vector<SDL_Event>& events, bool) {
            Delivery delivery;
            const std::vector<bool> echoes = keysOfFocusChanges(events);
            for (std::size_t i = 0; i < events.size(); ++i) {
                const SDL_Event& e = events[i];
                if (echoes[i])
                    continue;
                if (e.type == SDL_QUIT)
                    delivery.close = true;
                else if (!windows.take(e, delivery) &&
                         (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT))
                    takeKeyboard(e, delivery.input, typedByKey);
            }
            for (InputEvent& in : delivery.input)
                in.time = desk.clock.now();
            windows.update(delivery);
            if (!delivery.empty())
                desk.inbox.deliver(std::move(delivery));
        });
}

// SDL's drivers that show nothing. Where no display opens, SDL falls back on its offscreen
// driver, whose window no one sees: the program would run on unseen. Only a person who asks
// for such a driver by name (SDL_VIDEODRIVER) gets it.
bool showsNothing(const char* driver)
{
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (driver == nullptr || (asked != nullptr && SDL_strcasecmp(asked, driver) == 0))
        return false;
    return SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0;
}

// The displays the host names, for the message that none of them opened.
std::string namedDisplays()
{
    std::string names;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = SDL_getenv(name);
        if (value != nullptr && *value != '\0')
            names += std::string(names.empty() ? "" : ", ") + name + "=" + value;
    }
    return names.empty() ? "neither DISPLAY nor WAYLAND_DISPLAY is set" : names;
}

} // namespace

int runSdl(EntryPoint entry, const std::string& title, const std::string& appName)
{
    // The window's pixels go straight to the X server; a GL texture in between would only add
    // a copy of the whole screen to every frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Before SDL's X11 driver starts: it keeps the handler it finds and puts it back when it
    // ends, as it closes its connections to the server.
    tolerateEventsToWindowsThatAreGone();
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        // With no display named there is nothing to look for: SDL's search would only have
        // the host's libraries say so first, each in its own words.
        const char* x = SDL_getenv("DISPLAY");
        const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
        const bool namesX = x != nullptr && *x != '\0';
        const bool namesWayland = wayland != nullptr && *wayland != '\0';
        if (!namesX && !namesWayland) {
            std::fprintf(stderr, "%s: no display to open a window on (%s)\n", title.c_str(),
                         namedDisplays().c_str());
            return 1;
        }
        if (!namesWayland)
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "%s: no display (%s)\n", title.c_str(), SDL_GetError());
        return 1;
    }
    if (showsNothing(SDL_GetCurrentVideoDriver())) {
        std::fprintf(stderr, "%s: no display to open a window on (%s)\n", title.c_str(),
                     namedDisplays().c_str());
        SDL_Quit();
        return 1;
    }
    int code = 1;
    Uint32 frameEvent = SDL_RegisterEvents(1);
    const char* mode = SDL_getenv("WAVELORE_DESK");
    if (frameEvent == Uint32(-1)) {
        std::fprintf(stderr, "%s: cannot open a window (%s)\n", title.c_str(), SDL_GetError());
    } else if (mode != nullptr && SDL_strcasecmp(mode, "box") == 0) {
        HostWindow host;
        if (!host.open(title)) {
            std::fprintf(stderr, "%s: cannot open a window (%s)\n", title.c_str(), SDL_GetError());
        } else {
            // The desk draws its own pointer.
            SDL_ShowCursor(SDL_DISABLE);
            SDL_StartTextInput();
            code = runInBox(host, frameEvent, std::move(entry), title);
            SDL_StopTextInput();
        }
    } else {
        // The program's windows come and go; the program ends when its entry point returns.
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        // A click on an inactive window reaches it, as on the desk.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_StartTextInput();
        code = runOnDesktop(frameEvent, std::move(entry), title, appName.empty() ? title : appName);
        SDL_StopTextInput();
    }
    SDL_Quit();
    return code;
}

} // namespace desk::present

// SDL opens D-Bus and never shuts it down, and D-Bus keeps a block for the life of the process,
// so every sanitizer build with a real window would end on a leak report that is not ours. Only
// that library's allocations are let pass: a leak of ours still ends the program with a report.
#if defined(__SANITIZE_ADDRESS__)
#define DESK_LEAKS_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DESK_LEAKS_CHECKED 1
#endif
#endif
#ifdef DESK_LEAKS_CHECKED
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
// Without this the sanitizer lists the suppression it used at every exit.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif
