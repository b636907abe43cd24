#pragma once
// The chart painted by each edition's own code, one source file an edition, since the two
// platforms' names cannot meet in one file. Each runs on the UI thread of a desk and hands
// back the client pixels of the window it painted.

#include <string_view>
#include <tuple>

#include "desk/raster/bitmap.h"
#include "tools/query/chart.h"

namespace query {

enum class Painted { Yes, NoName, NoMemory, NoWindow };

Painted paintWin32Chart(const ChartRequest& request, desk::Bitmap& pixels);
Painted paintPmChart(const ChartRequest& request, desk::Bitmap& pixels);

// An edition's answer, whose values both front ends name alike.
template <typename Outcome>
Painted painted(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Painted: return Painted::Yes;
    case Outcome::NoName: return Painted::NoName;
    case Outcome::NoMemory: return Painted::NoMemory;
    case Outcome::NoWindow: break;
    }
    return Painted::NoWindow;
}

// The edition's picture record, with the names in the edition's code page.
template <typename Picture>
Picture pictureFor(const ChartRequest& request, std::string (*codePage)(std::string_view))
{
    Picture picture;
    picture.date = request.date;
    for (const ChartPerson& person : request.people)
        picture.people.push_back({codePage(person.name), person.birth});
    picture.grid = request.grid;
    if (request.size)
        std::tie(picture.width, picture.height) = *request.size;
    return picture;
}

} // namespace query
