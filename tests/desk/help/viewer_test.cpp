// The help viewer as a program meets it: WinHelp on a headless desk, with a help file of the
// test's own in the working directory, read back from the window tree and the pixels.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include "desk/desk.h"
#include "desk/dialog/message_box.h"
#include "desk/help/help_file.h"
#include "desk/help/help_viewer.h"
#include "desk/raster/painter.h"
#include "desk/screen.h"
#include "desk/widgets/scroll_bar.h"
#include "desk/winapi/handles.h"
#include "tests/desk/framed_program.h"
#include "tests/desk/test_window.h"
#include "tests/media_files.h"

namespace {

using desk::Point;
using desk::Rect;
using desk::help::PageKind;

// Calls WinHelp from a program's own window and checks which page the viewer shows, where
// activation and focus go, and what is painted. The fixture writes a help file for the test; help
// makes the call on the UI thread, key and click send input and wait for idle, and view takes a
// snapshot that later actions leave behind, so tests ask for it again. Text is found by painting
// the expected line into a bitmap and searching the screen for it. The last test uses a framed
// program instead, because it needs accelerators.
constexpr desk::Pixel kPaper = desk::rgb(255, 255, 255);
constexpr desk::Pixel kInk = desk::rgb(0, 0, 0);

// Builds topic 30 from forty paragraphs, each closed by a blank line so that they are not joined
// into one. The last line is thereby a paragraph of its own, which a test can look for to know
// that the end is in sight.
std::string longTopic()
{
    std::string text = "@topic 30 Long Topic\n";
    for (int i = 1; i <= 40; ++i)
        text += "Paragraph " + std::to_string(i) +
                " of a topic long enough that the window has to scroll to show it all.\n\n";
    return text + "The last line.\n";
}

class HelpViewer : public ::testing::Test {
protected:
    HelpViewer()
    {
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement. The program already runs by then, as members are built before this body; the
        // file has to be there only by the first call of help.
        std::ofstream(file) << "@contents Test Help\n"
                               "@topic 10 First Topic\n"
                               "One two three\n"
                               "four five.\n"
                               "\n"
                               "  Key   Meaning\n"
                               "  F1    Help\n"
                               "@topic 20 Second Topic\n"
                               "Only line.\n"
                            << longTopic();
    }
    ~HelpViewer() override { std::filesystem::remove(file); }

    BOOL help(const char* name, UINT command, std::uintptr_t data)
    {
        // The task writes to this local by reference, so help suits calls that return without
        // waiting for the user. Where a message box is expected, the test makes the call itself
        // and keeps the result on the heap.
        BOOL result = FALSE;
        program.ui([&] { result = WinHelp(mainWindow, name, command, data); });
        return result;
    }
    BOOL help(UINT command, std::uintptr_t data) { return help(file.c_str(), command, data); }

