#pragma once
// The chart as a picture of its own: some people on some date, as either edition paints them
// with its main window's own painting code in a window of the picture's size, with no toolbar,
// status bar, frame, menu, movie or pointer. Each edition has its own paintChartPicture and the
// size of its chart as the window opens.

#include <cstddef>
#include <string>
#include <vector>

#include "core/calendar.h"
#include "core/people.h"

namespace core {

struct ChartPicturePerson {
    std::string name; // as typed into the person dialog, in the program's code page
    CalendarDate birth;
};

struct ChartPicture {
    CalendarDate date;                      // the current date
    std::vector<ChartPicturePerson> people; // in the order they are added
    bool grid = true;
    int width = 0; // in pixels: each edition names its chart's size as the window opens
    int height = 0;
};

enum class ChartPictureOutcome { Painted, NoName, NoMemory, NoWindow };

// Adds the picture's people to `list` in their order, their names cut to `nameLength` as the
// edition's person dialog cuts them. A name that tidies to nothing is refused (NoName), as the
// person dialog refuses to add one; Painted means every person is in.
ChartPictureOutcome addPicturePeople(const ChartPicture& picture, PersonList& list,
                                     SlotUsage& usage, std::size_t nameLength);

} // namespace core
