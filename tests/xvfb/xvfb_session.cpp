/*
 * Gives a test an X server of its own, starts programs on it and works them as a user and a
 * desktop would. The constructor brings up Xvfb, an Xlib connection, xdotool and perhaps openbox
 * in turn, and leaves a reason in failure_ where one of them does not come up. Input mostly goes
 * out through short-lived xdotool processes, while window state and pictures are read over the one
 * connection. Children are spawned by one helper and held by HostProcess, which drains their
 * output and reaps them. Since X works asynchronously, the waits here poll against a deadline.
 */
#include "tests/xvfb/xvfb_session.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// "SDL_AUDIODRIVER=disk" gives "SDL_AUDIODRIVER". An entry without an equals sign is its own name,
// since substr takes the whole string then.
std::string keyOf(const std::string& assignment)
{
    return assignment.substr(0, assignment.find('='));
}

// The test's own environment with `changes` ("NAME=value") put over it.
std::vector<std::string> environmentWith(const std::vector<std::string>& changes)
{
    // Inherited entries whose name is among the changes are left out, so that a changed name does
    // not appear twice with the old value first.
    std::vector<std::string> result;
    for (char** e = environ; *e != nullptr; ++e) {
        std::string entry = *e;
        bool replaced = false;
        for (const std::string& c : changes)
            replaced = replaced || keyOf(c) == keyOf(entry);
        if (!replaced)
            result.push_back(entry);
    }
    result.insert(result.end(), changes.begin(), changes.end());
    return result;
}

// The pointers lead into the strings passed in, which must outlive the result and stay unmodified.
// The closing null is the end mark that exec-style calls look for.
std::vector<char*> pointersTo(std::vector<std::string>& strings)
{
    std::vector<char*> result;
    for (std::string& s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

// A plain value that cleans nothing up: whoever receives it has to reap the process and close the
// descriptor.
struct Spawned {
    pid_t pid = -1;
    int stdoutFd = -1; // -1 when stdout went to /dev/null
};

// Starts argv[0] (looked up on PATH when it has no slash) with stdin and stderr as ours, or
// stderr on /dev/null with `quiet`.
std::optional<Spawned> spawn(std::vector<std::string> argv, std::vector<std::string> environment,
                             bool captureStdout, bool quiet, std::string& error)
{
    // Both ends are close-on-exec, so children started later do not hold them open and delay the
    // end of the output. The dup2 below gives this child a stdout copy without that flag.
    int pipeFds[2] = {-1, -1};
    if (captureStdout && pipe2(pipeFds, O_CLOEXEC) != 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (captureStdout)
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (quiet)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args = pointersTo(argv);
    std::vector<char*> env = pointersTo(environment);
    pid_t pid = -1;
    // posix_spawnp returns the error number itself and does not report through errno, hence
    // strerror(failed) below.
    int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    // Our copy of the writing end must go, or reading would never come to an end after the child
    // has finished.
    if (captureStdout)
        close(pipeFds[1]);
    if (failed != 0) {
        error = argv[0] + ": " + std::strerror(failed);
        if (captureStdout)
            close(pipeFds[0]);
        return std::nullopt;
    }
    // Without capture the pipe was never made, and pipeFds[0] is still the -1 that stands for no
    // descriptor.
    return Spawned{pid, pipeFds[0]};
}

// Reaps `pid` if it has ended within `limit`; its wait status.
std::optional<int> reap(pid_t pid, std::chrono::milliseconds limit)
{
    // waitpid has no time limit, so it is asked without blocking every 10 ms. It is asked before
    // the clock is looked at, so a limit of zero still makes one attempt. An error other than
    // EINTR ends the wait with status 0.
    auto until = Clock::now() + limit;
    for (;;) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid || (r < 0 && errno != EINTR))
            return status;
        if (Clock::now() >= until)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Ends `pid` politely, then not; returns its wait status.
int terminate(pid_t pid)
{
    // SIGTERM gives the process up to five seconds to clean up before SIGKILL. If even that is not
    // reaped within another five, the status is given as 0.
    kill(pid, SIGTERM);
    if (auto status = reap(pid, std::chrono::seconds(5)))
        return *status;
    kill(pid, SIGKILL);
    return reap(pid, std::chrono::seconds(5)).value_or(0);
}

// Reads what `fd` has now, waiting up to `wait` for the first bytes; false at its end.
bool readInto(int fd, std::string& to, std::chrono::milliseconds wait)
{
    // Nothing to read within the wait is not the end, so it returns true, as does an interrupted
    // read. A closed pipe also wakes poll, and the read of 0 bytes then returns false. One call
    // takes at most 4096 bytes.
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, int(wait.count())) <= 0)
        return true;
    char buffer[4096];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0)
        return n < 0 && errno == EINTR;
    to.append(buffer, std::size_t(n));
    return true;
}

