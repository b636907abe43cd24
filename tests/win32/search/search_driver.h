#pragma once
// The search dialog of a Windows chart program on a headless desk, driven as a person drives
// it: keys, typing and clicks on its controls, and what it shows read back while it is idle.

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "core/search.h"
#include "tests/win32/chart_driver.h"

namespace searchtest {

// The message box in front, if one is up.
struct Box {
    std::string caption;
    std::string text;
    bool operator==(const Box&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Box& box);

struct Criteria {
    core::SearchCriterion physical, emotional, intellectual;
};

class SearchDialog {
public:
    explicit SearchDialog(charttest::Chart& chart) : chart_(chart) {}

    // Ctrl+S, then idle.
    void open();
    HWND window();
    bool isOpen();

    std::vector<std::string> people();
    std::vector<std::string> lines();
    int selectedLine();
    std::string text(int id);
    bool enabled(int id);
    bool focused(int id);

    void click(int id);
    // Where a control is on the screen, for input that is to wait behind other input: reading
    // it lets what is waiting through.
    desk::Point centreOf(int id);
    // Which entry of the person list is chosen, -1 for none.
    int chosenEntry();
    void clickLine(int line);
    void doubleClickLine(int line);
    // One click on the upper arrow of an up-down.
    void stepUp(int upDown);
    // Selects the field's text and types over it.
    void type(int id, const std::string& text);
    // Moves the person list to `entry` with the arrow keys, as each key would.
    void choose(int entry);
    // Steps a person's three criteria round with the arrows until they show these.
    void setCriteria(const Criteria& criteria);
    void setStart(int year, int month, int day);

    Box box();
    void dismissBox(); // Enter on the box, then idle

private:
    HWND item(int id);
    desk::Point lineAt(int line);

    charttest::Chart& chart_;
};

// How many paints the chart's main window has had; read while the program is idle.
std::size_t chartPaints(charttest::Chart& chart);

// The command line of wavelore-query for one search and what it prints.
std::vector<std::string> queryLines(const std::vector<std::string>& arguments);

} // namespace searchtest
