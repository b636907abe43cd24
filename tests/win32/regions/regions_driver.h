#pragma once
// What the chart window tells about itself, as a person finds it: the pointer moved and
// clicked at points of the client area, and the status bar, the pointer's shape, the tooltip
// and the help viewer read back.

#include <optional>
#include <string>

#include "desk/help/help_viewer.h"
#include "tests/win32/chart_driver.h"

namespace regionstest {

// The pointer to (x, y) of the main window's client area, then idle.
void moveTo(charttest::Chart& chart, int x, int y);
void clickAt(charttest::Chart& chart, int x, int y);

// A part of the status bar; kSimplePart is the one line it shows while a menu is open.
constexpr int kSimplePart = 0xFF;
std::string statusText(charttest::Chart& chart, int part = 0);
bool statusIsSimple(charttest::Chart& chart);

// The pointer's shape on the screen, and the shapes the program loaded (0 is the arrow).
int pointerShape(charttest::Chart& chart);
int shapeOf(HCURSOR pointer);

// The tooltip on the screen, empty when none shows.
std::string tooltip(charttest::Chart& chart);
// The middle of a toolbar button (by its index) on the screen.
desk::Point buttonCentre(charttest::Chart& chart, int index);

std::optional<desk::help::ViewerView> viewer(charttest::Chart& chart);
void closeViewer(charttest::Chart& chart);

} // namespace regionstest