// Xlib ends the process on a protocol error unless told otherwise; a window that has gone
// is an ordinary outcome here.
int ignoreXError(Display*, XErrorEvent*)
{
    // The handler holds for the whole process. The failed call still reports to its caller through
    // its own result, which the methods below check where a window may have gone.
    return 0;
}

// xdotool matches titles as regular expressions: this one matches `title` and nothing else.
std::string exactly(const std::string& title)
{
    // Unanchored, "Wavelore" would also match the message box "Wavelore - Wrong date". Characters
    // with a meaning in patterns get a backslash, so "a.b" becomes "^a\.b$".
    std::string pattern = "^";
    for (char c : title) {
        if (std::strchr("\\^$.|?*+()[]{}", c) != nullptr)
            pattern += '\\';
        pattern += c;
    }
    pattern += '$';
    return pattern;
}

// The keysyms of the characters of `text` that are not plain ASCII: Latin-1 keysyms are the
// code points themselves, the rest are the Unicode keysyms.
std::vector<KeySym> nonAsciiKeysyms(const std::string& text)
{
    // Decodes UTF-8. Ł is C5 81: the lead byte keeps 0x05, shifted by six and joined with 0x01
    // that makes 0x141, so the keysym is 0x01000141. é comes to 0xE9, which is below 0x100 and
    // used as it is.
    std::vector<KeySym> result;
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        int length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        // A sequence cut off by the end of the text is passed over, so nothing is read beyond it.
        if (length > 1 && i + length <= text.size()) {
            unsigned long point = c & (0x7F >> length);
            for (int k = 1; k < length; ++k)
                point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            result.push_back(point <= 0xFF ? KeySym(point) : KeySym(0x01000000 | point));
        }
        i += length;
    }
    return result;
}

// Whether the server's own keymap (not Xlib's cached copy) gives `symbol` a keycode.
bool serverMaps(Display* display, KeySym symbol)
{
    // The map is a flat array with perCode keysyms for each keycode from low to high. Fetching it
    // asks the server anew each time, so a change made by another client is seen.
    int low = 0, high = 0, perCode = 0;
    XDisplayKeycodes(display, &low, &high);
    KeySym* map = XGetKeyboardMapping(display, KeyCode(low), high - low + 1, &perCode);
    if (map == nullptr)
        return false;
    bool found = std::find(map, map + (high - low + 1) * perCode, symbol) !=
                 map + (high - low + 1) * perCode;
    XFree(map);
    return found;
}

