// wavelore-query chart --edition pm: the picture is the client of wavelore's window in the same
// state, pixel for pixel.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>

#include "desk/desk.h"
#include "pm/resource_ids.h"
#include "tests/pm/chart_driver.h"
#include "tests/tools/query/chart_check.h"

namespace {

using querytest::ChartCase;
using querytest::Person;

// The size of the client window (FID_CLIENT) of wavelore as it opens, from the program's own
// dump, written by deskdrive.
std::pair<int, int> openingClientSize()
{
    const std::string path = querytest::scratchFile("opening.json");
    FILE* deskdrive = popen(DESKDRIVE_PATH " wavelore -", "w");
    if (!deskdrive)
        return {0, 0};
    std::fputs(("dump " + path + "\n").c_str(), deskdrive);
    pclose(deskdrive);
    std::stringstream dump;
    dump << std::ifstream(path).rdbuf();
    std::remove(path.c_str());
    const std::string text = dump.str();
    std::smatch rect;
    const std::regex client(
        R"re("class": "Zidezevida"[^{]*"id": 32776,[^{]*"rect": \[(\d+), (\d+), (\d+), (\d+)\])re");
    if (!std::regex_search(text, rect, client))
        return {0, 0};
    return {std::stoi(rect[3]) - std::stoi(rect[1]), std::stoi(rect[4]) - std::stoi(rect[2])};
}

// The PM program in that state: started on the date, the people added, the grid as asked and
// the client sized as the picture, or as the program opens. Returns the client, which is the
// whole chart.
desk::Bitmap programChart(const ChartCase& c)
{
    static const std::pair<int, int> opening = openingClientSize();
    EXPECT_EQ(opening, std::make_pair(760, 528));
    pmtest::Chart chart(c.year, c.month, c.day);
    chart.setClientSize(c.width != 0 ? c.width : opening.first,
                        c.width != 0 ? c.height : opening.second);
    for (const Person& p : c.people)
        chart.addPerson(p.name, p.year, p.month, p.day);
    if (!c.grid)
        chart.command(pm::kCmdGrid);
    chart.repaint();
    return chart.driver.desk().windows.clientPixels(desk::WindowId(chart.client()));
}

const ChartCase kCases[] = {
    {"two people in the window as it opens",
     1996,
     2,
     1,
     {{"Alice Lee", 1970, 3, 5}, {"Bob Smith", 1982, 11, 30}},
     true,
     0,
     0},
    {"five people, the fifth in long dashes, without the grid",
     2000,
     2,
     29,
     {{"Ann", 1960, 1, 1},
      {"Ben", 1961, 2, 2},
      {"Cy", 1962, 3, 3},
      {"Di", 1963, 4, 4},
      {"Ed Wood", 1964, 5, 5}},
     false,
     640,
     400},
};

TEST(PmChartCommand, IsTheProgramsClientInTheSameStatePixelForPixel)
{
    for (const ChartCase& c : kCases) {
        SCOPED_TRACE(c.what);
        querytest::expectChartCommandDraws(c, "pm", programChart(c));
    }
}

} // namespace
