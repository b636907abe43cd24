// The sdl presenter's ends: where no display opens it says so and returns 1 without running
// the program (so that a caller can fall back on the headless desk), and a program that ends
// before it shows any window ends the presenter with its own code.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "desk/present/sdl.h"
#include "tests/xvfb/xvfb_session.h"

// Last: Xlib defines names (None, Bool) that the headers above use.
#include <X11/Xlib.h>

namespace {

// A display number no X server holds here.
std::string freeDisplay()
{
    for (int n = 900;; ++n) {
        std::string number = std::to_string(n);
        if (!std::filesystem::exists(std::string("/tmp/.X").append(number).append("-lock")) &&
            !std::filesystem::exists(std::string("/tmp/.X11-unix/X").append(number)))
            return std::string(":").append(number);
    }
}

// Only the displays the test names: none of the host's own, and SDL's drivers left to SDL.
void useDisplay(const std::optional<std::string>& display)
{
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    if (display)
        setenv("DISPLAY", display->c_str(), 1);
    else
        unsetenv("DISPLAY");
}

TEST(SdlPresenter, WithoutADisplayReturnsOneAndRunsNothing)
{
    for (const std::optional<std::string>& display :
         {std::optional<std::string>(freeDisplay()), std::optional<std::string>()}) {
        SCOPED_TRACE(display.value_or("no DISPLAY"));
        useDisplay(display);
        bool ran = false;
        EXPECT_EQ(desk::present::runSdl(
                      [&] {
                          ran = true;
                          return 0;
                      },
                      "sdl-test"),
                  1);
        EXPECT_FALSE(ran);
    }
}

TEST(SdlPresenter, AProgramThatEndsBeforeAnyWindowEndsThePresenter)
{
    XvfbSession x;
    if (!x.running())
        GTEST_SKIP() << x.failure();
    useDisplay(x.display());
    struct Case {
        const char* what;
        desk::EntryPoint entry;
        int code;
    };
    const Case cases[] = {
        {"returns 0", [] { return 0; }, 0},
        {"returns 3", [] { return 3; }, 3},
        {"throws", []() -> int { throw std::runtime_error("no resources"); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(desk::present::runSdl(c.entry, "sdl-test"), c.code);
    }
}

TEST(SdlPresenter, AnEventSentToAWindowThatIsGoneDoesNotEndTheProgram)
{
    XvfbSession x;
    if (!x.running())
        GTEST_SKIP() << x.failure();
    useDisplay(x.display());
    XSetErrorHandler(nullptr); // Xlib's own handler, as a program starts with it
    ASSERT_EQ(desk::present::runSdl([] { return 0; }, "sdl-test"), 0);

    // As SDL's wakeup of its event wait can reach the server after the window has gone.
    Display* display = XOpenDisplay(x.display().c_str());
    ASSERT_NE(display, nullptr);
    const Window gone =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(display, gone);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = gone;
    e.xclient.format = 32;
    XSendEvent(display, gone, False, NoEventMask, &e);
    XSync(display, False); // the error comes back here; Xlib's own handler would end the test
    XCloseDisplay(display);
}

} // namespace