    // Gives nothing when no viewer is open. Tests that use the result without checking it rely on
    // an earlier call having opened one.
    std::optional<desk::help::ViewerView> view()
    {
        std::optional<desk::help::ViewerView> v;
        program.ui([&] { v = desk::help::viewerView(program.driver.desk()); });
        return v;
    }
    // The id must be that of an existing window, as the pointer from find is used at once.
    std::string text(desk::WindowId id) { return program.driver.desk().windows.find(id)->text; }
    Rect screenRect(desk::WindowId id) { return program.driver.desk().windows.screenRect(id); }
    Point centre(desk::WindowId id)
    {
        Rect r = screenRect(id);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void key(desk::Key k, desk::Modifiers m = 0)
    {
        program.driver.key(k, m);
        program.driver.waitIdle();
    }
    void click(Point at)
    {
        program.driver.click(at);
        program.driver.waitIdle();
    }

    // Where `line` stands on the screen inside `area`, drawn in `ink` on the page's paper.
    std::optional<Point> drawn(desk::WindowId area, std::string_view line, desk::Pixel ink = kInk,
                               bool underlined = false)
    {
        const desk::Font& font = desk::systemFont();
        const std::u32string text = desk::decodeUtf8(line);
        // The bitmap is exactly as large as the line, so a match takes in the paper between and
        // around the letters as well as their ink.
        desk::Bitmap look(font.textWidth(text), font.height, kPaper);
        desk::Painter painter(look, {}, desk::Region(look.bounds()));
        painter.text({}, text, font, ink, nullptr);
        if (underlined)
            painter.fillRect({0, font.ascent + 1, look.width(), font.ascent + 2}, ink);
        const desk::Bitmap& screen = program.driver.desk().screen->pixels;
        const Rect r = screenRect(area);
        // Goes row by row and stops where the line would no longer fit inside the area, so the
        // result is the topmost match, and the leftmost in its row. It reads the screen, so the
        // line must not be covered or scrolled out of sight.
        for (int y = r.top; y + look.height() <= r.bottom; ++y)
            for (int x = r.left; x + look.width() <= r.right; ++x)
                if (matches(screen, look, x, y))
                    return Point{x, y};
        return std::nullopt;
    }

    // Where the page's scroll bar shows its thumb: against the top or the bottom of its track
    // (the rows next to the arrows are plain, not the track's chequer), or between.
    enum class Bar { AtTop, AtBottom, Between };
    Bar thumbEnd(desk::WindowId page)
    {
        const desk::Bitmap& screen = program.driver.desk().screen->pixels;
        const Rect r = screenRect(page);
        // In a chequer two neighbouring pixels of a row differ, so equal ones mean that the thumb
        // or another plain part is there.
        auto plain = [&](int y) { return screen.at(r.right - 9, y) == screen.at(r.right - 8, y); };
        const int arrow = desk::widgets::kScrollBarWidth;
        // Both samples lie three rows beyond an arrow; the lower one subtracts 4 because r.bottom
        // is itself outside the page.
        const bool top = plain(r.top + arrow + 3), bottom = plain(r.bottom - arrow - 4);
        // Both ends plain or neither plain gives Between, so a thumb that fills the whole track is
        // not taken for one at the top.
        return top && !bottom ? Bar::AtTop : bottom && !top ? Bar::AtBottom : Bar::Between;
    }

    // By the test's name too: a test's files are its own.
    std::string file = testing::TempDir() + "viewer_test_" + std::to_string(getpid()) + "_" +
                       testing::UnitTest::GetInstance()->current_test_info()->name() + ".hlp";
    // Must stay declared before `program`, whose start function assigns it. Declared after, its
    // own initializer would run later and set the handle back to null.
    HWND mainWindow = nullptr;
    desktest::Program program{[this] {
        mainWindow = desktest::makeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 500, 400);
    }};

private:
    // Stops at the first differing pixel, which keeps trying every position of an area affordable.
    // The caller makes sure that `look` fits at x, y.
    static bool matches(const desk::Bitmap& screen, const desk::Bitmap& look, int x, int y)
    {
        for (int row = 0; row < look.height(); ++row)
            for (int col = 0; col < look.width(); ++col)
                if (screen.at(x + col, y + row) != look.at(col, row))
                    return false;
        return true;
    }
};

TEST_F(HelpViewer, AContextOpensAWindowOfItsOwnAtThatTopic)
{
    ASSERT_TRUE(help(HELP_CONTEXT, 10));
    auto v = view();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->kind, PageKind::Topic);
    EXPECT_EQ(text(v->frame), "Test Help");
    EXPECT_EQ(text(v->title), "First Topic");
    EXPECT_EQ(program.driver.desk().input.active, v->frame);
    // The frame is active but the page inside it has the focus, so the keys in the tests below
    // work without a click first.
    EXPECT_EQ(program.driver.desk().input.focus, v->page);
    // The paragraph's two lines are joined; the table keeps its columns.
    EXPECT_TRUE(drawn(v->page, "One two three four five."));
    auto key = drawn(v->page, "  Key   Meaning");
    auto f1 = drawn(v->page, "  F1    Help");
    ASSERT_TRUE(key && f1);
    EXPECT_EQ(f1->x, key->x);
    EXPECT_EQ(f1->y, key->y + desk::systemFont().height);
}

