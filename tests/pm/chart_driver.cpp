/*
 * Drives the PM chart program from a test and reads back what it did. Work on the program's own
 * state or its windows goes through `ui()`, since both belong to the UI thread, and results come
 * back as copies. Calls that change something end by waiting until the program is idle. The pixel,
 * text, message box and paint log checks then read the desk directly, so they rely on that wait.
 * PM's y runs upwards and the desk's downwards, so every client coordinate is flipped by the
 * client's height on the way in or out.
 */
#include "tests/pm/chart_driver.h"

#include "core/people.h"
#include "desk/desk.h"
#include "desk/frame.h"
#include "desk/pmapi/program.h"
#include "desk/raster/painter.h"
#include "desk/theme/pm_theme.h"
#include "desk/window_manager.h"
#include "pm/program.h"

namespace pmtest {

namespace {

int weekdayOf(int year, int month, int day)
{
    core::CalendarDate d{std::uint8_t(day), std::uint8_t(month), std::uint16_t(year), 0};
    return core::weekdayOfDayNumber(core::dayNumber(d)) % 7; // the clock's 0 for Sunday
}

desk::WindowId id(HWND h)
{
    return desk::WindowId(h);
}

} // namespace

Chart::Chart(int year, int month, int day, desk::Size screen)
    : driver(desk::LocalTime{year, month, day, weekdayOf(year, month, day), 12, 0, 0, 0}, screen)
{
    // Set before the program starts, so that its first paints are logged too.
    driver.desk().keepPaintLog = true;
    driver.start([] { return desk::pmapi::runPmMain(pm::waveloreMain); });
    driver.waitIdle();
    // The windows exist only once the program has gone idle, so the handles are fetched here, and
    // `setClientSize` needs them.
    ui([this] {
        frameWindow = WinQueryActiveWindow(HWND_DESKTOP);
        clientWindow = WinWindowFromID(frameWindow, FID_CLIENT);
    });
    setClientSize(640, 400);
}

Chart::~Chart()
{
    driver.quit();
}

pm::ChartState Chart::state()
{
    pm::ChartState copy;
    ui([&] { copy = pm::chart(); });
    return copy;
}

pm::ChartGeometry Chart::geometry()
{
    pm::ChartGeometry g{};
    ui([&] { g = pm::chartGeometry(pm::chart()); });
    return g;
}

void Chart::setClientSize(int width, int height)
{
    HWND f = frame();
    ui([&] {
        desk::Desk& desk = desk::current();
        const desk::Window* w = desk.windows.find(id(f));
        // The frame's rectangle is the client's size plus the insets on each side: with insets of
        // 4 left and right, a client 640 wide needs a frame 648 wide. The top left corner stays
        // where it was.
        desk::Insets in = desk::frameInsets(desk, *w);
        desk::Rect r = desk::Rect::fromSize(w->rect.left, w->rect.top, width + in.left + in.right,
                                            height + in.top + in.bottom);
        desk::placeWindow(desk, id(f), 0, r, desk::kNoZOrder);
    });
    driver.waitIdle();
}

void Chart::command(int command)
{
    HWND c = client();
    ui([&] {
        WinPostMsg(c, WM_COMMAND, MPFROMSHORT(USHORT(command)), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    });
    driver.waitIdle();
}

void Chart::key(desk::Key key, desk::Modifiers modifiers)
{
    driver.key(key, modifiers);
    driver.waitIdle();
}

void Chart::advance(int ms)
{
    driver.advance(ms);
    driver.waitIdle();
}

void Chart::repaint()
{
    HWND c = client();
    ui([&] { WinInvalidateRect(c, nullptr, FALSE); });
    driver.waitIdle();
}

void Chart::addPerson(const std::string& name, int year, int month, int day)
{
    ui([&] {
        pm::ChartState& s = pm::chart();
        core::CalendarDate birth{std::uint8_t(day), std::uint8_t(month), std::uint16_t(year), 0};
        core::validateDate(birth);
        core::addPerson(s.people, s.slotUsage, name, birth, core::kWholeName);
    });
    // The person was put straight into the program's state, so the window is invalidated here to
    // bring the curves and legend up to date.
    repaint();
}

desk::Point Chart::screenPoint(int x, int y)
{
    desk::Desk& desk = driver.desk();
    desk::WindowId c = id(client());
    desk::Point origin = desk.windows.clientOrigin(c);
    int height = desk.windows.clientScreenRect(c).height();
    // In a client 400 high, y 0 is the desk's row 399 and y 399 its row 0; hence the - 1.
    return {origin.x + x, origin.y + height - 1 - y};
}

void Chart::moveTo(int x, int y)
{
    driver.move(screenPoint(x, y));
    driver.waitIdle();
}

void Chart::click(int x, int y)
{
    driver.click(screenPoint(x, y));
    driver.waitIdle();
}

desk::Pixel Chart::pixel(int x, int y)
{
    desk::Desk& desk = driver.desk();
    desk::WindowId c = id(client());
    desk::Point origin = desk.windows.clientStoreOffset(c);
    int height = desk.windows.clientScreenRect(c).height();
    desk::WindowId top = desk.windows.topLevelOf(c);
    return desk.windows.find(top)->store.at(origin.x + x, origin.y + height - 1 - y);
}

// Draws the text into a bitmap of its own and compares the whole cell, background included. A
// stray pixel behind the letters therefore fails it, and a trailing space demands an empty cell.
bool Chart::showsText(int x, int baseline, const std::string& text, desk::Pixel colour)
{
    const desk::Font& font = desk::systemFont();
    std::u32string codes = desk::decodeUtf8(text);
    int width = font.textWidth(codes);
    desk::Bitmap expected(width, font.height, 0);
    desk::Painter(expected, {0, 0}, desk::Region(expected.bounds()))
        .text({0, 0}, codes, font, colour, nullptr);
    // The letters stand on the baseline row: the font's top row is `ascent` - 1 rows above it.
    for (int row = 0; row < font.height; ++row)
        for (int col = 0; col < width; ++col)
            if (pixel(x + col, baseline + font.ascent - 1 - row) != expected.at(col, row))
                return false;
    return true;
}

bool Chart::messageBoxShows(desk::BoxIcon icon)
{
    desk::Desk& desk = driver.desk();
    const desk::Image* expected = desk::pmTheme().messageBoxIcon(icon);
    for (desk::WindowId top : desk.windows.topLevels()) {
        const desk::Window* box = desk.windows.find(top);
        if (box->windowClass->name != "MessageBox")
            continue;
        for (desk::WindowId part : box->children) {
            desk::Rect r = desk.windows.find(part)->rect;
            if (r.width() != 32 || r.height() != 32)
                continue;
            // The first 32 x 32 child is taken for the picture and decides the result. Transparent
            // pixels are skipped, because the box's background shows there.
            desk::Point at = desk.windows.storeOffset(part);
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    if (expected->isOpaque(x, y) &&
                        box->store.at(at.x + x, at.y + y) != expected->pixels.at(x, y))
                        return false;
            return true;
        }
    }
    return false;
}

std::size_t Chart::paintCount()
{
    return driver.desk().paintLog.size();
}

std::vector<RECTL> Chart::paintsSince(std::size_t from)
{
    desk::Desk& desk = driver.desk();
    desk::WindowId c = id(client());
    int height = desk.windows.clientScreenRect(c).height();
    std::vector<RECTL> out;
    const desk::PaintLog& log = desk.paintLog;
    for (std::size_t i = from; i < log.size(); ++i) {
        if (log[i].window != c)
            continue;
        desk::Rect r = log[i].region.bounds();
        // An area from row 0 to 374 of a client 400 high becomes yBottom 26, yTop 400. The height
        // is the present one, so the client must not have been resized since those paints.
        out.push_back({r.left, height - r.bottom, r.right, height - r.top});
    }
    return out;
}

namespace {

// Each thread has its own copy of these two, so they are touched only on the UI thread, where the
// window procedure runs. One saved procedure means one recorder at a time.
thread_local std::vector<int> tCommands;
thread_local PFNWP tClientProcedure = nullptr;

MRESULT EXPENTRY recordCommands(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    if (message == WM_COMMAND) {
        tCommands.push_back(SHORT1FROMMP(mp1));
        return nullptr;
    }
    // Everything but commands still reaches the program, so it goes on painting and turning keys
    // into commands.
    return tClientProcedure(window, message, mp1, mp2);
}

} // namespace

CommandRecorder::CommandRecorder(Chart& chart) : chart_(chart)
{
    HWND c = chart_.client();
    chart_.ui([c] { tClientProcedure = WinSubclassWindow(c, recordCommands); });
}

// Puts the program's procedure back through the chart, so the recorder must go before its chart
// does; declaring it after the chart ensures that.
CommandRecorder::~CommandRecorder()
{
    HWND c = chart_.client();
    chart_.ui([c] { WinSubclassWindow(c, tClientProcedure); });
}

// Empties the list as it copies it, so each call gives only the commands since the last. It does
// not wait, so the caller lets the program go idle first.
std::vector<int> CommandRecorder::take()
{
    std::vector<int> given;
    chart_.ui([&] {
        given = tCommands;
        tCommands.clear();
    });
    return given;
}

} // namespace pmtest
