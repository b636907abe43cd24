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
#include "desk/present/host_frame.h"
#include "desk/present/x_errors.h"
#include "desk/raster/painter.h"
#include "desk/screen.h"

namespace desk::present {

namespace {

template <std::size_t N>
Key lookUp(const std::pair<SDL_Keycode, Key> (&table)[N], SDL_Keycode k)
{
    for (auto [sdl, key] : table)
        if (sdl == k)
            return key;
    return Key::None;
}

Key keyOf(SDL_Keycode k, Uint16 mod)
{
    // Without Num Lock the keypad moves; with it, its digits come as text.
    if (!(mod & KMOD_NUM)) {
        static constexpr std::pair<SDL_Keycode, Key> kKeypad[] = {
            {SDLK_KP_8, Key::Up},          {SDLK_KP_2, Key::Down},     {SDLK_KP_4, Key::Left},
            {SDLK_KP_6, Key::Right},       {SDLK_KP_7, Key::Home},     {SDLK_KP_1, Key::End},
            {SDLK_KP_9, Key::PageUp},      {SDLK_KP_3, Key::PageDown}, {SDLK_KP_0, Key::Insert},
            {SDLK_KP_PERIOD, Key::Delete},
        };
        if (Key key = lookUp(kKeypad, k); key != Key::None)
            return key;
    }
    if (k >= SDLK_a && k <= SDLK_z)
        return letterKey(char('a' + (k - SDLK_a)));
    if (k >= SDLK_0 && k <= SDLK_9)
        return digitKey(int(k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return functionKey(int(k - SDLK_F1) + 1);
    static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_TAB, Key::Tab},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_SPACE, Key::Space},
        {SDLK_PAGEUP, Key::PageUp},
        {SDLK_PAGEDOWN, Key::PageDown},
        {SDLK_END, Key::End},
        {SDLK_HOME, Key::Home},
        {SDLK_LEFT, Key::Left},
        {SDLK_UP, Key::Up},
        {SDLK_RIGHT, Key::Right},
        {SDLK_DOWN, Key::Down},
        {SDLK_INSERT, Key::Insert},
        {SDLK_DELETE, Key::Delete},
        {SDLK_LSHIFT, Key::Shift},
        {SDLK_RSHIFT, Key::Shift},
        {SDLK_LCTRL, Key::Control},
        {SDLK_RCTRL, Key::Control},
        {SDLK_LALT, Key::Alt},
        {SDLK_RALT, Key::Alt},
    };
    return lookUp(kKeys, k);
}

Modifiers modifiersOf(Uint16 mod)
{
    return Modifiers(((mod & KMOD_SHIFT) ? kShift : 0) | ((mod & KMOD_CTRL) ? kControl : 0) |
                     ((mod & KMOD_ALT) ? kAlt : 0));
}

// The desk's mouse has three buttons; the host's others are not its.
std::optional<MouseButton> buttonOf(Uint8 b)
{
    switch (b) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

// The largest whole factor at which the screen fits the host display.
int scaleFor(SDL_Window* window)
{
    int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0)
        return 1;
    return std::max(
        1, std::min(usable.w / kDefaultScreenSize.width, usable.h / kDefaultScreenSize.height));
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
    bool frame = false;   // the UI thread has published a frame
    bool repaint = false; // the host lost the window's pixels: show all again
};

// Turns the host's events into the desk's input.
struct Translator {
    const HostWindow& host;
    const Clock& clock;
    Uint32 frameEvent;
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
    case SDL_KEYUP: {
        Key k = keyOf(e.key.keysym.sym, e.key.keysym.mod);
        Modifiers m = modifiersOf(e.key.keysym.mod);
        if (e.type == SDL_KEYDOWN)
            typedByKey = characterOf(k, m);
        if (k != Key::None)
            input.push_back(
                keyEvent(e.type == SDL_KEYDOWN ? InputKind::KeyDown : InputKind::KeyUp, k, m));
        break;
    }
    case SDL_TEXTINPUT:
        for (char32_t c : decodeUtf8(e.text.text)) {
            if (c == typedByKey)
                typedByKey = 0;
            else
                input.push_back(charEvent(c));
        }
        break;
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
    default:
        if (e.type == frameEvent)
            batch.frame = true;
        break;
    }
    for (std::size_t i = before; i < input.size(); ++i)
        input[i].time = clock.now();
}

// How the UI thread wakes the main thread's wait: one event of ours waits in SDL's queue at
// most, however often the UI thread publishes frames before we get to them.
class Waker {
public:
    explicit Waker(Uint32 eventType) : eventType_(eventType) {}

    void wake() // any thread
    {
        if (pending_.exchange(true))
            return;
        SDL_Event e{};
        e.type = eventType_;
        if (SDL_PushEvent(&e) != 1)
            pending_ = false;
    }
    void woken() { pending_ = false; }

private:
    Uint32 eventType_;
    std::atomic<bool> pending_ = false;
};

template <typename F>
struct AtExit {
    F f;
    ~AtExit() { f(); }
};
template <typename F>
AtExit(F) -> AtExit<F>;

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
// returns; the program's exit code.
int run(HostWindow& host, Uint32 frameEvent, EntryPoint entry, const std::string& title)
{
    Desk desk{Clock{}};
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

        Translator translator{host, desk.clock, frameEvent};
        HostCopy copy(desk);
        // Until its first frame the UI thread is still setting up the run (the program's
        // resources, its windows): nothing of the desk is ours to read before then.
        bool shownOnce = false;
        while (!returned) {
            SDL_Event e;
            if (!SDL_WaitEvent(&e)) {
                std::fprintf(stderr, "%s: lost the host's events (%s)\n", title.c_str(),
                             SDL_GetError());
                SDL_Delay(100);
                continue;
            }
            Batch batch;
            do
                translator.take(e, batch);
            while (SDL_PollEvent(&e));
            if (!batch.delivery.empty())
                desk.inbox.deliver(std::move(batch.delivery));
            if (batch.frame)
                waker.woken();
            if (batch.frame || (batch.repaint && shownOnce)) {
                present(host, copy, batch.repaint || !shownOnce);
                shownOnce = true;
            }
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

int runSdl(EntryPoint entry, const std::string& title)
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
    {
        HostWindow host;
        Uint32 frameEvent = SDL_RegisterEvents(1);
        if (frameEvent == Uint32(-1) || !host.open(title)) {
            std::fprintf(stderr, "%s: cannot open a window (%s)\n", title.c_str(), SDL_GetError());
        } else {
            // The desk draws its own pointer.
            SDL_ShowCursor(SDL_DISABLE);
            SDL_StartTextInput();
            code = run(host, frameEvent, std::move(entry), title);
            SDL_StopTextInput();
        }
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