// Gives `symbol` a spare keycode of its own for the rest of the session. Left to itself,
// xdotool maps a missing keysym for the moment of one key press and restores the map at once,
// and a program that reads the key after the restore sees the old map and no character.
bool mapForTheSession(Display* display, KeySym symbol)
{
    // A symbol the layout already has, or one mapped by an earlier call, uses up no further
    // keycode.
    if (serverMaps(display, symbol))
        return true;
    int low = 0, high = 0, perCode = 0;
    XDisplayKeycodes(display, &low, &high);
    KeySym* map = XGetKeyboardMapping(display, KeyCode(low), high - low + 1, &perCode);
    if (map == nullptr)
        return false;
    int spare = -1;
    // Looks from the top keycode downwards for a row holding no symbol at all, so no key in use is
    // overwritten. With none left, spare stays -1 and the caller is told so.
    for (int code = high; code >= low && spare < 0; --code) {
        KeySym* syms = map + (code - low) * perCode;
        if (std::all_of(syms, syms + perCode, [](KeySym s) { return s == NoSymbol; }))
            spare = code;
    }
    XFree(map);
    if (spare < 0)
        return false;
    KeySym both[2] = {symbol, symbol}; // the same with and without Shift
    XChangeKeyboardMapping(display, spare, 2, both, 1);
    // The request is buffered until now. The sync makes the server carry it out, and the check
    // that follows asks the server whether it took.
    XSync(display, False);
    return serverMaps(display, symbol);
}

// Anything but a clear "off" counts as repeating.
bool repeatsKeys(Display* display)
{
    XKeyboardState state;
    XGetKeyboardControl(display, &state);
    return state.global_auto_repeat != AutoRepeatModeOff;
}

