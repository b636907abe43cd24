#pragma once
// A private X server for tests that run a program in a real window, and the ways a person
// uses such a window: find it by its title, focus it, press keys, click in it, close it as
// a window manager's close box would, and look at the screen.
//
//     XvfbSession x;                                    // Xvfb on a free display, 1280 x 1024
//                                                       // (openbox on it: WindowManager::Openbox)
//     if (!x.running())
//         GTEST_SKIP() << x.failure();                  // no Xvfb or xdotool here: skip
//     HostProcess& p = x.launch({program, "arg"});      // DISPLAY set, stdout captured
//     std::optional<XWindow> w = x.findWindow("title"); // waits until it is shown
//     ASSERT_TRUE(w) << p.output();
//     x.focus(*w);
//     x.key({"ctrl+g"});                                // xdotool's key names
//     EXPECT_TRUE(p.waitForOutput("...")) << p.output();
//     x.click(*w, {10, 20});                            // window coordinates
//     desk::Bitmap screen = x.screenshot();             // the whole X screen
//     x.close(*w);
//     EXPECT_EQ(p.waitForExit(), 0);
//
// To use it for another program, link `xvfb_session` and keep the test in this folder, with
// the other tests of real windows. Programs are started with SDL's audio on its dummy driver
// (no sound card here); `extraEnvironment` adds to or overrides that. The server does not
// repeat held keys, and a character the keymap lacks is mapped for the whole session before it
// is typed. Everything the session started (programs, the window manager, then Xvfb) is ended
// by its own process id when it goes.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desk/raster/bitmap.h"

// How long the session waits for anything it waits for: a program's output, its exit, a window.
// Long, since a loaded machine running sanitizer builds is slow, and free when the thing comes.
inline constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(60);

// A child process with its stdout in a pipe.
class HostProcess {
public:
    // A pid below 0: a program that could not start, as one that ended at once with 127.
    HostProcess(int pid, int stdoutFd) : pid_(pid), stdout_(stdoutFd), reaped_(pid < 0) {}
    ~HostProcess(); // ends the process if it still runs
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    int pid() const { return pid_; }
    // Waits until `text` has appeared on its stdout; false after `limit` or when it ended.
    bool waitForOutput(const std::string& text, std::chrono::milliseconds limit = kPatience);
    // Everything it wrote to stdout so far.
    const std::string& output();
    // Its exit code, or nullopt when it is still running after `limit` (or died of a signal).
    std::optional<int> waitForExit(std::chrono::milliseconds limit = kPatience);
    bool running();
    // Ends it: SIGTERM, then SIGKILL if it does not go.
    void end();

private:
    void readAvailable(std::chrono::milliseconds wait);

    int pid_;
    int stdout_;
    std::string output_;
    bool reaped_ = false;
    int status_ = 127 << 8; // a wait status
};

using XWindow = unsigned long;

struct WindowPlace {
    int x = 0; // on the X screen
    int y = 0;
    int width = 0;
    int height = 0;
};

// The desktop of the session: a bare X server, or Debian's openbox on it.
enum class WindowManager { Bare, Openbox };

class XvfbSession {
public:
    explicit XvfbSession(int width = 1280, int height = 1024,
                         WindowManager manager = WindowManager::Bare);
    ~XvfbSession();
    XvfbSession(const XvfbSession&) = delete;
    XvfbSession& operator=(const XvfbSession&) = delete;

    bool running() const { return server_ != nullptr; }
    // Why there is no server, for the skip message.
    const std::string& failure() const { return failure_; }
    const std::string& display() const { return display_; }

    // Starts argv[0] (a path) on this display.
    HostProcess& launch(const std::vector<std::string>& argv,
                        const std::vector<std::string>& extraEnvironment = {});

    // The first window with this exact title, once it is shown.
    std::optional<XWindow> findWindow(const std::string& title,
                                      std::chrono::milliseconds limit = kPatience);
    std::optional<WindowPlace> place(XWindow window);
    XWindow root(); // the screen's own window: its coordinates are the screen's
    // Gives the window the keyboard (there is no window manager to do it).
    bool focus(XWindow window);
    // Presses keys, in xdotool's names ("Right", "a", "ctrl+g", "Escape"), to the focus.
    bool key(const std::vector<std::string>& names);
    // Types text into the focus. A character the keymap lacks gets a keycode of its own first,
    // kept for the rest of the session, so that a program reading the key late still sees it.
    bool type(const std::string& text);
    // Moves the mouse to a point of the window and clicks `count` times with `button`
    // (1 left, 2 middle, 3 right).
    bool click(XWindow window, int x, int y, int button = 1, int count = 1);
    bool moveMouse(XWindow window, int x, int y);
    // Presses (down) or releases a mouse button where the mouse is.
    bool press(int button, bool down);
    // Asks the window to close, as a window manager's close box does (WM_DELETE_WINDOW).
    bool close(XWindow window);
    // The whole X screen; empty when it cannot be read.
    desk::Bitmap screenshot();

    // What a desktop reads of a window, as xprop shows it.
    std::vector<std::string> windowClass(XWindow window); // WM_CLASS: instance, class
    std::optional<XWindow> transientFor(XWindow window);
    std::vector<std::string> atoms(XWindow window, const std::string& property);
    std::vector<desk::Size> iconSizes(XWindow window); // _NET_WM_ICON
    bool overrideRedirect(XWindow window);
    // The shown windows of a WM_CLASS, the topmost last; waits until there are at least `count`.
    std::vector<XWindow> windowsOfClass(const std::string& name, std::size_t count = 1);
    // The window with the keyboard: the window manager's active window where there is one.
    std::optional<XWindow> activeWindow();
    // Waits until `ready` holds, for as long as the session is patient.
    bool waitUntil(const std::function<bool()>& ready);

    // The window manager's and the desktop's own ways with a window.
    bool moveWindow(XWindow window, int x, int y); // xdotool windowmove
    bool closeByTitle(const std::string& title);   // wmctrl -c: the window manager's close
    // The host's clipboard, through xclip.
    std::optional<std::string> clipboard();
    bool setClipboard(const std::string& text);

private:
    struct Server;
    struct Connection;
    bool xdotool(const std::vector<std::string>& arguments, std::string* out = nullptr);
    bool tool(const std::vector<std::string>& argv, std::string* out = nullptr);
    bool startWindowManager(WindowManager manager);
    Connection* connection();

    std::unique_ptr<Server> server_;
    std::unique_ptr<HostProcess> windowManager_;
    std::unique_ptr<Connection> connection_;
    std::vector<std::unique_ptr<HostProcess>> programs_;
    std::string display_;
    std::string failure_;
};

// The X screen seen from a program's window: pixels at the window's coordinates.
struct DeskShot {
    desk::Bitmap screen;
    WindowPlace place;
    desk::Pixel at(int x, int y) const { return screen.at(place.x + x, place.y + y) & 0xFFFFFF; }
    // The pixels of `r` in `colour`.
    int count(desk::Pixel colour, const desk::Rect& r) const;
    // The pixels of `r` that are not as in `other`.
    int differences(const DeskShot& other, const desk::Rect& r) const;
};

// Takes screenshots until `ready` accepts one, for as long as the session is patient; nothing
// when none came.
std::optional<DeskShot> shotWhen(XvfbSession& x, const WindowPlace& place,
                                 const std::function<bool(const DeskShot&)>& ready);