TEST_F(HelpViewer, DrawsInThePaletteOfTheProgramsDialect)
{
    // Static because the dialect keeps a pointer to it, and the program, a member of the fixture,
    // lives on after the test's body has ended.
    static desk::Palette palette;
    program.ui([] {
        desk::Desk& desk = desk::current();
        palette = desk::palette(desk);
        palette.face = desk::rgb(10, 20, 30);
        palette.text = desk::rgb(0, 0, 255);
        desk::Dialect dialect = desk.dialect;
        dialect.palette = &palette;
        desk::setDialect(desk, dialect);
    });
    ASSERT_TRUE(help(HELP_CONTEXT, 10));
    auto v = view();
    ASSERT_TRUE(v);
    EXPECT_TRUE(drawn(v->page, "One two three four five.", palette.text));
    const Rect client = program.driver.desk().windows.clientScreenRect(v->frame);
    // The page's text proves one colour of the palette; this point near the client area's upper
    // right corner proves the face colour outside the page.
    EXPECT_EQ(program.driver.desk().screen->pixels.at(client.right - 3, client.top + 2),
              palette.face);
}

TEST_F(HelpViewer, ParagraphsWrapToTheWindowsWidth)
{
    ASSERT_TRUE(help(HELP_CONTEXT, 10));
    const Rect r = screenRect(view()->frame);
    // The viewer became active when it opened, so GetActiveWindow on the UI thread gives its
    // handle. At a width of 140 the joined paragraph has to break, and the break happens to fall
    // where the file has one.
    program.ui([&] { MoveWindow(GetActiveWindow(), r.left, r.top, 140, 300, TRUE); });
    auto first = drawn(view()->page, "One two three");
    auto second = drawn(view()->page, "four five.");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->x, first->x);
    EXPECT_EQ(second->y, first->y + desk::systemFont().height);
}

TEST_F(HelpViewer, AskingAgainBringsTheSameWindowForwardWithTheOtherTopic)
{
    ASSERT_TRUE(help(HELP_CONTEXT, 10));
    const desk::WindowId frame = view()->frame;
    program.ui([&] { SetActiveWindow(mainWindow); });
    // Makes sure that the viewer really went to the back; otherwise the checks after the second
    // call would prove nothing.
    ASSERT_NE(program.driver.desk().input.active, frame);

    ASSERT_TRUE(help(HELP_CONTEXT, 20));
    auto v = view();
    EXPECT_EQ(v->frame, frame);
    EXPECT_EQ(program.driver.desk().input.active, frame);
    EXPECT_EQ(program.driver.desk().windows.topLevels().front(), frame);
    EXPECT_EQ(text(v->title), "Second Topic");
    EXPECT_TRUE(drawn(v->page, "Only line."));
    // The earlier topic must be gone from the page, not merely painted over in part.
    EXPECT_FALSE(drawn(v->page, "One two three four five."));
}

// The viewer is a program of its own beside ours, as the system's help is: ours comes above it
// when clicked, and closing ours is not closing the viewer.
TEST_F(HelpViewer, IsAWindowOfItsOwnThatTheProgramsWindowCanCover)
{
    ASSERT_TRUE(help(HELP_CONTEXT, 10));
    const desk::WindowId frame = view()->frame, main = desk::winapi::toWindow(mainWindow);
    // An owned window stays above its owner, so having no owner is what lets the program's window
    // come in front.
    EXPECT_EQ(program.driver.desk().windows.find(frame)->owner, 0u);
    // The main window spans 20, 20 to 520, 420, so this point is inside it; the click needs the
    // viewer not to cover that spot.
    click({100, 200});
    EXPECT_EQ(program.driver.desk().input.active, main);
    EXPECT_EQ(program.driver.desk().windows.topLevels().front(), main);
    EXPECT_TRUE(program.driver.desk().windows.isShown(frame));

    // Asked to close while the viewer is in front, the program's window closes.
    ASSERT_TRUE(help(HELP_CONTEXT, 20));
    EXPECT_EQ(program.driver.desk().input.active, frame);
    EXPECT_TRUE(program.driver.quit());
}

TEST_F(HelpViewer, AnotherFilesTopicLeavesNoWayBackIntoTheFirstFile)
{
    const std::string other = file + ".other.hlp";
    std::ofstream(other) << "@contents Other Help\n@topic 10 Elsewhere\nText.\n";
    ASSERT_TRUE(help(HELP_CONTEXT, 20));
    ASSERT_TRUE(help(other.c_str(), HELP_CONTEXT, 10));
    // The file goes before the view is read, so the title and page checked below come from what
    // the viewer has already loaded.
    std::filesystem::remove(other);
    auto v = view();
    EXPECT_EQ(text(v->frame), "Other Help");
    EXPECT_EQ(text(v->title), "Elsewhere");
    // A topic was shown before this one, so Back would be enabled if the history carried over from
    // one file to the next.
    EXPECT_FALSE(program.driver.desk().windows.isEnabled(v->backButton));
}

