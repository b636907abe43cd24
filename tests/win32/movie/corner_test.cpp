// After the intro: the movie repeating in its corner of the legend column.

#include <gtest/gtest.h>

#include "desk/winapi/commctrl.h"
#include "tests/live_heap.h"
#include "tests/win32/movie/program.h"

namespace {

using movietest::Program;
using movietest::WorkingFolder;

struct Corner {
    RECT rect; // in the main window's client coordinates
    int legendLeft;
};

// Where the corner belongs, from the status bar's first edge, which is the legend's left edge.
Corner expectedCorner(Program& program)
{
    win32::ChartState s = program.state();
    int edges[2] = {};
    program.ui([&] { SendMessage(s.statusBar, SB_GETPARTS, 2, reinterpret_cast<LPARAM>(edges)); });
    int width = 4 * s.charWidth + 56;
    int height = int(((s.charWidth + 15) * 4.0 - 4.0) / 160 * 120) + 10;
    RECT r{edges[0] + 3, s.statusTop - 2 - height, edges[0] + 3 + width, s.statusTop - 2};
    return {r, edges[0]};
}

void expectRect(const RECT& actual, const RECT& expected)
{
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.right, expected.right);
    EXPECT_EQ(actual.bottom, expected.bottom);
}

TEST(MovieCorner, AfterTheIntroTheMovieRepeatsThereEveryTimeItStops)
{
    WorkingFolder folder({"wavelore.avi"});
    Program program;
    program.type("s"); // at 0 ms: the corner plays from the first frame
    HWND movie = program.state().movieWindow;
    expectRect(program.childRect(movie), expectedCorner(program).rect);
    RECT client = program.childRect(movie);
    int width = client.right - client.left, height = client.bottom - client.top;

    // Fifteen frames a second, three seconds a round.
    struct Case {
        int at;
        int frame;
    } cases[] = {{500, 7}, {3500, 7}, {8000, 30}, {10000, 15}, {20990, 44}};
    int now = 0;
    for (const Case& c : cases) {
        program.advance(c.at - now);
        now = c.at;
        EXPECT_EQ(program.shown(movie).pixels(),
                  movietest::movieFrame(c.frame, width, height).pixels())
            << "at " << c.at << " ms";
    }
}

TEST(MovieCorner, SitsThreePixelsInsideTheLegendColumnAndTwoAboveTheStatusBarAfterAResize)
{
    WorkingFolder folder({"wavelore.avi"});
    Program program;
    program.type("s");
    win32::ChartState s = program.state();
    struct Size {
        int width, height;
    } sizes[] = {{700, 500}, {1000, 740}, {888, 650}, {420, 300}};
    for (Size size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        program.ui([&] { MoveWindow(s.mainWindow, 10, 10, size.width, size.height, TRUE); });
        program.driver.waitIdle();
        Corner corner = expectedCorner(program);
        EXPECT_EQ(corner.legendLeft, program.state().clientWidth - 4 * s.charWidth - 60);
        expectRect(program.childRect(s.movieWindow), corner.rect);
    }
}

std::string statusTextAt(Program& program, int x, int y)
{
    win32::ChartState s = program.state();
    POINT at{x, y};
    program.ui([&] { ClientToScreen(s.mainWindow, &at); });
    program.driver.move({at.x, at.y});
    program.driver.waitIdle();
    char text[128] = {};
    program.ui([&] { SendMessage(s.statusBar, SB_GETTEXT, 0, reinterpret_cast<LPARAM>(text)); });
    return text;
}

TEST(MovieCorner, JustAboveTheMovieThePointerFindsTheMovieCornerAndWithoutAMovieThePeople)
{
    const std::string people = "Initials and related curve types. Click here to add/remove people.";
    for (bool withMovie : {true, false}) {
        SCOPED_TRACE(withMovie ? "with the movie" : "without");
        WorkingFolder folder({});
        if (withMovie)
            std::filesystem::copy_file(movietest::sampleFile("wavelore.avi"), "wavelore.avi");
        Program program;
        program.type("s");
        Corner corner = expectedCorner(program);
        int top = corner.rect.top; // the movie's display rectangle is as high as the window
        int x = corner.legendLeft + 10;
        EXPECT_EQ(statusTextAt(program, x, top - 3), withMovie ? "Movie corner" : people);
        EXPECT_EQ(statusTextAt(program, x, top - 4), people) << "the edge itself is not the corner";
    }
}

TEST(MovieCorner, EveryReplayGivesBackWhatThePreviousOneTook)
{
    WorkingFolder folder({"wavelore.avi"});
    Program program;
    program.type("s");
    // The first rounds make what every later round uses again.
    constexpr int kRound = 3000;
    program.advance(10 * kRound);
    const std::size_t before = testsupport::liveHeapBytes();
    constexpr int kReplays = 40;
    for (int i = 0; i < kReplays; ++i)
        program.advance(kRound);
    const std::size_t after = testsupport::liveHeapBytes();
    // A replay shows 45 frames: a few bytes kept for each would add up to kilobytes a round.
    // The slack is for the allocator's caches of freed blocks, which glibc counts as in use.
    EXPECT_LT(after, before + 8 * 1024)
        << "grew " << (long(after) - long(before)) / kReplays << " bytes a replay";
}

} // namespace
