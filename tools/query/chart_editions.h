#pragma once
// The chart painted by each edition's own code, one source file an edition, since the two
// platforms' names cannot meet in one file. Each runs on the UI thread of a desk and hands
// the picture to `take` while the window it painted still shows it.

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/chart_picture.h"
#include "desk/raster/bitmap.h"
#include "desk/window.h"
#include "tools/query/chart_request.h"

namespace query {

// The picture where it was painted: the store of the window and the client's place in it, so
// that nothing is copied on the way to the file.
using TakePicture = std::function<void(const desk::Bitmap& store, const desk::Rect& client)>;

core::ChartPictureOutcome paintWin32Chart(const ChartRequest& request, const TakePicture& take);
core::ChartPictureOutcome paintPmChart(const ChartRequest& request, const TakePicture& take);

// Hands `take` the client of a window of the current desk.
void takeClient(desk::WindowId window, const TakePicture& take);

// The picture the request asks for, with the names in the edition's code page and the
// edition's own size where the request gives none.
core::ChartPicture pictureFor(const ChartRequest& request,
                              std::string (*codePage)(std::string_view),
                              std::pair<int, int> editionSize);

} // namespace query
