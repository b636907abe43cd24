// The start-up movie: the narrow window it plays in, and how the intro ends.

#include <filesystem>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "desk/desk.h"
#include "desk/winapi/vfw.h"
#include "tests/media_files.h"
#include "tests/win32/movie/program.h"
#include "win32/program.h"
#include "win32/resource_ids.h"

namespace {

using movietest::Program;
using movietest::WorkingFolder;

// The right and bottom edges lie just outside a rectangle, so the plain difference is its size:
// from 59 to 709 is 650.
int heightOf(const RECT& r)
{
    return r.bottom - r.top;
}
int widthOf(const RECT& r)
{
    return r.right - r.left;
}

// Checks that the main window has its normal place and its menu, the state after the intro or
// without one. The numbers centre an 888 x 650 window on a 1024 x 768 screen: (1024 - 888) / 2 =
// 68 and (768 - 650) / 2 = 59.
void expectWorkingPlace(Program& program)
{
    win32::ChartState s = program.state();
    RECT r = program.windowRect(s.mainWindow);
    EXPECT_EQ(r.left, 68);
    EXPECT_EQ(r.top, 59);
    EXPECT_EQ(widthOf(r), 888);
    EXPECT_EQ(heightOf(r), 650);
    HMENU menu = nullptr;
    program.ui([&] { menu = GetMenu(s.mainWindow); });
    EXPECT_NE(menu, nullptr) << "menu 107 is attached";
}

// Asks for both the flag and the width of 350, so a window that was enlarged while the flag stayed
// set, or the reverse, does not count as being in the intro.
bool inIntro(Program& program)
{
    win32::ChartState s = program.state();
    return s.introPlaying != 0 && widthOf(program.windowRect(s.mainWindow)) == 350;
}

TEST(Intro, TheMovieOpensTheWindow350WideAtX337AndFillsTheChartArea)
{
    // The folder is made before the program so that the movie is there at start, and, being
    // declared first, it is also destroyed last.
    WorkingFolder folder({"wavelore.avi"});
    Program program;
    win32::ChartState s = program.state();
    // Fatal, since the movie window's rectangle and picture are read further down.
    ASSERT_NE(s.movieWindow, nullptr);
    EXPECT_EQ(s.introPlaying, 1);

    int toolbar = heightOf(program.windowRect(s.toolbar));
    int status = heightOf(program.windowRect(s.statusBar));
    // The picture keeps its shape at a width of 350: 350 / 160 * 120 is 262.5, cut to 262. The two
    // bars and 30 more pixels are added to that.
    int cy = int(350.0 / 160 * 120) + toolbar + status + 30; // the sample is 160 x 120
    RECT r = program.windowRect(s.mainWindow);
    // Centred like the working place: (1024 - 350) / 2 = 337.
    EXPECT_EQ(r.left, 337);
    EXPECT_EQ(widthOf(r), 350);
    EXPECT_EQ(heightOf(r), cy);
    EXPECT_EQ(r.top, (768 - cy) / 2);
    HMENU menu = nullptr;
    program.ui([&] { menu = GetMenu(s.mainWindow); });
    EXPECT_EQ(menu, nullptr) << "no menu during the intro";

    RECT movie = program.childRect(s.movieWindow);
    EXPECT_EQ(movie.left, 0);
    EXPECT_EQ(movie.top, toolbar);
    EXPECT_EQ(movie.right, s.clientWidth);
    EXPECT_EQ(movie.bottom, s.statusTop);
    // The clock has not been advanced yet, so the picture must still be frame 0.
    EXPECT_EQ(program.shown(s.movieWindow).pixels(),
              movietest::movieFrame(0, s.clientWidth, s.statusTop - toolbar).pixels())
        << "the first frame, stretched over the chart area";
}

TEST(Intro, TypingSEndsItAtOnceAndOtherKeysDoNot)
{
    for (const char* stop : {"s", "S"}) {
        SCOPED_TRACE(stop);
        WorkingFolder folder({"wavelore.avi"});
        Program program;
        program.type("x1 qz");
        EXPECT_TRUE(inIntro(program));
        program.type(stop);
        EXPECT_EQ(program.state().introPlaying, 0);
        expectWorkingPlace(program);
        // A second s comes when there is no intro left to end, and must not move the window or
        // take its menu away.
        program.type("s");
        expectWorkingPlace(program);
    }
}

TEST(Intro, EndsWhenTheMovieDoes)
{
    WorkingFolder folder({"wavelore.avi"});
    Program program;
    // The sample lasts 45 frames at 15 a second, 3000 ms. One millisecond before that the intro
    // must still be on, and the next one ends it.
    program.advance(2999);
    EXPECT_TRUE(inIntro(program));
    program.advance(1);
    EXPECT_EQ(program.state().introPlaying, 0);
    expectWorkingPlace(program);
}

// When the intro ends the main window is moved and gets its menu, which must not take activation
// or focus from a dialog the user has opened meanwhile. A modal and a modeless dialog are both
// tried.
TEST(Intro, ADialogOpenedDuringItKeepsTheKeyboardWhenItEnds)
{
    struct Case {
        const char* what;
        int command;
    } cases[] = {{"person dialog (modal)", win32::kCmdPerson},
                 {"search dialog (modeless)", win32::kCmdSearch}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkingFolder folder({"wavelore.avi"});
        Program program;
        program.command(c.command);
        desk::Desk& desk = program.driver.desk();
        desk::WindowId dialog = 0, focus = 0;
        // Noted before the movie ends, to be compared with the values afterwards. The desk is read
        // inside program.ui, as it belongs to the running program.
        program.ui([&] { dialog = desk.input.active, focus = desk.input.focus; });
        auto main = desk::WindowId(reinterpret_cast<std::uintptr_t>(program.state().mainWindow));
        // Shows that the command did open a dialog; otherwise the comparisons below would hold for
        // the main window and prove nothing.
        ASSERT_NE(dialog, main);
        ASSERT_TRUE(inIntro(program));

        program.advance(3000);
        ASSERT_EQ(program.state().introPlaying, 0);
        program.ui([&] {
            EXPECT_EQ(desk.input.active, dialog);
            EXPECT_EQ(desk.input.focus, focus);
        });
        // A letter the chart would take as a command goes to the dialog instead.
        program.type("a");
        // The letter a is the key for Curve Moving, so animating would change if the chart had
        // received it.
        EXPECT_EQ(program.state().animating, 0);
        // The focus may be on a control within the dialog, so its top-level window is compared and
        // not the focus itself.
        program.ui([&] { EXPECT_EQ(desk.windows.topLevelOf(desk.input.focus), dialog); });
    }
}

TEST(Intro, AWindowMinimisedWhenItEndsIsRestoredFirst)
{
    WorkingFolder folder({"wavelore.avi"});
    Program program;
    HWND main = program.state().mainWindow;
    program.ui([main] { ShowWindow(main, SW_MINIMIZE); });
    program.advance(3000);
    WINDOWPLACEMENT placement{};
    // GetWindowPlacement needs the structure's size filled in before the call.
    placement.length = sizeof placement;
    program.ui([&] { GetWindowPlacement(main, &placement); });
    EXPECT_EQ(placement.showCmd, UINT(SW_SHOWNORMAL));
    expectWorkingPlace(program);
}

TEST(Intro, Wavelore32PutsThePointerOverTheSearchLauncherAndThePlainEditionLeavesIt)
{
    struct Case {
        movietest::Entry entry;
        bool moves;
    } cases[] = {{win32::wavelore32Main, true}, {win32::wavelore32PlainMain, false}};
    for (const Case& c : cases) {
        WorkingFolder folder({"wavelore.avi"});
        Program program(c.entry);
        desk::Point before = program.driver.desk().input.pointer.at;
        program.type("s");
        win32::ChartState s = program.state();
        // The point is worked out from the font. With characters 8 wide and 16 high, x is 23 *
        // 0.95 + 68 = 89.85, cut to 89, and y is 675 + (-41) / 2 = 655, as the division cuts
        // towards zero. The 68 is the window's left edge at its working place.
        desk::Point expected = c.moves ? desk::Point{int((s.charWidth + 15) * 0.95 + 68.0),
                                                     675 + (-25 - s.charHeight) / 2}
                                       : before;
        EXPECT_EQ(program.driver.desk().input.pointer.at, expected) << (c.moves ? "moved" : "left");
    }
}

// Whatever is wrong with the file, the program must start as if there were none: no movie window,
// no message, the normal place at once.
TEST(Intro, WithoutAPlayableMovieTheWindowOpensAtItsWorkingPlaceWithoutAWord)
{
    const std::string random = media_test::noise(20000);
    struct Case {
        const char* what;
        // At most one of bytes and shape is set in a case; with neither, the folder stays empty.
        std::optional<std::string> bytes;           // of "wavelore.avi"; none: no file
        std::optional<media_test::MovieSpec> shape; // or a movie made in this shape
    } cases[] = {
        {"missing", std::nullopt, std::nullopt},
        {"empty", "", std::nullopt},
        {"not a movie", std::string(8192, 'x'), std::nullopt},
        {"random", random, std::nullopt},
        {"cut short", std::string("RIFF\x10\x00\x00\x00AVI LIST", 16), std::nullopt},
        // Frames no film has: they would make the corner thousands of pixels high or wide.
        {"4 x 4000", std::nullopt, media_test::MovieSpec{.width = 4, .height = 4000}},
        {"1024 x 4", std::nullopt, media_test::MovieSpec{.width = 1024, .height = 4}},
        {"larger than the screen", std::nullopt,
         media_test::MovieSpec{.width = 1280, .height = 720, .frames = 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkingFolder folder({});
        if (c.bytes)
            folder.write("wavelore.avi", *c.bytes);
        if (c.shape) {
            ASSERT_TRUE(media_test::makeMovie("wavelore.avi", *c.shape));
        }
        Program program;
        win32::ChartState s = program.state();
        EXPECT_EQ(s.movieWindow, nullptr);
        expectWorkingPlace(program);
        // A message box would be a second top-level window beside the main one.
        EXPECT_EQ(program.driver.desk().windows.topLevels().size(), 1u) << "no message box";
        auto main = desk::WindowId(reinterpret_cast<std::uintptr_t>(s.mainWindow));
        EXPECT_EQ(program.driver.desk().windows.find(main)->children.size(), 2u)
            << "the toolbar and the status bar only";
        // With no intro to end, the key must leave the window where it is.
        program.type("s");
        expectWorkingPlace(program);
    }
}

TEST(Intro, ATruncatedMovieOrAnOddlyShapedOnePlaysAndEnds)
{
    const auto sampleSize = std::filesystem::file_size(movietest::sampleFile("wavelore.avi"));
    // Only the first half of the sample is read into this buffer, so the file starts like a proper
    // movie and then breaks off.
    std::string half(sampleSize / 2, '\0');
    std::ifstream(movietest::sampleFile("wavelore.avi"), std::ios::binary)
        .read(half.data(), std::streamsize(half.size()));
    for (bool truncated : {true, false}) {
        SCOPED_TRACE(truncated ? "half of the sample" : "as tall as four times its width");
        WorkingFolder folder({});
        if (truncated) {
            folder.write("wavelore.avi", half);
        } else {
            // Four times as high as wide is still played, unlike the 4 x 4000 movie of the test
            // before.
            ASSERT_TRUE(media_test::makeMovie("wavelore.avi", {.width = 40, .height = 160}));
        }
        Program program;
        EXPECT_TRUE(inIntro(program));
        program.advance(3000);
        EXPECT_EQ(program.state().introPlaying, 0);
        expectWorkingPlace(program);
        EXPECT_NE(program.state().movieWindow, nullptr) << "it repeats in its corner";
    }
}

// A movie of 2 GB beside the program (the sample padded with zeros, or with an index that sends
// every frame into them) plays its intro, which the key s ends at once; played through again
// and again in the corner, no more of the file is read than its frames.
TEST(Intro, AMovieOfTwoGigabytesAnswersTheKeyAtOnceAndIsReadOnlyForItsFrames)
{
    // A negative count means the system gives no figure, and without one the last check has
    // nothing to measure.
    if (media_test::bytesRead() < 0)
        GTEST_SKIP() << "the system does not say what a process has read";
    for (bool lying : {false, true}) {
        SCOPED_TRACE(lying ? "an index that lies" : "padded with zeros");
        WorkingFolder folder({});
        media_test::hugeMovie(movietest::sampleFile("wavelore.avi"), "wavelore.avi", lying);
        // Taken after the big file has been made, so that reading the sample for it is not
        // counted.
        const std::int64_t before = media_test::bytesRead();
        Program program;
        EXPECT_TRUE(inIntro(program));
        program.type("s");
        program.advance(100);
        expectWorkingPlace(program);
        // Three full rounds in the corner, so reading that grew with each replay would show in the
        // count.
        program.advance(3 * 3000);
        EXPECT_NE(program.state().movieWindow, nullptr) << "it repeats in its corner";
        // The limit is 64 * 1048576 = 67108864 bytes, a small part of the 2 GB, and covers
        // whatever the process read since the program started, not the movie alone.
        EXPECT_LT(media_test::bytesRead() - before, 64 << 20);
    }
}

} // namespace
