// The programs on a desktop, each of their windows a window of the X server: under Debian's
// openbox and with no window manager at all, as a desktop and its tools (xprop, wmctrl, xclip,
// xdotool) see them and work them.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/xvfb/xvfb_session.h"

// For the tests' names in a run's report.
void PrintTo(WindowManager manager, std::ostream* out)
{
    *out << (manager == WindowManager::Openbox ? "openbox" : "no window manager");
}

namespace {

// The window lookup matches a title from end to end, so this has to be the dialog's whole caption
// and not a part of it.
constexpr const char* kSearchTitle = "Search for Important Dates";

bool contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A folder of the test's own to work in.
class EmptyFolder {
public:
    // The process id in the name keeps test processes that run side by side apart. The working
    // directory is changed for the whole process, so programs launched afterwards start in this
    // folder too.
    EmptyFolder()
        : path_(std::filesystem::path(testing::TempDir()) /
                ("wavelore-desktop-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(path_);
        std::filesystem::current_path(path_);
    }
    // Steps out to the parent first, so that the process is not left standing in a removed
    // directory. The error_code overloads report failures without throwing, which a destructor
    // must not do.
    ~EmptyFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(path_.parent_path(), ignored);
        std::filesystem::remove_all(path_, ignored);
    }

private:
    std::filesystem::path path_;
};

class OnTheDesktop : public testing::TestWithParam<WindowManager> {
protected:
    // A skip raised here keeps the test body from running, so a machine without Xvfb or its tools
    // reports a skip and not a failure.
    void SetUp() override
    {
        if (!x_.running())
            GTEST_SKIP() << x_.failure();
    }

    // Starts wavelore32 and waits for its main window at its working size, with the keyboard.
    void start(const char* program = WAVELORE32, const char* title = "Wavelore",
               bool endIntro = true)
    {
        // The session owns the process object and keeps it until the session itself ends; this
        // pointer is borrowed.
        program_ = &x_.launch({program});
        auto found = x_.findWindow(title);
        ASSERT_TRUE(found) << "no window; the program said: " << program_->output();
        main_ = *found;
        ASSERT_TRUE(x_.focus(main_));
        // The width of 888 marks the working size. Waiting for it matters because the tests below
        // click at fixed offsets inside the window, which hold for that size.
        if (endIntro) {
            ASSERT_TRUE(x_.key({"s"})); // the intro's end, unless the movie has ended it
            ASSERT_TRUE(x_.waitUntil([&] { return placeOf(main_).width == 888; }));
        }
    }
    // Opens the search dialog from the main window and waits for it.
    XWindow openSearch()
    {
        // EXPECT and not ASSERT, since a fatal assertion can stand only in a function returning
        // void. When the dialog never shows, the caller gets 0 for its window.
        EXPECT_TRUE(x_.key({"ctrl+s"}));
        auto found = x_.findWindow(kSearchTitle);
        EXPECT_TRUE(found) << program_->output();
        return found.value_or(0);
    }
    bool gone(const std::string& title)
    {
        // A limit of zero makes each lookup a single look, so the outer wait does the polling.
        // With the default limit a lookup would itself sit waiting for the window to appear.
        return x_.waitUntil([&] { return !x_.findWindow(title, std::chrono::milliseconds(0)); });
    }
    bool activeIs(XWindow window)
    {
        // Polled, because focus moves some time after the key or click that asked for it.
        return x_.waitUntil([&] { return x_.activeWindow() == window; });
    }
    WindowPlace placeOf(XWindow window) { return x_.place(window).value_or(WindowPlace{}); }
    bool placedAt(XWindow window, int x, int y)
    {
        // Compares the position alone, so a change of size does not matter. A window that cannot
        // be read counts as a default place until the next look.
        return x_.waitUntil([&] {
            WindowPlace p = placeOf(window);
            return p.x == x && p.y == y;
        });
    }
    // The pop-ups of the program shown now, override-redirect windows of its class.
    std::vector<XWindow> popUps()
    {
        std::vector<XWindow> found;
        // A count of 0 is met by the first search, so an empty list comes back at once; the tests
        // rely on that to see that a menu or tooltip has gone.
        for (XWindow w : x_.windowsOfClass("wavelore32", 0))
            if (x_.overrideRedirect(w))
                found.push_back(w);
        return found;
    }

