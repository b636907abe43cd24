// wavelore-query chart: the picture is the chart of wavelore32's window in the same state, pixel
// for pixel, and bad requests are refused as the other commands refuse them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "desk/desk.h"
#include "tests/tools/query/chart_check.h"
#include "tests/win32/chart_driver.h"
#include "win32/resource_ids.h"

namespace {

namespace fs = std::filesystem;
using charttest::Chart;

using querytest::ChartCase;
using querytest::Outcome;
using querytest::Person;
using querytest::runCommand;
using querytest::scratchFile;

// The program in that state: started on the date, the people added, the grid as asked, the
// window sized so that its chart has that size, and the movie corner put away, for the movie
// is no part of a chart. Returns the chart, from the toolbar down to the status bar.
desk::Bitmap programChart(const ChartCase& c)
{
    Chart chart(c.year, c.month, c.day);
    for (const Person& p : c.people)
        chart.addPerson(p.name, p.year, p.month, p.day);
    if (!c.grid)
        chart.command(win32::kCmdGrid);
    chart.ui([&] {
        const win32::ChartState& s = win32::chart();
        if (c.width != 0) {
            RECT window{}, client{};
            GetWindowRect(s.mainWindow, &window);
            GetClientRect(s.mainWindow, &client);
            const win32::ChartGeometry g = win32::chartGeometry(s);
            const int chartHeight = s.statusTop - g.toolbarHeight;
            SetWindowPos(s.mainWindow, nullptr, 0, 0,
                         window.right - window.left + c.width - client.right,
                         window.bottom - window.top + c.height - chartHeight, SWP_NOZORDER);
        }
        if (s.movieWindow != nullptr)
            ShowWindow(s.movieWindow, SW_HIDE);
    });
    chart.repaint();
    const win32::ChartGeometry g = chart.geometry();
    const desk::Bitmap client = chart.driver.desk().windows.clientPixels(
        desk::WindowId(reinterpret_cast<std::uintptr_t>(chart.mainWindow())));
    desk::Bitmap shot(g.clientWidth, g.statusTop - g.toolbarHeight);
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            shot.set(x, y, client.at(x, g.toolbarHeight + y));
    return shot;
}

const ChartCase kCases[] = {
    {"three people in the working window",
     1996,
     2,
     1,
     {{"Alice Lee", 1970, 3, 5}, {"Bob Smith", 1982, 11, 30}, {"Carol", 1990, 7, 14}},
     true,
     0,
     0},
    {"a smaller window without the grid", 2024, 12, 31, {{"Dora", 1999, 2, 28}}, false, 640, 400},
    {"five people, the fifth dashed, in a tall window",
     2000,
     2,
     29,
     {{"Ann", 1960, 1, 1},
      {"Ben", 1961, 2, 2},
      {"Cy", 1962, 3, 3},
      {"Di", 1963, 4, 4},
      {"Ed Wood", 1964, 5, 5}},
     true,
     900,
     600},
};

TEST(ChartCommand, IsTheProgramsChartInTheSameStatePixelForPixel)
{
    for (const ChartCase& c : kCases) {
        SCOPED_TRACE(c.what);
        querytest::expectChartCommandDraws(c, "win32", programChart(c));
    }
}

TEST(ChartCommand, BadRequestsAreRefusedWithStatus2AndNoFile)
{
    const std::string path = scratchFile("refused.png");
    const std::string folder = scratchFile("folder");
    fs::create_directories(folder);
    struct Refusal {
        std::vector<std::string> args;
        const char* message; // part of what standard error says
    };
    const Refusal refusals[] = {
        {{"--date", "1996-02-30", "--person", "Ann:1970-01-01", "--out", path},
         "Invalid date, please try again."},
        {{"--date", "1996-02-01", "--person", "Ann:1970-13-01", "--out", path},
         "Invalid date, please try again."},
        {{"--date", "1996-02-01", "--person", "Ann", "--out", path}, "NAME:YYYY-MM-DD"},
        {{"--date", "1996-02-01", "--person", ":1970-01-01", "--out", path}, "NAME:YYYY-MM-DD"},
        {{"--date", "1996-02-01", "--person", "   :1970-01-01", "--out", path}, "name"},
        {{"--date", "1996-02-01", "--person", "Ann:1970-01-01", "--size", "199x400", "--out", path},
         "The size must be"},
        {{"--date", "1996-02-01", "--person", "Ann:1970-01-01", "--size", "800x4097", "--out",
          path},
         "The size must be"},
        {{"--date", "1996-02-01", "--person", "Ann:1970-01-01", "--size", "800", "--out", path},
         "The size must be"},
        {{"--date", "1996-02-01", "--person", "Ann:1970-01-01", "--size", "x", "--out", path},
         "The size must be"},
        {{"--date", "1996-02-01", "--person", "Ann:1970-01-01", "--size", "+800x600", "--out",
          path},
         "The size must be"},
        {{"--date", "1996-02-01", "--person", "Ann:1970-01-01", "--size", "800x600x", "--out",
          path},
         "The size must be"},
        {{"--date", "1996-02-01", "--person", "Ann:1970-01-01", "--size", "99999999999x600",
          "--out", path},
         "The size must be"},
        {{"--date", "96-02-01", "--person", "Ann:1970-01-01", "--out", path},
         "Invalid date, please try again."},
        {{"--date", "1996-02-01", "--person", "Ann:1970-01-01", "--grid", "maybe", "--out", path},
         "--grid"},
        {{"--date", "1996-02-01", "--person", "Ann:1970-01-01", "--edition", "os2", "--out", path},
         "--edition"},
        {{"--date", "1996-02-01", "--person", "Ann:1970-01-01"}, "--out"},
        {{"--date", "1996-02-01", "--person", "Ann:1970-01-01", "--out",
          scratchFile("no-such-folder/chart.png")},
         "cannot write"},
        {{"--date", "1996-02-01", "--person", "Ann:1970-01-01", "--out", folder}, "cannot write"},
        {{"--date", "1996-02-01", "--person", "Ann:1970-01-01", "--out", "/dev/null"},
         "cannot write"},
    };
    for (const Refusal& r : refusals) {
        std::vector<std::string> args = r.args;
        args.insert(args.begin(), "chart");
        const Outcome run = runCommand(args);
        EXPECT_EQ(run.status, 2) << r.message;
        EXPECT_NE(run.err.find(r.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(fs::exists(path)) << r.message;
    }
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    fs::remove_all(folder);
}

TEST(ChartCommand, HelpNamesEveryOption)
{
    const Outcome run = runCommand({"chart", "--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--date", "--person", "--edition", "--grid", "--size", "--out"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

} // namespace
