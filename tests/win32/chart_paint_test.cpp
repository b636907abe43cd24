// The chart's layout and picture.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "desk/desk.h"
#include "desk/winapi/commctrl.h"
#include "desk/winapi/module.h"
#include "tests/win32/chart_driver.h"
#include "win32/chart_picture.h"
#include "win32/resource_ids.h"

namespace {

using charttest::Chart;
using desk::rgb;

// Expected colours: yellow marks the current date and the legend's initials, red the Sundays,
// green the other days, grey the dotted grid, and the last one the line through the middle of a
// band.
constexpr desk::Pixel kBlack = rgb(0, 0, 0);
constexpr desk::Pixel kRed = rgb(255, 0, 0);
constexpr desk::Pixel kGreen = rgb(0, 255, 0);
constexpr desk::Pixel kYellow = rgb(255, 255, 0);
constexpr desk::Pixel kGrey = rgb(200, 200, 200);
constexpr desk::Pixel kZeroLine = rgb(0, 144, 178);

// The figures depend on one another: 36 visible days of 22 pixels end at 792, where the legend
// starts, and half of the 36 days come before the current date, 18 * 22 = 396 pixels in. Bands of
// 160 pixels start under the 28 pixel toolbar, so the second starts at 188 and the third at 348.
TEST(ChartLayout, ExampleFiguresComeOutAsDesigned)
{
    win32::ChartGeometry g = win32::chartGeometry(7, 16, 880, 580, 28);
    EXPECT_EQ(g.dayWidth, 22);
    EXPECT_EQ(g.leftColumnWidth, 33);
    EXPECT_EQ(g.legendLeft, 792);
    EXPECT_EQ(g.visibleDays, 36);
    EXPECT_EQ(g.calendarTop, 509);
    EXPECT_EQ(g.bandHeight, 160);
    EXPECT_EQ(g.bandTop(1), 188);
    EXPECT_EQ(g.bandTop(2), 348);
    EXPECT_EQ(g.daysBeforeCurrent(), 18);
    EXPECT_EQ(g.daysBeforeCurrent() * g.dayWidth, 396);
}

TEST(ChartLayout, LiveWindowFollowsItsOwnFigures)
{
    Chart chart;
    win32::ChartState s = chart.state();
    EXPECT_EQ(s.charWidth, 7);
    EXPECT_EQ(s.charHeight, 16);
    RECT client{}, status{}, toolbar{};
    // GetWindowRect answers in screen coordinates, so just differences are taken from the bars'
    // rectangles. The client rectangle starts at 0, 0, and its right and bottom are the sizes
    // themselves.
    chart.ui([&] {
        GetClientRect(s.mainWindow, &client);
        GetWindowRect(s.statusBar, &status);
        GetWindowRect(s.toolbar, &toolbar);
    });
    EXPECT_EQ(s.clientWidth, client.right);
    EXPECT_EQ(s.clientHeight, client.bottom);
    EXPECT_EQ(s.statusTop, s.clientHeight - (status.bottom - status.top));
    EXPECT_EQ(toolbar.bottom - toolbar.top, 28);

    int edges[2] = {};
    chart.ui([&] { SendMessage(s.statusBar, SB_GETPARTS, 2, reinterpret_cast<LPARAM>(edges)); });
    // The parts' edges are measured from the left of the status bar. The first part ends 4 * 7 +
    // 60 = 88 pixels before the right side, which in the example above is 880 - 88 = 792, the left
    // of the legend. An edge of -1 means that the part runs to the bar's end.
    EXPECT_EQ(edges[0], s.clientWidth - 4 * 7 - 60);
    EXPECT_EQ(edges[1], -1);
}

// Runs in a folder of its own, where the program finds no movie to open.
struct NoMovieFolder {
    // The current folder belongs to the whole process, so the old one is remembered before the
    // change and given back by the destructor.
    NoMovieFolder() : before(std::filesystem::current_path())
    {
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    // Leaves the folder before deleting it, so that the process never stands in a folder that no
    // longer exists.
    ~NoMovieFolder()
    {
        std::filesystem::current_path(before);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path before;
    // The process id in the name keeps tests that run at the same time in separate processes out
    // of each other's folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("wavelore-no-movie-" + std::to_string(getpid()));
};

// The window opens narrow for the intro and widens about the same middle: 337 + 350 / 2 and 68 +
// 888 / 2 are both 512.
TEST(ChartWindow, IntroPlaysNarrowUntilSIsTyped)
{
    // The last argument keeps the driver from typing the 's' that would end the intro before the
    // test can look at it.
    Chart chart(1996, 2, 1, nullptr, false);
    win32::ChartState s = chart.state();
    if (s.movieWindow == nullptr)
        GTEST_SKIP() << "no wavelore.avi beside the tests";
    RECT r{};
    chart.ui([&] { GetWindowRect(s.mainWindow, &r); });
    EXPECT_EQ(r.left, 337);
    EXPECT_EQ(r.right - r.left, 350);
    // Another letter must leave the intro running. The capital S typed next shows that the case of
    // the key does not matter.
    chart.driver.type("x");
    chart.driver.waitIdle();
    EXPECT_EQ(chart.state().introPlaying, 1);
    chart.driver.type("S");
    chart.driver.waitIdle();
    EXPECT_EQ(chart.state().introPlaying, 0);
    chart.ui([&] { GetWindowRect(s.mainWindow, &r); });
    EXPECT_EQ(r.left, 68);
    EXPECT_EQ(r.right - r.left, 888);
}

TEST(ChartWindow, ResizeKeepsStatusPartsAndMovieCornerOnTheLegend)
{
    Chart chart;
    HWND main = chart.mainWindow();
    // SWP_NOZORDER makes the call ignore the null given as the window to stand behind, so just
    // place and size change.
    chart.ui([main] { SetWindowPos(main, nullptr, 20, 20, 700, 500, SWP_NOZORDER); });
    chart.driver.waitIdle();
    win32::ChartState s = chart.state();
    win32::ChartGeometry g = chart.geometry();
    RECT client{};
    int edges[2] = {};
    chart.ui([&] {
        GetClientRect(main, &client);
        SendMessage(s.statusBar, SB_GETPARTS, 2, reinterpret_cast<LPARAM>(edges));
    });
    EXPECT_EQ(s.clientWidth, client.right);
    EXPECT_EQ(edges[0], client.right - 4 * 7 - 60);
    // The status bar's checks come before this point, so they still count where there is no movie
    // and the rest is skipped.
    if (s.movieWindow == nullptr)
        GTEST_SKIP() << "no wavelore.avi beside the tests";
    RECT movie{};
    POINT origin{0, 0};
    // The movie's rectangle is in screen coordinates while the geometry is in client coordinates;
    // the client area's origin on the screen converts between them.
    chart.ui([&] {
        GetWindowRect(s.movieWindow, &movie);
        ClientToScreen(main, &origin);
    });
    EXPECT_EQ(movie.left - origin.x, g.legendLeft + 3);
    EXPECT_EQ(movie.right - movie.left, 4 * 7 + 56);
    EXPECT_EQ(movie.bottom - origin.y, s.statusTop - 2);
}

TEST(ChartWindow, WithoutAMovieOpensAtItsWorkingPlace)
{
    // Must be declared before the chart: the program looks for its movie as it starts, and
    // destruction in reverse order ends the program before its folder is removed.
    NoMovieFolder noMovie;
    Chart chart;
    win32::ChartState s = chart.state();
    RECT r{};
    chart.ui([&] { GetWindowRect(s.mainWindow, &r); });
    EXPECT_EQ(r.left, 68);
    EXPECT_EQ(r.top, 59);
    EXPECT_EQ(r.right - r.left, 888);
    EXPECT_EQ(r.bottom - r.top, 650);
    EXPECT_EQ(s.movieWindow, nullptr);
    HMENU menu = nullptr;
    HWND active = nullptr;
    chart.ui([&] {
        menu = GetMenu(s.mainWindow);
        active = GetActiveWindow();
    });
    EXPECT_NE(menu, nullptr);
    // A message box about the missing movie would be the active window in place of the chart.
    EXPECT_EQ(active, s.mainWindow) << "no message box stands in front";
    EXPECT_TRUE(chart.driver.desk().windows.isShown(
        desk::WindowId(reinterpret_cast<std::uintptr_t>(s.mainWindow))));

    char text[64] = {};
    // Part 1 is the right-hand one of the two, which shows the date with the month first.
    chart.ui([&] { SendMessage(s.statusBar, SB_GETTEXT, 1, reinterpret_cast<LPARAM>(text)); });
    EXPECT_STREQ(text, " 02/01/1996");
}

// Day i stands at x = i * dayWidth. With 18 days before the current one, 1 February is i = 18 and
// the strip begins on 14 January.
TEST(ChartPicture, CalendarStripMarksTheCurrentDateAndSundays)
{
    Chart chart; // Thursday 1 February 1996: the first day is Sunday 14 January
    win32::ChartGeometry g = chart.geometry();
    int top = g.calendarTop;
    int current = g.daysBeforeCurrent() * g.dayWidth;

    // The current date's tick is two pixels wide and yellow, its number too.
    EXPECT_EQ(chart.pixel(current, top + 5), kYellow);
    // The wide tick covers its own column and the one to the left of it.
    EXPECT_EQ(chart.pixel(current - 1, top + 5), kYellow);
    // Labels are centred on the tick with 7 pixel characters: one digit starts 7 / 2 = 3 pixels to
    // the left, two digits 7, and the seven characters of "02/1996" another 21 beyond the first
    // offset.
    EXPECT_TRUE(chart.showsText(current - 7 / 2, top + 25, "1", kYellow));
    EXPECT_TRUE(chart.showsText(current - 7 / 2 - 21, top + 46, "02/1996", kYellow));

    // Sunday 21 January, i = 7: red and one pixel longer than Monday's green tick.
    int sunday = 7 * g.dayWidth, monday = 8 * g.dayWidth;
    EXPECT_EQ(chart.pixel(sunday, top + 20), kRed);
    EXPECT_EQ(chart.pixel(sunday, top + 21), kBlack);
    EXPECT_EQ(chart.pixel(monday, top + 19), kGreen);
    EXPECT_EQ(chart.pixel(monday, top + 20), kBlack);
    // The longer Sunday tick pushes its number down by a pixel as well, to top + 26 against the 25
    // of other days.
    EXPECT_TRUE(chart.showsText(sunday - 7, top + 26, "21", kRed));
    EXPECT_TRUE(chart.showsText(monday - 7, top + 25, "22", kGreen));
}

// Here the first of the month is not the current date, so its number and the month label under it
// are green, not yellow.
TEST(ChartPicture, MonthLabelStandsUnderTheFirstOfTheMonth)
{
    Chart chart(1996, 1, 10); // the first day is 23 December 1995; 1 January is i = 9
    win32::ChartGeometry g = chart.geometry();
    int x = 9 * g.dayWidth;
    EXPECT_TRUE(chart.showsText(x - 3 - 21, g.calendarTop + 46, "01/1996", kGreen));
    EXPECT_TRUE(chart.showsText(x - 3, g.calendarTop + 25, "1", kGreen));
}

TEST(ChartPicture, GridOffKeepsZeroLinesAndEdges)
{
    Chart chart;
    win32::ChartGeometry g = chart.geometry();
    int h = g.bandHeight;
    // A column between two days: only horizontal lines cross it.
    int x = 10 * g.dayWidth + 5;
    auto quarterLineShows = [&] {
        // Dotted: one of two neighbouring pixels is lit.
        return chart.pixel(x, g.bandTop(1) + h / 4) == kGrey ||
               chart.pixel(x + 1, g.bandTop(1) + h / 4) == kGrey;
    };
    EXPECT_TRUE(quarterLineShows());
    // The vertical lines are dotted as well, so two neighbouring rows are looked at and one lit
    // pixel is enough.
    EXPECT_EQ(chart.pixel(10 * g.dayWidth, g.calendarTop - 10) == kGrey ||
                  chart.pixel(10 * g.dayWidth, g.calendarTop - 11) == kGrey,
              true);

    chart.command(win32::kCmdGrid);
    EXPECT_FALSE(quarterLineShows());
    // Both rows must be black now: a single dark pixel could be a gap between the dots of a line
    // that is still there.
    EXPECT_EQ(chart.pixel(10 * g.dayWidth, g.calendarTop - 10), kBlack);
    EXPECT_EQ(chart.pixel(10 * g.dayWidth, g.calendarTop - 11), kBlack);
    // The middle of the band and its upper edge stay, since they frame the curves and are no part
    // of the grid the command switches.
    EXPECT_EQ(chart.pixel(x, g.bandTop(1) + h / 2), kZeroLine);
    EXPECT_EQ(chart.pixel(x, g.bandTop(1)), rgb(255, 255, 255));
    EXPECT_EQ(chart.buttonChecked(win32::kCmdGrid), 0);
}

// People appear with the last one added on top, one row each, 23 pixels apart. The trailing blank
// in "A " is compared too, so a leftover second initial there would be noticed.
TEST(ChartPicture, LegendShowsInitialsAndAPenSample)
{
    Chart chart;
    chart.addPerson("Alice", 1970, 5, 17);
    chart.addPerson("Bob Stone", 1980, 3, 2);
    win32::ChartGeometry g = chart.geometry();
    int x = g.legendLeft + 7 + 2;
    // Newest first; a one-word name shows one initial and a blank.
    EXPECT_TRUE(chart.showsText(x, g.toolbarHeight + 16, "BS", kYellow));
    EXPECT_TRUE(chart.showsText(x, g.toolbarHeight + 16 + 23, "A ", kYellow));
    // Bob holds the second slot pair (solid, magenta); the sample runs beside his initials.
    int sampleY = g.toolbarHeight + 16 + 7;
    EXPECT_EQ(chart.pixel(g.legendLeft + 7 + 50, sampleY), rgb(255, 0, 255));
}

TEST(ChartPicture, ARepaintOfAnyPartShowsThereWhatAFullPaintShows)
{
    // A paint leaves out the left column and the legend when its rectangle reaches neither:
    // each rectangle here is painted over in magenta, then repainted, and must come back as a
    // full paint shows it, at the edges of the left column and of the legend's frame above
    // all. The grid is off, so that no dotted line takes its phase from where a paint starts.
    Chart chart;
    chart.command(win32::kCmdGrid);
    chart.repaint();
    const auto main = desk::WindowId(reinterpret_cast<std::uintptr_t>(chart.mainWindow()));
    // Copies the client area as it stands on the UI thread, so a picture taken earlier stays
    // unchanged while later paints run.
    auto client = [&] {
        desk::Bitmap pixels;
        chart.ui([&] { pixels = desk::current().windows.clientPixels(main); });
        return pixels;
    };
    const desk::Bitmap full = client();
    const win32::ChartGeometry g = chart.geometry();
    const int top = g.toolbarHeight;
    const int bottom = g.statusTop;
    // Each row is left, top, right, bottom, with right and bottom outside the area. Several differ
    // by a few pixels about the same edge, so that a wrong comparison by one leaves magenta behind
    // or a piece undrawn.
    const RECT parts[] = {
        {g.legendLeft - 1 - g.dayWidth, top, g.legendLeft - 1, bottom - 2}, // an animation tick's
        {g.legendLeft - 1 - g.dayWidth, top, g.legendLeft, bottom},
        {g.legendLeft - 1, top + 40, g.legendLeft + 3, top + 90},
        {g.legendLeft + 20, top, g.clientWidth, bottom},
        {0, top, 2, bottom}, // the left column's frame: no zero line reaches it
        {0, top, g.leftColumnWidth + 4, bottom},
        {g.leftColumnWidth - 1, top, g.leftColumnWidth + g.dayWidth, bottom},
        {g.leftColumnWidth, top, g.leftColumnWidth + g.dayWidth, bottom},
    };
    for (const RECT& part : parts) {
        SCOPED_TRACE(std::to_string(part.left) + ".." + std::to_string(part.right));
        chart.ui([&] {
            HWND window = win32::chart().mainWindow;
            HDC dc = GetDC(window);
            HBRUSH magenta = CreateSolidBrush(RGB(255, 0, 255));
            // Drawn straight onto the window, outside its own painting, so the chart does not know
            // that its picture was spoilt. Whatever the next paint leaves out stays visible as
            // magenta.
            FillRect(dc, &part, magenta);
            ReleaseDC(window, dc);
            DeleteObject(magenta);
            // Just the spoilt part is invalidated, so the paint is confined to it; invalidating
            // the whole window would test nothing but a full paint.
            InvalidateRect(window, &part, TRUE);
        });
        chart.driver.waitIdle();
        const desk::Bitmap repainted = client();
        int differing = 0;
        // The whole client area is compared, not just the part, so that a change outside the
        // repainted rectangle counts as well.
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x)
                differing += repainted.at(x, y) != full.at(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0);
    }
}

TEST(ChartPicture, APersonsPenIsMadeOnceAndGoesWithTheLastPersonWearingIt)
{
    Chart chart;
    // Counts the GDI objects of the desk, on the UI thread. A pen made by each paint and not
    // deleted would show as a count that grows with repaints.
    auto objects = [&] {
        std::size_t n = 0;
        chart.ui([&] { n = desk::current().gdi.count(); });
        return n;
    };
    // Taken after the first paint, so the pens the chart needs without any people are already in
    // this number.
    const std::size_t none = objects();
    chart.addPerson("Alice", 1970, 5, 17);
    chart.addPerson("Bob Stone", 1980, 3, 2);
    const std::size_t two = objects();
    EXPECT_EQ(two, none + 2) << "one pen for each pair of slots worn";
    chart.repaint();
    chart.repaint();
    EXPECT_EQ(objects(), two) << "paints keep the pens they made";

    // A new curve size needs pens of that width, made anew; the old ones go.
    chart.command(win32::kCmdSize3);
    // The same count after the change means that the two thinner pens were deleted; keeping them
    // would give two more.
    EXPECT_EQ(objects(), two);
    const win32::ChartGeometry g = chart.geometry();
    const int sampleY = g.toolbarHeight + 16 + 7;
    EXPECT_EQ(chart.pixel(g.legendLeft + 7 + 50, sampleY + 1), rgb(255, 0, 255))
        << "the sample is three rows wide";

    chart.ui([] {
        win32::ChartState& s = win32::chart();
        // Changes just the list of people and their slots. The repaint that follows is what lets
        // the chart notice that a pen is no longer worn, so the count is read after it.
        core::removePerson(s.people, s.slotUsage, "Bob Stone");
    });
    chart.repaint();
    EXPECT_EQ(objects(), none + 1) << "Bob's pen went with him";
}

TEST(ChartPicture, ThePensOfItsPaintsLiveAsLongAsTheChart)
{
    // The chart's line pens and its people's curve pens are made by the first paint and kept
    // through the paints that follow; when the chart goes, every one of them goes with it.
    core::ChartPicture picture;
    picture.date = {1, 2, 1996, 0};
    ASSERT_TRUE(core::validateDate(picture.date));
    picture.people = {{"Alice", {17, 5, 1970, 0}}, {"Bob Stone", {2, 3, 1980, 0}}};
    picture.width = win32::kChartPictureWidth;
    picture.height = win32::kChartPictureHeight;
    std::size_t before = 0, painted = 0, repainted = 0, after = 0;
    // The Chart helper is not used, because paintChartPicture makes and destroys its window within
    // one call, and the counts are needed on both sides of that.
    desk::present::Headless driver;
    driver.start([&] {
        return desk::winapi::runProgram([&] {
            before = desk::current().gdi.count();
            // The callback receives the window once it has painted, which makes it the place to
            // count the pens while the chart still lives.
            win32::paintChartPicture(picture, [&](HWND window) {
                painted = desk::current().gdi.count();
                InvalidateRect(window, nullptr, TRUE);
                // Invalidating alone would leave the paint for later. UpdateWindow runs it before
                // returning, so the count after it includes whatever a second paint made.
                UpdateWindow(window);
                repainted = desk::current().gdi.count();
            });
            after = desk::current().gdi.count();
            return 0;
        });
    });
    // The counts are written on the UI thread through references to this function's variables, so
    // the program must have finished before they are read.
    ASSERT_TRUE(driver.waitIdle());
    ASSERT_TRUE(driver.finished());
    EXPECT_EQ(painted, before + 9 + 2) << "nine line pens and a curve pen for each person";
    EXPECT_EQ(repainted, painted);
    // Equality with the count from before the window existed shows that nothing is left behind,
    // neither line pens nor curve pens.
    EXPECT_EQ(after, before);
}

} // namespace