// The shift that brings a colour channel down to bit 0: a mask of 0xFF0000 gives 16. A mask of
// zero gives 0; without the test for it the loop would not end.
int lowestBit(unsigned long mask)
{
    int shift = 0;
    while (mask != 0 && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

} // namespace

// --- HostProcess ---

HostProcess::~HostProcess()
{
    // The process is ended while its pipe is still open. With the reading end closed first, a
    // program still writing would be hit by SIGPIPE.
    end();
    if (stdout_ >= 0)
        close(stdout_);
}

// At the end of the output the descriptor is closed and set to -1, which the other methods take as
// "no more will come".
void HostProcess::readAvailable(std::chrono::milliseconds wait)
{
    if (stdout_ < 0)
        return;
    if (!readInto(stdout_, output_, wait)) {
        close(stdout_);
        stdout_ = -1;
    }
}

// The text is looked for before the exit conditions, so words that arrive together with the end of
// the output, or just at the deadline, are still found.
bool HostProcess::waitForOutput(const std::string& text, std::chrono::milliseconds limit)
{
    auto until = Clock::now() + limit;
    while (output_.find(text) == std::string::npos) {
        if (stdout_ < 0 || Clock::now() >= until)
            return false;
        readAvailable(std::chrono::milliseconds(20));
    }
    return true;
}

// Reads until a pass adds nothing. 10000 waiting bytes take three passes of up to 4096 and a
// fourth that finds none. The start value is a size no string reaches, so at least one pass is
// made.
const std::string& HostProcess::output()
{
    for (std::size_t before = ~std::size_t(0); before != output_.size();) {
        before = output_.size();
        readAvailable(std::chrono::milliseconds(0));
    }
    return output_;
}

// A process can be reaped just once, and its id may be reused afterwards. The flag keeps later
// calls from asking about it again and keeps the status for waitForExit.
bool HostProcess::running()
{
    if (reaped_)
        return false;
    if (auto status = reap(pid_, std::chrono::milliseconds(0))) {
        reaped_ = true;
        status_ = *status;
    }
    return !reaped_;
}

// Gives nothing both when the time runs out and when a signal ended the program, so a comparison
// with an exit code fails for a crash as well.
std::optional<int> HostProcess::waitForExit(std::chrono::milliseconds limit)
{
    auto until = Clock::now() + limit;
    while (running()) {
        if (Clock::now() >= until)
            return std::nullopt;
        // Keep its pipe empty: a program blocked writing to us would never end.
        readAvailable(std::chrono::milliseconds(10));
    }
    // Collects what the program wrote between the last read and its end.
    output();
    if (!WIFEXITED(status_))
        return std::nullopt;
    return WEXITSTATUS(status_);
}

// Does nothing to a process that has already ended, so it may be called more than once.
void HostProcess::end()
{
    if (running()) {
        status_ = terminate(pid_);
        reaped_ = true;
    }
}

// --- XvfbSession ---

struct XvfbSession::Server {
    // Owns the Xvfb process. Copying is barred because each copy's destructor would send signals
    // to the same process id.
    explicit Server(pid_t pid) : pid(pid) {}
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server() { terminate(pid); }
    pid_t pid;
};

struct XvfbSession::Connection {
    // Owns the display, which must be closed exactly once; hence no copies here either.
    explicit Connection(Display* display) : display(display) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { XCloseDisplay(display); }
    Display* display;
};

// Does not throw when something is unavailable: it stores the reason and returns, and the tests
// then skip.
XvfbSession::XvfbSession(int width, int height, WindowManager manager)
{
    // Xvfb picks a free display itself and tells us which through this pipe.
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        failure_ = std::string("no pipe: ") + std::strerror(errno);
        return;
    }
    // Xvfb has to inherit the writing end under the number named in its arguments, so that end
    // stays inheritable and the reading end alone is closed on exec.
    fcntl(pipeFds[0], F_SETFD, FD_CLOEXEC);
    std::string error;
    // -noreset keeps the server's state when its last client leaves, which matters with tools that
    // connect for a moment each. -r turns off the repeating of held keys.
    auto xvfb = spawn({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
                       std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten",
                       "tcp", "-noreset", "-r"},
                      environmentWith({}), false, true, error);
    // With our copy closed, an Xvfb that dies early ends the pipe, and the loop below stops
    // without waiting out its time.
    close(pipeFds[1]);
    if (!xvfb) {
        close(pipeFds[0]);
        failure_ = "Xvfb cannot run here (" + error + ")";
        return;
    }
    server_ = std::make_unique<Server>(xvfb->pid);
    std::string number;
    auto until = Clock::now() + kPatience;
    // The number may arrive in pieces, and it is complete once its newline is there: "99" might be
    // the start of a longer one.
    while (number.find('\n') == std::string::npos && Clock::now() < until)
        if (!readInto(pipeFds[0], number, std::chrono::milliseconds(100)))
            break;
    close(pipeFds[0]);
    if (number.find('\n') == std::string::npos) {
        server_.reset();
        failure_ = "Xvfb did not start";
        return;
    }
    display_ = std::string(":").append(number, 0, number.find('\n'));
    // The checks run in order of need: each later one relies on a server that answers. A failure
    // drops the server so that no process is left running behind a session that cannot be used.
    if (connection() == nullptr) {
        server_.reset();
        failure_ = "Xvfb started but " + display_ + " does not answer";
    } else if (repeatsKeys(connection()->display)) {
        // A key held past the repeat delay by a busy xdotool would arrive twice.
        server_.reset();
        failure_ = "Xvfb on " + display_ + " repeats held keys although told not to";
    } else if (!xdotool({"getmouselocation"})) {
        server_.reset();
        failure_ = "xdotool cannot run here";
    } else if (!startWindowManager(manager)) {
        // The reason has already been stored by startWindowManager.
        server_.reset();
    }
}

bool XvfbSession::startWindowManager(WindowManager manager)
{
    if (manager == WindowManager::Bare)
        return true;
    std::string error;
    auto wm = spawn({"openbox", "--sm-disable"}, environmentWith({"DISPLAY=" + display_}), true,
                    true, error);
    if (!wm) {
        failure_ = "openbox cannot run here (" + error + ")";
        return false;
    }
    // Held as a HostProcess, so that its end can be noticed while waiting and it is stopped with
    // the session.
    windowManager_ = std::make_unique<HostProcess>(wm->pid, wm->stdoutFd);
    // It is up once it names itself on the root window.
    Display* d = connection()->display;
    Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    // The wait also ends when openbox dies, which saves sitting out the whole limit. The second
    // test of running() then tells a start from a death.
    if (!waitUntil([&] {
            Atom type = 0;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            bool up =
                XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, AnyPropertyType,
                                   &type, &format, &count, &after, &data) == Success &&
                count == 1;
            if (data != nullptr)
                XFree(data);
            return up || !windowManager_->running();
        }) ||
        !windowManager_->running()) {
        failure_ = "openbox did not start";
        return false;
    }
    return true;
}

