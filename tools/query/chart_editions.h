#pragma once
// The chart painted by each edition's own code, one source file an edition, since the two
// platforms' names cannot meet in one file. Each runs on the UI thread of a desk and hands
// back the client pixels of the window it painted.

#include <string>
#include <string_view>
#include <utility>

#include "core/chart_picture.h"
#include "desk/raster/bitmap.h"
#include "tools/query/chart.h"

namespace query {

core::ChartPictureOutcome paintWin32Chart(const ChartRequest& request, desk::Bitmap& pixels);
core::ChartPictureOutcome paintPmChart(const ChartRequest& request, desk::Bitmap& pixels);

// The picture the request asks for, with the names in the edition's code page and the
// edition's own size where the request gives none.
core::ChartPicture pictureFor(const ChartRequest& request,
                              std::string (*codePage)(std::string_view),
                              std::pair<int, int> editionSize);

} // namespace query
