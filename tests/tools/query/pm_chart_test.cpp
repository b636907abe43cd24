// wavelore-query chart --edition pm: the picture is the client of wavelore's window in the same
// state, pixel for pixel.

#include <gtest/gtest.h>

#include "desk/desk.h"
#include "pm/resource_ids.h"
#include "tests/pm/chart_driver.h"
#include "tests/tools/query/chart_check.h"

namespace {

using querytest::ChartCase;
using querytest::Person;

// The PM program in that state: started on the date, the people added, the grid as asked and
// the client sized as the picture. Returns the client, which is the whole chart.
desk::Bitmap programChart(const ChartCase& c)
{
    pmtest::Chart chart(c.year, c.month, c.day);
    chart.setClientSize(c.width != 0 ? c.width : 760, c.width != 0 ? c.height : 530);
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