TEST_F(HelpViewer, TheContentsListTheTopicsAndOpenThemByKeyOrClick)
{
    ASSERT_TRUE(help(HELP_FINDER, 0));
    auto v = view();
    EXPECT_EQ(v->kind, PageKind::Contents);
    EXPECT_EQ(text(v->title), "Test Help");
    // Entries look like links: green and underlined.
    const desk::Pixel link = desk::rgb(0, 128, 0);
    EXPECT_TRUE(drawn(v->page, "Second Topic", link, true));
    // Remembered here and clicked at the end of the test, after a trip to a topic and back; that
    // works because the list is drawn in the same place again.
    auto long_ = drawn(v->page, "Long Topic", link, true);
    ASSERT_TRUE(long_);

    // The choice starts at entry 0, topic 10, so one step down reaches entry 1, topic 20. That is
    // the selection Back must restore.
    key(desk::Key::Down);
    key(desk::Key::Enter);
    v = view();
    EXPECT_EQ(v->kind, PageKind::Topic);
    EXPECT_EQ(v->topic, 20);
    EXPECT_EQ(text(v->title), "Second Topic");

    // Back returns to the contents with the same entry chosen.
    click(centre(v->backButton));
    v = view();
    EXPECT_EQ(v->kind, PageKind::Contents);
    EXPECT_EQ(v->selection, 1);

    click({long_->x + 3, long_->y + 3});
    v = view();
    EXPECT_EQ(v->topic, 30);
    EXPECT_EQ(text(v->title), "Long Topic");
}

TEST_F(HelpViewer, TheContentsButtonAndEscapeLeadFromATopicToTheContents)
{
    ASSERT_TRUE(help(HELP_CONTEXT, 20));
    click(centre(view()->contentsButton));
    EXPECT_EQ(view()->kind, PageKind::Contents);
    // Opens topic 10 although the contents were reached from topic 20: the choice stands on the
    // first entry and does not follow the topic just left.
    key(desk::Key::Enter);
    EXPECT_EQ(view()->topic, 10);
    key(desk::Key::Escape);
    EXPECT_EQ(view()->kind, PageKind::Contents);
}

TEST_F(HelpViewer, HelpOnHelpNeedsNoFile)
{
    ASSERT_TRUE(help(nullptr, HELP_HELPONHELP, 0));
    auto v = view();
    EXPECT_EQ(v->kind, PageKind::HelpOnHelp);
    EXPECT_EQ(text(v->title), "How to Use Help");
    // With no help file behind this page there are no contents to lead to.
    EXPECT_FALSE(program.driver.desk().windows.isEnabled(v->contentsButton));
    EXPECT_TRUE(drawn(v->page, "Help shows the pages", kInk));
}

TEST_F(HelpViewer, F1InTheViewerShowsHowToUseItAndBackspaceReturns)
{
    ASSERT_TRUE(help(HELP_CONTEXT, 10));
    key(desk::functionKey(1));
    EXPECT_EQ(view()->kind, PageKind::HelpOnHelp);
    key(desk::Key::Backspace);
    EXPECT_EQ(view()->kind, PageKind::Topic);
    EXPECT_EQ(view()->topic, 10);
}

TEST_F(HelpViewer, QuitClosesTheViewerAndTheProgramIsActiveAgain)
{
    ASSERT_TRUE(help(HELP_CONTEXT, 10));
    // Kept from before, because after HELP_QUIT there is no view left to ask for the frame.
    const desk::WindowId frame = view()->frame;
    EXPECT_TRUE(help(HELP_QUIT, 0));
    EXPECT_FALSE(view());
    EXPECT_FALSE(program.driver.desk().windows.exists(frame));
    EXPECT_EQ(program.driver.desk().input.active, desk::winapi::toWindow(mainWindow));
    EXPECT_TRUE(help(HELP_QUIT, 0)) << "quitting a closed viewer is no failure";
}