    // Declared before the session, so it is made first and destroyed last: the programs have ended
    // before the folder they run in is removed.
    EmptyFolder folder_;
    XvfbSession x_{1280, 1024, GetParam()};
    HostProcess* program_ = nullptr;
    XWindow main_ = 0;
};

// The three programs run one after the other in the same session, each looked at while its intro,
// if it has one, is left alone.
TEST_P(OnTheDesktop, EachMainWindowHasItsTitleClassAndIcons)
{
    struct Case {
        const char* program;
        const char* title;
        const char* desktopEntry;
    } cases[] = {
        {WAVELORE32, "Wavelore", "wavelore32"},
        {WAVELORE32_PLAIN, "Wavelore", "wavelore32-plain"},
        {WAVELORE, "Zidezevida: Physical, Emotional, Intellectual", "wavelore"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktopEntry);
        start(c.program, c.title, false);
        // The property holds two strings, the instance name and the class name, and both must be
        // the name of the desktop entry.
        EXPECT_EQ(x_.windowClass(main_),
                  (std::vector<std::string>{c.desktopEntry, c.desktopEntry}));
        std::vector<desk::Size> icons = x_.iconSizes(main_);
        EXPECT_NE(std::find(icons.begin(), icons.end(), desk::Size{32, 32}), icons.end());
        EXPECT_NE(std::find(icons.begin(), icons.end(), desk::Size{16, 16}), icons.end());
        EXPECT_FALSE(contains(x_.atoms(main_, "_NET_WM_STATE"), "_NET_WM_STATE_SKIP_TASKBAR"));
        // The program has to be gone before the next round: the first two share the title
        // "Wavelore", and a window left over would be found in place of the new one.
        ASSERT_TRUE(x_.close(main_));
        EXPECT_EQ(program_->waitForExit(), 0);
    }
}

TEST_P(OnTheDesktop, OwnedWindowsAreTransientForTheirOwnerAndMenusAndTooltipsArePopUps)
{
    start();
    // The menu bar's first title, a little right of the frame's corner.
    ASSERT_TRUE(x_.click(main_, 20, 33));
    // The pop-ups are listed afresh at each look. Exactly one is wanted, so the front() below is
    // the menu itself.
    ASSERT_TRUE(x_.waitUntil([&] { return popUps().size() == 1; }))
        << popUps().size() << " pop-ups";
    EXPECT_TRUE(contains(x_.atoms(popUps().front(), "_NET_WM_WINDOW_TYPE"),
                         "_NET_WM_WINDOW_TYPE_POPUP_MENU"));
    ASSERT_TRUE(x_.key({"Escape", "Escape"}));
    ASSERT_TRUE(x_.waitUntil([&] { return popUps().empty(); }));

    // The toolbar's first button names itself when the pointer rests on it.
    ASSERT_TRUE(x_.moveMouse(main_, 15, 55));
    // One pixel further, still on the button, so the program also sees the pointer move within the
    // button after arriving on it.
    ASSERT_TRUE(x_.moveMouse(main_, 16, 56));
    ASSERT_TRUE(x_.waitUntil([&] { return popUps().size() == 1; }));
    EXPECT_TRUE(
        contains(x_.atoms(popUps().front(), "_NET_WM_WINDOW_TYPE"), "_NET_WM_WINDOW_TYPE_TOOLTIP"));
    // Takes the pointer off the toolbar and waits for the tooltip to go before the dialog is
    // opened.
    ASSERT_TRUE(x_.moveMouse(main_, 400, 300));
    ASSERT_TRUE(x_.waitUntil([&] { return popUps().empty(); }));

    XWindow search = openSearch();
    EXPECT_EQ(x_.transientFor(search), main_);
    EXPECT_TRUE(contains(x_.atoms(search, "_NET_WM_STATE"), "_NET_WM_STATE_SKIP_TASKBAR"));
    ASSERT_TRUE(x_.key({"Escape"}));
    ASSERT_TRUE(gone(kSearchTitle));

    // A date that is none, in the go-to dialog: its message box is modal to the dialog, which
    // is modal to the main window.
    ASSERT_TRUE(activeIs(main_));
    // Keys go to whichever window has the focus, hence the wait for the main window before this
    // key and for the dialog before the typing.
    ASSERT_TRUE(x_.key({"d"}));
    auto goTo = x_.findWindow("Go to date");
    ASSERT_TRUE(goTo);
    ASSERT_TRUE(activeIs(*goTo));
    // No date whether it is read month first or day first: there is neither a 30 February nor a
    // 30th month.
    ASSERT_TRUE(x_.type("02301999"));
    ASSERT_TRUE(x_.key({"Return"}));
    auto box = x_.findWindow("Wavelore - Wrong date");
    ASSERT_TRUE(box);
    // Both sides are optionals, and two empty ones would compare equal; the assertion on the
    // dialog above rules that out.
    EXPECT_EQ(x_.transientFor(*box), goTo);
    EXPECT_EQ(x_.transientFor(*goTo), main_);
    for (XWindow modal : {*box, *goTo})
        EXPECT_TRUE(contains(x_.atoms(modal, "_NET_WM_STATE"), "_NET_WM_STATE_MODAL"));
    // The boxes are closed from the inside out: Return answers the message box, and once that has
    // gone Escape reaches the dialog below it.
    ASSERT_TRUE(x_.key({"Return"}));
    ASSERT_TRUE(gone("Wavelore - Wrong date"));
    ASSERT_TRUE(x_.key({"Escape"}));
    EXPECT_TRUE(gone("Go to date"));
}

// The drag is given in coordinates of the root window. Coordinates relative to the dialog would
// shift along with it while it moves.
TEST_P(OnTheDesktop, ACaptionDraggedMovesTheHostWindowAndAHostMoveMovesTheDialog)
{
    start();
    XWindow search = openSearch();
    const WindowPlace before = placeOf(search);
    const XWindow root = x_.root();
    // Grips the caption 60 right of and 8 below the dialog's corner. The pointer at 70, 18 then
    // means a move by 10, 10, and at 100, 48 a move by 40, 40, both counted from the starting
    // place.
    ASSERT_TRUE(x_.moveMouse(root, before.x + 60, before.y + 8));
    ASSERT_TRUE(x_.press(1, true));
    ASSERT_TRUE(x_.moveMouse(root, before.x + 70, before.y + 18));
    ASSERT_TRUE(placedAt(search, before.x + 10, before.y + 10));
    ASSERT_TRUE(x_.moveMouse(root, before.x + 100, before.y + 48));
    ASSERT_TRUE(x_.press(1, false));
    EXPECT_TRUE(placedAt(search, before.x + 40, before.y + 40));

    // Moved by the desktop, the dialog is where the desktop put it: its Close button there
    // closes it.
    ASSERT_TRUE(x_.moveWindow(search, 300, 200));
    // The click below is relative to the dialog, so the move has to be finished before the pointer
    // is sent there.
    ASSERT_TRUE(placedAt(search, 300, 200));
    ASSERT_TRUE(x_.click(search, 178, 440));
    EXPECT_TRUE(gone(kSearchTitle));
}

TEST_P(OnTheDesktop, AltF6AndTheWindowManagersWindowSwitchingReachTheSearchDialog)
{
    start();
    XWindow search = openSearch();
    ASSERT_TRUE(activeIs(search));
    // A click in the main window takes the focus from the dialog, which stays open, so that Alt+F6
    // has somewhere to go.
    ASSERT_TRUE(x_.click(main_, 400, 300)); // the chart
    ASSERT_TRUE(activeIs(main_));
    ASSERT_TRUE(x_.key({"alt+F6"}));
    ASSERT_TRUE(activeIs(search));
    ASSERT_TRUE(x_.key({"alt+F6"}));
    ASSERT_TRUE(activeIs(main_));
    // Alt+Tab is the window manager's key. With none running nobody would answer it, so the focus
    // is set directly to reach the same state.
    if (GetParam() == WindowManager::Openbox) {
        ASSERT_TRUE(x_.key({"alt+Tab"}));
        ASSERT_TRUE(activeIs(search));
    } else {
        ASSERT_TRUE(x_.focus(search));
    }
    // The dialog has the keys now: Escape is its Close.
    ASSERT_TRUE(x_.key({"Escape"}));
    EXPECT_TRUE(gone(kSearchTitle));
    // Escape must have closed the dialog alone and left the program running.
    EXPECT_TRUE(program_->running());
}

TEST_P(OnTheDesktop, ClosingAWindowFromTheHostClosesItAsItsCloseWould)
{
    start();
    openSearch();
    // Under openbox the request travels through the window manager, as from a taskbar. Without
    // one, the close message is sent straight to the window.
    if (GetParam() == WindowManager::Openbox) {
        ASSERT_TRUE(x_.closeByTitle(kSearchTitle));
    } else {
        auto search = x_.findWindow(kSearchTitle);
        ASSERT_TRUE(search && x_.close(*search));
    }
    ASSERT_TRUE(gone(kSearchTitle));
    EXPECT_TRUE(program_->running());
    // Closing the main window, unlike the dialog, ends the program, and it must do so with code 0.
    ASSERT_TRUE(x_.close(main_));
    EXPECT_EQ(program_->waitForExit(), 0);
}

TEST_P(OnTheDesktop, TextCopiedInTheProgramPastesWithXclipAndBack)
{
    start();
    ASSERT_TRUE(x_.key({"ctrl+p"}));
    auto dialog = x_.findWindow("Add / Remove Person");
    ASSERT_TRUE(dialog) << program_->output();
    ASSERT_TRUE(x_.type("Nora"));
    // Shift+Home selects from the caret at the end of the typed text back to its start, so the
    // copy takes the whole field.
    ASSERT_TRUE(x_.key({"shift+Home", "ctrl+c"}));
    EXPECT_TRUE(x_.waitUntil([&] { return x_.clipboard() == "Nora"; })) << *x_.clipboard();

    // The program's code page has é and € but neither Ł nor ź.
    ASSERT_TRUE(x_.setClipboard("Łódź €"));
    // End drops the selection, so the paste is added after "Nora" and does not replace it. Of the
    // pasted text, Ł and ź come back as question marks while ó, the space and € survive.
    ASSERT_TRUE(x_.key({"End", "ctrl+v", "shift+Home", "ctrl+c"}));
    EXPECT_TRUE(x_.waitUntil([&] { return x_.clipboard() == "Nora?ód? €"; })) << *x_.clipboard();
}

// Runs each of the tests above twice. The suffix is spelled out here because googletest takes
// letters, digits and underscores in a test's name, and the printed form "no window manager" has
// spaces.
INSTANTIATE_TEST_SUITE_P(Desktops, OnTheDesktop,
                         testing::Values(WindowManager::Openbox, WindowManager::Bare),
                         [](const testing::TestParamInfo<WindowManager>& info) {
                             return info.param == WindowManager::Openbox ? "Openbox"
                                                                         : "NoWindowManager";
                         });

// The screen of the desk is the host's, whatever its size.
TEST(OnAScreen, OfALaptopTheWholeMainWindowIsOnIt)
{
    EmptyFolder folder;
    XvfbSession x(1366, 768, WindowManager::Openbox);
    if (!x.running())
        GTEST_SKIP() << x.failure();
    struct Case {
        const char* program;
        const char* title;
        bool intro;
    } cases[] = {{WAVELORE32, "Wavelore", true},
                 {WAVELORE, "Zidezevida: Physical, Emotional, Intellectual", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        HostProcess& program = x.launch({c.program});
        auto main = x.findWindow(c.title);
        ASSERT_TRUE(main) << program.output();
        if (c.intro) {
            ASSERT_TRUE(x.focus(*main));
            ASSERT_TRUE(x.key({"s"}));
            // Width and top edge are awaited together, so that a window resized but not yet moved
            // is not measured. The second program has no intro to end and is measured as it
            // appears.
            ASSERT_TRUE(x.waitUntil([&] {
                WindowPlace p = x.place(*main).value_or(WindowPlace{});
                return p.width == 888 && p.y == 59;
            }));
        }
        auto p = x.place(*main);
        ASSERT_TRUE(p);
        EXPECT_GE(p->x, 0);
        EXPECT_GE(p->y, 0);
        // The place is that of the client window, without a frame the window manager may add. A
        // window 650 high at 59 ends at 709, within the 768.
        EXPECT_LE(p->x + p->width, 1366);
        EXPECT_LE(p->y + p->height, 768);
        ASSERT_TRUE(x.close(*main));
        EXPECT_EQ(program.waitForExit(), 0);
    }
}

TEST(OnAScreen, TwiceAsLargeAsTheDesksEveryWindowIsScaledBy2)
{
    EmptyFolder folder;
    XvfbSession x(2048, 1536, WindowManager::Openbox);
    if (!x.running())
        GTEST_SKIP() << x.failure();
    HostProcess& program = x.launch({WAVELORE32});
    auto main = x.findWindow("Wavelore");
    ASSERT_TRUE(main) << program.output();
    ASSERT_TRUE(x.focus(*main));
    ASSERT_TRUE(x.key({"s"}));
    // The working place, each figure doubled.
    ASSERT_TRUE(x.waitUntil([&] {
        // The size and the place must both have arrived before the exact figures are read below:
        // 136, 118, 1776 and 1300.
        WindowPlace p = x.place(*main).value_or(WindowPlace{});
        return p.width == 2 * 888 && p.y == 2 * 59;
    }));
    auto p = x.place(*main);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, 2 * 68);
    EXPECT_EQ(p->y, 2 * 59);
    EXPECT_EQ(p->width, 2 * 888);
    EXPECT_EQ(p->height, 2 * 650);
    ASSERT_TRUE(x.focus(*main));
    ASSERT_TRUE(x.key({"ctrl+s"}));
    auto search = x.findWindow(kSearchTitle);
    ASSERT_TRUE(search);
    auto s = x.place(*search);
    ASSERT_TRUE(s);
    // Doubling can give nothing but even sides, so an odd one would betray a dialog that is not
    // scaled.
    EXPECT_EQ(s->width % 2, 0);
    EXPECT_EQ(s->height % 2, 0);
    EXPECT_GT(s->width, 400);
}

TEST(OnAScreen, TheRootShowsTheProgramsWindowsAndNoTealDesk)
{
    EmptyFolder folder;
    XvfbSession x(1280, 1024, WindowManager::Openbox);
    if (!x.running())
        GTEST_SKIP() << x.failure();
    HostProcess& program = x.launch({WAVELORE32});
    auto main = x.findWindow("Wavelore");
    ASSERT_TRUE(main) << program.output();
    ASSERT_TRUE(x.focus(*main));
    ASSERT_TRUE(x.key({"s"}));
    // The place handed over is the whole root, so the points below are given in screen
    // coordinates, offset by the window's working place at 68, 59.
    const WindowPlace everything{0, 0, 1280, 1024};
    // The chart's black and the caption's blue, each at its place, and no teal anywhere.
    auto shot = shotWhen(x, everything, [](const DeskShot& s) {
        return s.at(68 + 400, 59 + 300) == 0x000000 && s.at(68 + 200, 59 + 10) == 0x000080;
    });
    ASSERT_TRUE(shot) << program.output();
    // Counted on the very picture accepted above, over the full screen. 0x008080 is the desktop
    // colour that the boxed desk shows around its windows.
    EXPECT_EQ(shot->count(0x008080, {0, 0, 1280, 1024}), 0);
}

} // namespace
