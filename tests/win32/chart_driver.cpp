/*
 * Runs a chart program on a headless desk and gives tests a synchronous view of it. Program state
 * and window calls are reached through ui(), which runs a task on the UI thread, while input goes
 * through the driver. Actions that change the picture wait for idle before returning, so a pixel
 * or a state read next already shows their effect.
 */
#include "tests/win32/chart_driver.h"

#include "core/people.h"
#include "desk/desk.h"
#include "desk/raster/painter.h"
#include "desk/winapi/commctrl.h"
#include "desk/winapi/module.h"
#include "win32/program.h"

namespace charttest {

namespace {

int weekdayOf(int year, int month, int day)
{
    core::CalendarDate d{std::uint8_t(day), std::uint8_t(month), std::uint16_t(year), 0};
    return core::weekdayOfDayNumber(core::dayNumber(d)) % 7; // the clock's 0 for Sunday
}

} // namespace

Chart::Chart(int year, int month, int day, Entry entry, bool skipIntro, desk::Size screen)
    : driver(desk::LocalTime{year, month, day, weekdayOf(year, month, day), 12, 0, 0, 0}, screen)
{
    Entry program = entry != nullptr ? entry : win32::wavelore32Main;
    // Set before the program starts, so that its very first paints are logged too.
    driver.desk().keepPaintLog = true;
    driver.start([program] { return desk::winapi::runWinMain(program); });
    driver.waitIdle();
    // The key is sent just while an intro plays; without a movie it would reach the chart itself
    // as ordinary input.
    if (skipIntro && state().movieWindow != nullptr && state().introPlaying) {
        driver.type("s");
        driver.waitIdle();
    }
}

Chart::~Chart()
{
    driver.quit();
}

win32::ChartState Chart::state()
{
    win32::ChartState copy;
    ui([&] { copy = win32::chart(); });
    return copy;
}

win32::ChartGeometry Chart::geometry()
{
    win32::ChartGeometry g{};
    ui([&] { g = win32::chartGeometry(win32::chart()); });
    return g;
}

void Chart::command(int id)
{
    // Posting puts the command in the queue and returns at once. The wait that follows lets it be
    // handled, together with the paints it causes.
    ui([id] { PostMessage(win32::chart().mainWindow, WM_COMMAND, WPARAM(id), 0); });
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
    ui([] { InvalidateRect(win32::chart().mainWindow, nullptr, TRUE); });
    driver.waitIdle();
}

void Chart::addPerson(const std::string& name, int year, int month, int day)
{
    ui([&] {
        win32::ChartState& s = win32::chart();
        core::CalendarDate birth{std::uint8_t(day), std::uint8_t(month), std::uint16_t(year), 0};
        core::validateDate(birth);
        core::addPerson(s.people, s.slotUsage, name, birth, core::kWindowsNameLength);
    });
    repaint();
}

// The window's store covers its frame as well, so the client area's offset is added to x and y.
desk::Pixel Chart::pixel(int x, int y)
{
    desk::Desk& desk = driver.desk();
    auto id = desk::WindowId(reinterpret_cast<std::uintptr_t>(mainWindow()));
    desk::Point origin = desk.windows.clientStoreOffset(id);
    return desk.windows.find(id)->store.at(origin.x + x, origin.y + y);
}

// Draws the text into a bitmap of its own and compares each pixel, background included. A stray
// line behind the letters or a shift by one pixel therefore gives false.
bool Chart::showsText(int x, int y, const std::string& text, desk::Pixel colour)
{
    const desk::Font& font = desk::systemFont();
    std::u32string codes = desk::decodeUtf8(text);
    int width = font.textWidth(codes);
    desk::Bitmap expected(width, font.height, 0);
    desk::Pixel black = 0;
    desk::Painter(expected, {0, 0}, desk::Region(expected.bounds()))
        .text({0, 0}, codes, font, colour, &black);
    for (int row = 0; row < font.height; ++row)
        for (int col = 0; col < width; ++col)
            if (pixel(x + col, y + row) != expected.at(col, row))
                return false;
    return true;
}

int Chart::buttonChecked(int command)
{
    int result = -1;
    ui([&] {
        result = int(SendMessage(win32::chart().toolbar, TB_ISBUTTONCHECKED, WPARAM(command), 0));
    });
    return result;
}

} // namespace charttest

namespace charttest {

bool Chart::menuChecked(int command)
{
    UINT state = 0;
    ui([&] {
        HWND main = win32::chart().mainWindow;
        HMENU bar = GetMenu(main);
        // The program gets the chance to bring its check marks up to date that opening the menu
        // would give it; reading the state without this could show old marks.
        SendMessage(main, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
        state = GetMenuState(bar, UINT(command), MF_BYCOMMAND);
    });
    // GetMenuState answers -1 for an item that does not exist. That value has all bits set and
    // would otherwise pass for checked.
    return state != UINT(-1) && (state & MF_CHECKED) != 0;
}

} // namespace charttest
