/*
 * Paints a chart once without the main window. A ChartState on the stack takes the picture's
 * people, date and grid setting, and ChartScope publishes it so that onPaint, called through this
 * window's own procedure, finds it by chart(). A short PM session then opens a bare frame, paints
 * it, lends the client to the caller and closes again.
 */
#include "pm/chart_picture.h"

#include "core/people.h"
#include "pm/chart_state.h"
#include "pm/paint.h"

namespace pm {

namespace {

constexpr char kPictureClass[] = "WaveloreChartPicture";

// The client window's painting, and nothing else.
MRESULT EXPENTRY pictureWindowProc(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_PAINT: return onPaint(window);
    default: return WinDefWindowProc(window, message, mp1, mp2);
    }
}

// Clears the list on every return path, the early refusal included. Declared after the state it
// refers to, it is destroyed before it.
struct PeopleHolder {
    core::PersonList& people;
    ~PeopleHolder() { core::clearPeople(people); }
};

} // namespace

core::ChartPictureOutcome paintChartPicture(const core::ChartPicture& picture,
                                            const std::function<void(HWND client)>& take)
{
    ChartState state;
    ChartScope scope(state);
    PeopleHolder holder{state.people};
    state.gridOn = picture.grid ? 1 : 0;
    state.currentDate = picture.date;
    const core::ChartPictureOutcome added =
        core::addPicturePeople(picture, state.people, state.slotUsage, core::kWholeName);
    if (added != core::ChartPictureOutcome::Painted)
        return added;

    HAB hab = WinInitialize(0);
    HMQ hmq = WinCreateMsgQueue(hab, 0);
    WinRegisterClass(hab, kPictureClass, pictureWindowProc, CS_SIZEREDRAW, 0);
    // A frame with no border, title bar or menu: its client is the whole window.
    ULONG flags = 0;
    HWND client = NULLHANDLE;
    HWND frame =
        WinCreateStdWindow(HWND_DESKTOP, 0, &flags, kPictureClass, "", 0, NULLHANDLE, 0, &client);
    core::ChartPictureOutcome outcome = core::ChartPictureOutcome::NoWindow;
    if (frame != NULLHANDLE) {
        state.anchorBlock = hab;
        HPS hps = WinGetPS(client);
        FONTMETRICS metrics{};
        GpiQueryFontMetrics(hps, sizeof metrics, &metrics);
        WinReleasePS(hps);
        // This window's procedure handles neither WM_CREATE nor WM_SIZE, so the sizes onPaint lays
        // the chart out by are filled in before the window is shown.
        state.charWidth = metrics.lAveCharWidth;
        state.charHeight = metrics.lMaxBaselineExt;
        state.clientWidth = picture.width;
        state.clientHeight = picture.height;
        WinSetWindowPos(frame, HWND_TOP, 0, 0, picture.width, picture.height,
                        SWP_SIZE | SWP_MOVE | SWP_SHOW);
        // Paints at once, without a message loop, so that take finds the picture finished.
        WinUpdateWindow(client);
        take(client);
        WinDestroyWindow(frame);
        outcome = core::ChartPictureOutcome::Painted;
    }
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
    return outcome;
}

} // namespace pm