TEST_F(HelpViewer, AFileThatCannotGiveWhatWasAskedSaysSoInABoxAndTheProgramGoesOn)
{
    // Holds the damaged files and is also a case itself, a directory given as a help file. The
    // process number keeps runs side by side apart.
    const std::string folder = testing::TempDir() + "viewer_test_" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
        return folder + "/" + name;
    };
    const std::string random = media_test::noise(20000);
    // Three kinds of damage: nothing at all, noise, and a file that breaks off inside a word of
    // topic 10. The cut one can still be read, so asking it for topic 20 gives the message about
    // missing help, not the one about an unreadable file.
    const std::string empty = write("empty.hlp", ""), garbled = write("random.hlp", random),
                      cut = write("cut.hlp", "@contents Test Help\n@topic 10 First Topic\nOne t");
    struct Case {
        std::string file;
        UINT command;
        std::uintptr_t data;
        std::string says;
    };
    // The files in the folder are passed with their full path, but the message names the last part
    // alone, "empty.hlp" for example.
    const Case cases[] = {
        {"no-such-help.hlp", HELP_CONTEXT, 10,
         "Cannot find or open the help file \"no-such-help.hlp\"."},
        {"no-such-help.hlp", HELP_FINDER, 0,
         "Cannot find or open the help file \"no-such-help.hlp\"."},
        {folder, HELP_FINDER, 0,
         "Cannot find or open the help file \"viewer_test_" + std::to_string(getpid()) + "\"."},
        {empty, HELP_FINDER, 0,
         "Cannot read the help file \"empty.hlp\": it is damaged or not a help file."},
        {garbled, HELP_CONTEXT, 10,
         "Cannot read the help file \"random.hlp\": it is damaged or not a help file."},
        {cut, HELP_CONTEXT, 20,
         "The help file \"cut.hlp\" has no help on this. It may be damaged."},
        {file, HELP_CONTEXT, 99,
         "The help file \"" + std::filesystem::path(file).filename().string() +
             "\" has no help on this. It may be damaged."},
    };
    // The count before any box; coming back to it after each case shows that neither the box nor a
    // half-built viewer stays behind.
    const std::size_t windows = program.driver.desk().windows.all().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The box runs its own loop inside WinHelp, which returns once it is closed.
        auto result = std::make_shared<std::optional<BOOL>>();
        // ui comes back while WinHelp is still waiting in the box, so the task outlives this call.
        // It therefore holds its own copy of the case and a share of the result instead of
        // references to locals.
        program.ui([this, result, c] {
            *result = WinHelp(mainWindow, c.file.c_str(), c.command, c.data);
        });
        // Still empty, which proves that WinHelp has not returned while the box is up.
        EXPECT_FALSE(result->has_value());
        const std::string* says =
            desk::messageBoxText(program.driver.desk(), program.driver.desk().input.active);
        ASSERT_NE(says, nullptr) << "a message box is up";
        EXPECT_EQ(*says, c.says);
        key(desk::Key::Enter);
        // Enter closes the box, and then the waiting WinHelp returns FALSE and fills in the
        // result.
        EXPECT_EQ(*result, std::optional<BOOL>(FALSE));
        EXPECT_FALSE(view());
        EXPECT_EQ(program.driver.desk().windows.all().size(), windows);
        EXPECT_EQ(program.driver.desk().input.active, desk::winapi::toWindow(mainWindow));
    }
    EXPECT_FALSE(help(nullptr, HELP_CONTEXT, 10)) << "no file named: no box either";
    EXPECT_EQ(program.driver.desk().windows.all().size(), windows);
    // An open viewer stays on its page.
    ASSERT_TRUE(help(HELP_CONTEXT, 20));
    // The return value is dropped because the call is still inside its box when ui comes back; the
    // Enter below ends it.
    program.ui([this] { WinHelp(mainWindow, file.c_str(), HELP_CONTEXT, 99); });
    key(desk::Key::Enter);
    EXPECT_EQ(view()->topic, 20);
    std::filesystem::remove_all(folder);
}

