// Closing the windows that are not modal dialogs with Alt+F4, wherever in them the focus is:
// the modeless search, the help viewer and a message box.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "desk/desk.h"
#include "tests/win32/chart_driver.h"

namespace {

using charttest::Chart;
using desk::Key;

std::string frontTitle(Chart& chart)
{
    std::string title;
    chart.ui([&] {
        const desk::Desk& desk = desk::current();
        for (desk::WindowId id : desk.windows.topLevels())
            if (desk.windows.isShown(id)) {
                title = desk.windows.find(id)->text;
                return;
            }
    });
    return title;
}

TEST(ClosingWindows, AltF4ClosesTheWindowInFrontAndNothingBehindIt)
{
    struct Case {
        const char* front;
        const char* behind;
        std::function<void(Chart&)> open;
    } cases[] = {
        {"Search for Important Dates", "Wavelore",
         [](Chart& c) { c.key(desk::letterKey('s'), desk::kControl); }},
        {"Wavelore Help Topics", "Wavelore", [](Chart& c) { c.key(desk::functionKey(1)); }},
        // A message box over a dialog, with the focus on its button.
        {"Wavelore - Wrong date", "Go to date",
         [](Chart& c) {
             c.key(desk::letterKey('d'));
             c.driver.type("13451996");
             c.key(Key::Enter);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.front);
        Chart chart(1996, 2, 1);
        c.open(chart);
        ASSERT_EQ(frontTitle(chart), c.front);
        chart.key(desk::functionKey(4), desk::kAlt);
        EXPECT_EQ(frontTitle(chart), c.behind);
        EXPECT_FALSE(chart.driver.finished());
    }
}

} // namespace