XvfbSession::~XvfbSession()
{
    // Clients go before what they depend on. Programs would otherwise lose their display while
    // running, and Xlib ends the whole process when a connection is closed whose server has
    // already gone.
    programs_.clear();
    windowManager_.reset();
    connection_.reset();
    server_.reset();
}

// Opened at first use and then shared by the calls that follow. A failed attempt stores nothing,
// so the next call tries again. The error handler replaces Xlib's own, which would exit on the
// first window that has vanished.
XvfbSession::Connection* XvfbSession::connection()
{
    if (!connection_) {
        Display* d = XOpenDisplay(display_.c_str());
        if (d == nullptr)
            return nullptr;
        XSetErrorHandler(ignoreXError);
        connection_ = std::make_unique<Connection>(d);
    }
    return connection_.get();
}

// Each process is held by pointer, so the returned reference stays valid when later launches make
// the list grow. Standard output is captured, and standard error goes to the test's own.
HostProcess& XvfbSession::launch(const std::vector<std::string>& argv,
                                 const std::vector<std::string>& extraEnvironment)
{
    std::vector<std::string> changes{"DISPLAY=" + display_, "SDL_AUDIODRIVER=dummy"};
    // A program's own setting replaces ours: the environment holds each name once.
    for (const std::string& extra : extraEnvironment)
        std::erase_if(changes, [&](const std::string& c) { return keyOf(c) == keyOf(extra); });
    changes.insert(changes.end(), extraEnvironment.begin(), extraEnvironment.end());
    std::string error;
    auto child = spawn(argv, environmentWith(changes), true, false, error);
    // A program that cannot start looks like one that ended at once, with nothing said.
    programs_.push_back(child ? std::make_unique<HostProcess>(child->pid, child->stdoutFd)
                              : std::make_unique<HostProcess>(-1, -1));
    if (!child)
        std::fprintf(stderr, "xvfb session: %s\n", error.c_str());
    return *programs_.back();
}

bool XvfbSession::xdotool(const std::vector<std::string>& arguments, std::string* out)
{
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return tool(argv, out);
}

// Success means an exit code of 0; a tool that was killed by a signal or ran out of time has none
// and counts as failed. The output is handed over in either case, and the local object's
// destructor stops a tool that hangs.
bool XvfbSession::tool(const std::vector<std::string>& argv, std::string* out)
{
    std::string error;
    auto child = spawn(argv, environmentWith({"DISPLAY=" + display_}), true, true, error);
    if (!child)
        return false;
    HostProcess tool(child->pid, child->stdoutFd);
    std::optional<int> code = tool.waitForExit(kPatience);
    if (out)
        *out = tool.output();
    return code == 0;
}