TEST_F(HelpViewer, ALongTopicScrollsByKeysAndByItsScrollBar)
{
    ASSERT_TRUE(help(HELP_CONTEXT, 30));
    auto v = view();
    ASSERT_GT(v->scrollLimit, 0);
    // Shows that the end really is out of sight at first, so finding it after End is owed to
    // scrolling.
    EXPECT_FALSE(drawn(v->page, "The last line."));

    key(desk::Key::Down);
    EXPECT_EQ(view()->scroll, desk::systemFont().height);
    key(desk::Key::End);
    EXPECT_EQ(view()->scroll, v->scrollLimit);
    EXPECT_TRUE(drawn(v->page, "The last line."));
    key(desk::Key::Home);
    EXPECT_EQ(view()->scroll, 0);
    key(desk::Key::PageDown);
    const int page = view()->scroll;
    EXPECT_GT(page, desk::systemFont().height);

    // The scroll bar's down arrow is in the page's lower right corner.
    Rect r = screenRect(v->page);
    // Eight pixels in from the corner is inside the arrow button; the click after this one does
    // the same at the top and undoes the step.
    click({r.right - 8, r.bottom - 8});
    EXPECT_EQ(view()->scroll, page + desk::systemFont().height);
    click({r.right - 8, r.top + 8});
    EXPECT_EQ(view()->scroll, page);

    // Held down, the arrow goes on scrolling after a short wait, and stops when let go.
    const Point down{r.right - 8, r.bottom - 8};
    program.driver.move(down);
    // The button goes down with no release, which click could not do. The press itself scrolls one
    // line; after the first advance of 300 no repeat has come yet, and after the second at least
    // one has.
    program.driver.press(
        {desk::InputKind::ButtonDown, desk::Key::None, 0, 0, desk::MouseButton::Left, down});
    program.driver.advance(300);
    EXPECT_EQ(view()->scroll, page + desk::systemFont().height);
    program.driver.advance(300);
    const int held = view()->scroll;
    EXPECT_GT(held, page + desk::systemFont().height);
    program.driver.press(
        {desk::InputKind::ButtonUp, desk::Key::None, 0, 0, desk::MouseButton::Left, down});
    program.driver.advance(300);
    // Time goes on after the release, so a repeat timer left running would show up here.
    EXPECT_EQ(view()->scroll, held);
}

// A help file of exactly the largest size the reader takes: `body` repeated after `head`,
// then `tail`, with a comment at the top to make up the size.
std::string largestFile(const std::string& head, const std::string& body, const std::string& tail)
{
    const std::size_t size = desk::help::kLargestHelpFile;
    std::string text = head;
    text.reserve(size);
    // The 3 stands for the comment's "#", its line end and the final line end. Leaving room for
    // them keeps the count of dots below from going under zero, provided that head and tail alone
    // fit the size.
    while (text.size() + body.size() + tail.size() + 3 <= size)
        text += body;
    const std::string pad = "#" + std::string(size - text.size() - tail.size() - 3, '.') + "\n";
    // The padding goes in front, where a comment belongs to no topic; between the repeats it would
    // cut the single long word in two.
    return pad + text + tail + "\n";
}

TEST_F(HelpViewer, AnyFileTheReaderTakesOpensScrollsToItsEndAndCloses)
{
    struct Case {
        const char* shape;
        std::string text;
        UINT command;
        const char* lastLine; // drawn when the page has scrolled to its end
    };
    // Three ways to be large: one word that has to be broken into lines, a great many short kept
    // lines, and a great many topics, which make the contents long instead of a page.
    const Case cases[] = {
        {"one word", largestFile("@topic 1 Word\n", "x", ""), HELP_CONTEXT, nullptr},
        {"two million kept lines", largestFile("@topic 1 Table\n", "  x\n", "  The end."),
         HELP_CONTEXT, "  The end."},
        {"a topic after a topic", largestFile("", "@topic 1 t\n", "@topic 2 Last\nThe end."),
         HELP_FINDER, nullptr},
    };
    const std::string big = testing::TempDir() + "viewer_test_big_" + std::to_string(getpid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        // Guards the helper: a file even one byte short would no longer test the limit.
        ASSERT_EQ(c.text.size(), desk::help::kLargestHelpFile);
        std::ofstream(big) << c.text;
        ASSERT_TRUE(help(big.c_str(), c.command, 1));
        auto v = view();
        ASSERT_TRUE(v);
        EXPECT_EQ(thumbEnd(v->page), Bar::AtTop);
        key(desk::Key::End);
        v = view();
        // The contents page is judged by its thumb alone; the scroll figures are compared for
        // topic pages.
        if (c.command == HELP_CONTEXT) {
            EXPECT_GT(v->scrollLimit, 0);
            EXPECT_EQ(v->scroll, v->scrollLimit);
        }
        EXPECT_EQ(thumbEnd(v->page), Bar::AtBottom);
        if (c.lastLine)
            EXPECT_TRUE(drawn(v->page, c.lastLine));
        key(desk::Key::Home);
        EXPECT_EQ(thumbEnd(view()->page), Bar::AtTop);
        if (c.command == HELP_FINDER) {
            // The last entry of the contents leads to the last topic.
            key(desk::Key::End);
            key(desk::Key::Enter);
            EXPECT_EQ(view()->topic, 2);
            EXPECT_TRUE(drawn(view()->page, "The end."));
        }
        // Alt+F4 closes the viewer, so the next case opens a new one instead of reusing this one's
        // page and history.
        key(desk::functionKey(4), desk::kAlt);
        EXPECT_FALSE(view());
    }
    std::filesystem::remove(big);
}

