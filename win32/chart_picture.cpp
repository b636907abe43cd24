#include "win32/chart_picture.h"

#include "core/people.h"
#include "win32/chart_state.h"
#include "win32/paint.h"
#include "win32/program.h"

namespace win32 {

namespace {

constexpr char kPictureClass[] = "WaveloreChartPicture";

// The main window's painting, and nothing else: the picture has no controls to lay out.
LRESULT CALLBACK pictureWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: return onPaint(window);
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

// Frees the list on every return, also when a later person is refused after earlier ones were
// added.
struct PeopleHolder {
    core::PersonList& people;
    ~PeopleHolder() { core::clearPeople(people); }
};

} // namespace

core::ChartPictureOutcome paintChartPicture(const core::ChartPicture& picture,
                                            const std::function<void(HWND)>& take)
{
    core::ClockScope today(systemDate);
    ChartState state;
    ChartScope scope(state);
    PeopleHolder holder{state.people};
    state.ownPointers = false;
    state.introPlaying = 0;
    state.gridOn = picture.grid ? 1 : 0;
    state.currentDate = picture.date;
    const core::ChartPictureOutcome added =
        core::addPicturePeople(picture, state.people, state.slotUsage, core::kWindowsNameLength);
    if (added != core::ChartPictureOutcome::Painted)
        return added;

    WNDCLASS wc{};
    wc.lpfnWndProc = pictureWindowProc;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = kPictureClass;
    RegisterClass(&wc);
    HWND window = CreateWindowEx(0, kPictureClass, "", WS_POPUP, 0, 0, picture.width,
                                 picture.height, nullptr, nullptr, nullptr, nullptr);
    if (window == nullptr)
        return core::ChartPictureOutcome::NoWindow;

    // Measured as the main window measures its font; the chart begins at the top, where the
    // window's toolbar ends, and the status bar's top is the picture's bottom.
    HDC dc = GetDC(window);
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    ReleaseDC(window, dc);
    state.mainWindow = window;
    state.charWidth = metrics.tmAveCharWidth;
    state.charHeight = metrics.tmHeight;
    state.clientWidth = picture.width;
    state.clientHeight = picture.height;
    state.statusTop = picture.height;

    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    take(window);
    DestroyWindow(window);
    releasePens(state);
    return core::ChartPictureOutcome::Painted;
}

} // namespace win32