// The body runs before the clock is read, so a limit of zero still looks once. xdotool prints one
// window number per line, and stoul stops at the first line's end, so the first match is taken.
std::optional<XWindow> XvfbSession::findWindow(const std::string& title,
                                               std::chrono::milliseconds limit)
{
    auto until = Clock::now() + limit;
    do {
        std::string found;
        if (xdotool({"search", "--onlyvisible", "--name", exactly(title)}, &found) &&
            !found.empty())
            return XWindow(std::stoul(found));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (Clock::now() < until);
    return std::nullopt;
}

std::optional<WindowPlace> XvfbSession::place(XWindow window)
{
    Connection* c = connection();
    XWindowAttributes attributes;
    if (c == nullptr || !XGetWindowAttributes(c->display, window, &attributes))
        return std::nullopt;
    // A window's own x and y are relative to its parent, which under a window manager is usually a
    // frame. Translating its corner to the root gives the place on the screen; the width and
    // height are without the frame.
    int x = 0, y = 0;
    Window child;
    if (!XTranslateCoordinates(c->display, window, DefaultRootWindow(c->display), 0, 0, &x, &y,
                               &child))
        return std::nullopt;
    return WindowPlace{x, y, attributes.width, attributes.height};
}

XWindow XvfbSession::root()
{
    Connection* c = connection();
    return c != nullptr ? XWindow(DefaultRootWindow(c->display)) : 0;
}

// Sets the input focus in the server itself, so it works with no window manager. --sync holds the
// call until the focus has changed, and keys sent next arrive there.
bool XvfbSession::focus(XWindow window)
{
    return xdotool({"windowfocus", "--sync", std::to_string(window)});
}

// No window is named, so the keys are pressed as on a keyboard and go to the window that has the
// focus.
bool XvfbSession::key(const std::vector<std::string>& names)
{
    std::vector<std::string> arguments{"key", "--delay", "30"};
    arguments.insert(arguments.end(), names.begin(), names.end());
    return xdotool(arguments);
}

// Missing characters are mapped before typing begins. If one cannot be, nothing is typed at all,
// and a test does not go on with half a text.
bool XvfbSession::type(const std::string& text)
{
    Connection* c = connection();
    for (KeySym symbol : nonAsciiKeysyms(text))
        if (c == nullptr || !mapForTheSession(c->display, symbol))
            return false;
    return xdotool({"type", "--delay", "30", text});
}

bool XvfbSession::moveMouse(XWindow window, int x, int y)
{
    return xdotool({"mousemove", "--sync", "--window", std::to_string(window), std::to_string(x),
                    std::to_string(y)});
}

// Pressing and releasing are separate calls so that a test can move the pointer in between and
// drag.
bool XvfbSession::press(int button, bool down)
{
    return xdotool({down ? "mousedown" : "mouseup", std::to_string(button)});
}

bool XvfbSession::click(XWindow window, int x, int y, int button, int count)
{
    // The clicks follow each other at once, so that a double click stays one however late a
    // loaded machine runs xdotool's second press.
    return moveMouse(window, x, y) && xdotool({"click", "--repeat", std::to_string(count),
                                               "--delay", "0", std::to_string(button)});
}

// A request the program may answer as it likes, by the message a window manager would send. True
// says that it was sent, not that the window has closed.
bool XvfbSession::close(XWindow window)
{
    Connection* c = connection();
    if (c == nullptr)
        return false;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(c->display, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(c->display, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    bool sent = XSendEvent(c->display, window, False, NoEventMask, &e) != 0;
    // Pushes the buffered event out and brings back an error about a vanished window now, not
    // during some later call.
    XSync(c->display, False);
    return sent;
}

// Takes the whole root window, whatever lies on it. Without a picture the bitmap is empty, which
// shotWhen recognises by its width of 0.
desk::Bitmap XvfbSession::screenshot()
{
    Connection* c = connection();
    if (c == nullptr)
        return {};
    Window root = DefaultRootWindow(c->display);
    XWindowAttributes attributes;
    XGetWindowAttributes(c->display, root, &attributes);
    XImage* image = XGetImage(c->display, root, 0, 0, unsigned(attributes.width),
                              unsigned(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return {};
    desk::Bitmap shot(attributes.width, attributes.height);
    // The channel layout is taken from the image. With a green mask of 0xFF00 the shift is 8, and
    // a pixel of 0x008080 gives a green of 0x80.
    int red = lowestBit(image->red_mask), green = lowestBit(image->green_mask),
        blue = lowestBit(image->blue_mask);
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            unsigned long p = XGetPixel(image, x, y);
            shot.set(x, y,
                     desk::rgb(std::uint8_t((p & image->red_mask) >> red),
                               std::uint8_t((p & image->green_mask) >> green),
                               std::uint8_t((p & image->blue_mask) >> blue)));
        }
    }
    XDestroyImage(image);
    return shot;
}

// The right and bottom edges are not included: a rectangle from 0, 0 to 1280, 1024 covers 1310720
// pixels. Each comparison adds 1 when it holds.
int DeskShot::count(desk::Pixel colour, const desk::Rect& r) const
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += at(x, y) == colour;
    return n;
}

int DeskShot::differences(const DeskShot& other, const desk::Rect& r) const
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += at(x, y) != other.at(x, y);
    return n;
}

// Hands back the very picture that was accepted, so later checks look at the same moment. The
// place is used as given; a window that moves meanwhile is not followed.
std::optional<DeskShot> shotWhen(XvfbSession& x, const WindowPlace& place,
                                 const std::function<bool(const DeskShot&)>& ready)
{
    for (auto until = std::chrono::steady_clock::now() + kPatience;
         std::chrono::steady_clock::now() < until;) {
        DeskShot s{x.screenshot(), place};
        if (s.screen.width() > 0 && ready(s))
            return s;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::nullopt;
}

namespace {

// A property of a window as raw items of its format; empty when it has none.
template <typename T>
std::vector<T> propertyItems(Display* d, XWindow window, const char* name)
{
    // T has to suit the property's format: Xlib delivers 32-bit items as C longs, which are eight
    // bytes wide on 64-bit systems, and 8-bit ones as chars. The length limit counts units of four
    // bytes, so up to 4 MiB are read, enough for icons.
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<T> items;
    if (XGetWindowProperty(d, window, XInternAtom(d, name, False), 0, 1 << 20, False,
                           AnyPropertyType, &type, &format, &count, &after, &data) != Success)
        return items;
    if (data != nullptr) {
        const T* p = reinterpret_cast<const T*>(data);
        items.assign(p, p + count);
        XFree(data);
    }
    return items;
}

} // namespace

std::vector<std::string> XvfbSession::windowClass(XWindow window)
{
    std::vector<std::string> names;
    Connection* c = connection();
    if (c == nullptr)
        return names;
    std::vector<char> bytes = propertyItems<char>(c->display, window, "WM_CLASS");
    // The strings stand one after the other, each closed by a zero byte. "wavelore32" twice is 22
    // bytes: the first name starts at 0 and the second at 11.
    for (std::size_t at = 0; at < bytes.size();) {
        std::string name(bytes.data() + at);
        at += name.size() + 1;
        names.push_back(name);
    }
    return names;
}

// Nothing means that the window names no owner or could not be asked.
std::optional<XWindow> XvfbSession::transientFor(XWindow window)
{
    Connection* c = connection();
    if (c == nullptr)
        return std::nullopt;
    std::vector<long> owner = propertyItems<long>(c->display, window, "WM_TRANSIENT_FOR");
    if (owner.empty())
        return std::nullopt;
    return XWindow(owner.front());
}

std::vector<std::string> XvfbSession::atoms(XWindow window, const std::string& property)
{
    std::vector<std::string> names;
    Connection* c = connection();
    if (c == nullptr)
        return names;
    // The property holds atom numbers, and the server is asked for each name. Xlib allocates the
    // name, so it is freed once copied.
    for (long atom : propertyItems<long>(c->display, window, property.c_str())) {
        char* name = XGetAtomName(c->display, Atom(atom));
        if (name != nullptr) {
            names.emplace_back(name);
            XFree(name);
        }
    }
    return names;
}

std::vector<desk::Size> XvfbSession::iconSizes(XWindow window)
{
    std::vector<desk::Size> sizes;
    Connection* c = connection();
    if (c == nullptr)
        return sizes;
    std::vector<long> icons = propertyItems<long>(c->display, window, "_NET_WM_ICON");
    // Icons follow each other as width, height and then one item per pixel. A 32 x 32 icon takes
    // 1026 items and a 16 x 16 one after it 258, ending at 1284. An icon whose pixels run past the
    // end is not counted.
    for (std::size_t at = 0; at + 2 <= icons.size();) {
        desk::Size size{int(icons[at]), int(icons[at + 1])};
        at += 2 + std::size_t(size.width) * std::size_t(size.height);
        if (at > icons.size())
            break;
        sizes.push_back(size);
    }
    return sizes;
}

// A window that has gone meanwhile counts as not being one, so callers can ask about a list that
// is already out of date.
bool XvfbSession::overrideRedirect(XWindow window)
{
    Connection* c = connection();
    XWindowAttributes attributes;
    return c != nullptr && XGetWindowAttributes(c->display, window, &attributes) &&
           attributes.override_redirect;
}

// Waits until at least `count` windows are there, and when time runs out returns the fewer it last
// found. The exact pattern keeps "wavelore32" from also finding windows of "wavelore32-plain".
std::vector<XWindow> XvfbSession::windowsOfClass(const std::string& name, std::size_t count)
{
    std::vector<XWindow> windows;
    waitUntil([&] {
        // Each attempt starts afresh, or windows found before would be listed twice.
        windows.clear();
        std::string found;
        if (xdotool({"search", "--onlyvisible", "--classname", exactly(name)}, &found)) {
            for (std::size_t at = 0; at < found.size();) {
                std::size_t end = found.find('\n', at);
                if (end == std::string::npos)
                    end = found.size();
                if (end > at)
                    windows.push_back(XWindow(std::stoul(found.substr(at, end - at))));
                at = end + 1;
            }
        }
        return windows.size() >= count;
    });
    return windows;
}

// With a window manager its own record on the root window is taken first. Without one nobody keeps
// that property, so the input focus answers.
std::optional<XWindow> XvfbSession::activeWindow()
{
    Connection* c = connection();
    if (c == nullptr)
        return std::nullopt;
    std::vector<long> active =
        propertyItems<long>(c->display, DefaultRootWindow(c->display), "_NET_ACTIVE_WINDOW");
    if (windowManager_ && !active.empty() && active.front() != 0)
        return XWindow(active.front());
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(c->display, &focus, &revert);
    // These two values stand for no focus and for focus following the pointer; neither is a
    // window.
    if (focus == None || focus == PointerRoot)
        return std::nullopt;
    return XWindow(focus);
}

bool XvfbSession::waitUntil(const std::function<bool()>& ready)
{
    for (auto until = Clock::now() + kPatience; Clock::now() < until;) {
        if (ready())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // One more look after the deadline, for a condition that came true during the last sleep.
    return ready();
}

bool XvfbSession::moveWindow(XWindow window, int x, int y)
{
    return xdotool(
        {"windowmove", "--sync", std::to_string(window), std::to_string(x), std::to_string(y)});
}

// wmctrl passes the request to the window manager, so one must be running. -F asks for the full
// title, case included.
bool XvfbSession::closeByTitle(const std::string& title)
{
    return tool({"wmctrl", "-F", "-c", title});
}

std::optional<std::string> XvfbSession::clipboard()
{
    std::string text;
    if (!tool({"xclip", "-selection", "clipboard", "-o"}, &text))
        return std::nullopt;
    return text;
}

bool XvfbSession::setClipboard(const std::string& text)
{
    // xclip stays to serve the text until another client takes the clipboard, or the server
    // goes.
    std::string quoted = "'";
    for (char ch : text)
        quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    quoted += "'";
    // With %s the text is data and not a format, so percent signs survive and no newline is added.
    // The wait is for the shell's exit, so an xclip that lives on in the background does not hold
    // it up.
    return tool({"sh", "-c", "printf %s " + quoted + " | xclip -selection clipboard -i"});
}