TEST_F(HelpViewer, TheWheelScrollsThePageThreeLinesANotch)
{
    ASSERT_TRUE(help(HELP_CONTEXT, 30));
    const auto v = view();
    const Point over = centre(v->page);
    const int line = desk::systemFont().height;
    // Sends the notches, waits for idle and returns the new scroll position, so each check below
    // continues from the one before.
    auto wheel = [&](int notches) {
        program.driver.wheel(over, notches);
        program.driver.waitIdle();
        return view()->scroll;
    };
    // Counted in lines: 3, then 3 + 6 = 9, then back to 6. Five notches up ask for fifteen and
    // stop at 0; thirty down ask for ninety and stop at the limit.
    EXPECT_EQ(wheel(-1), 3 * line) << "towards the user: down the page";
    EXPECT_EQ(wheel(-2), 9 * line);
    EXPECT_EQ(wheel(1), 6 * line);
    EXPECT_EQ(wheel(5), 0) << "no further than the top";
    EXPECT_EQ(wheel(-30), v->scrollLimit) << "nor the end";
    EXPECT_TRUE(drawn(v->page, "The last line."));
}

TEST_F(HelpViewer, ClosingTheViewerLeavesTheProgramAndClosingTheProgramTakesTheViewer)
{
    ASSERT_TRUE(help(HELP_CONTEXT, 10));
    key(desk::functionKey(4), desk::kAlt);
    EXPECT_FALSE(view());
    EXPECT_FALSE(program.driver.finished());

    // Opened again because the first half of the test has closed it; this time the program's
    // window goes while the viewer is up.
    ASSERT_TRUE(help(HELP_CONTEXT, 10));
    const desk::WindowId frame = view()->frame;
    program.ui([&] { DestroyWindow(mainWindow); });
    // An ASSERT, since the check on the frame has meaning only once the program has ended.
    ASSERT_TRUE(program.driver.finished());
    EXPECT_FALSE(program.driver.desk().windows.exists(frame));
}

TEST(HelpViewerKeys, AreNotTheProgramsAccelerators)
{
    const std::string name = testing::TempDir() + "keys_test_" + std::to_string(getpid()) + ".hlp";
    std::ofstream(name) << "@topic 1 Keys\nText.\n";
    frames::Program program;
    // settle waits for idle and takes what the log gained since the last look, so each call
    // reports the commands of the keys just sent and drops other messages.
    auto commands = [&] {
        std::vector<std::string> out;
        for (const std::string& e : program.settle())
            if (e.starts_with("command"))
                out.push_back(e);
        return out;
    };
    program.driver.key(desk::letterKey('a'));
    // Shows first that the letter is an accelerator while the program's window is active; without
    // this, the empty list at the end could mean a key that never did anything.
    EXPECT_EQ(commands(), std::vector<std::string>{"command 40015 1"});

    BOOL opened = FALSE;
    program.ui([&] { opened = WinHelp(program.window, name.c_str(), HELP_CONTEXT, 1); });
    // Removed before the ASSERT, which would leave the function and the file behind. The viewer
    // has read it by now.
    std::filesystem::remove(name);
    ASSERT_TRUE(opened);
    program.driver.key(desk::letterKey('a'));
    program.driver.key(desk::Key::Right);
    // The same letter now goes to the active viewer, and the program must log no command for it or
    // for the arrow key.
    EXPECT_EQ(commands(), std::vector<std::string>{});
}

} // namespace
