/*
 * Turns the steps of a search test into input on the chart program and reads back what its dialog
 * shows. Actions send keys or clicks through the chart's driver and then wait until the program is
 * idle, so a read that follows sees the finished state. Reads of controls run inside the chart's
 * ui call and copy their answers out. Choosing an entry, setting criteria and typing a start are
 * built from those smaller steps. The query tool is run in the same process, with its output split
 * into lines for comparison.
 */
#include "tests/win32/search/search_driver.h"

#include <sstream>

#include "desk/desk.h"
#include "desk/dialog/message_box.h"
#include "desk/raster/font.h"
#include "tools/query/query.h"
#include "win32/search_dialog.h"

namespace searchtest {

namespace {

// A window's handle and its id on the desk are the same number, so only the type changes.
desk::WindowId windowOf(HWND window)
{
    return desk::WindowId(reinterpret_cast<std::uintptr_t>(window));
}

// The items of a list or a combo box, read with its own messages.
std::vector<std::string> itemsOf(HWND control, UINT count, UINT length, UINT text)
{
    std::vector<std::string> items;
    int n = int(SendMessage(control, count, 0, 0));
    for (int i = 0; i < n; ++i) {
        // The length leaves out the terminating null. The string has room for it all the same:
        // "Ann Lee" is 7 characters, and the null lands on the string's own terminator.
        std::string item(std::size_t(SendMessage(control, length, WPARAM(i), 0)), '\0');
        SendMessage(control, text, WPARAM(i), reinterpret_cast<LPARAM>(item.data()));
        items.push_back(item);
    }
    return items;
}

} // namespace

// Lets a failed comparison print both boxes as "caption": "text".
std::ostream& operator<<(std::ostream& out, const Box& box)
{
    return out << '"' << box.caption << "\": \"" << box.text << '"';
}

void SearchDialog::open()
{
    chart_.driver.key(desk::letterKey('s'), desk::kControl);
    chart_.driver.waitIdle();
}

HWND SearchDialog::window()
{
    return chart_.state().searchDialog;
}

bool SearchDialog::isOpen()
{
    bool open = false;
    chart_.ui([&] { open = IsWindow(win32::chart().searchDialog) != FALSE; });
    return open;
}

// Looks the dialog up through win32::chart(), so it is called from inside chart_.ui.
HWND SearchDialog::item(int id)
{
    return GetDlgItem(win32::chart().searchDialog, id);
}

std::vector<std::string> SearchDialog::people()
{
    std::vector<std::string> names;
    chart_.ui([&] {
        names = itemsOf(item(win32::kSearchPerson), CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
    });
    return names;
}

std::vector<std::string> SearchDialog::lines()
{
    std::vector<std::string> lines;
    chart_.ui([&] {
        lines = itemsOf(item(win32::kSearchResults), LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
    });
    return lines;
}

int SearchDialog::selectedLine()
{
    int line = -1;
    chart_.ui([&] { line = int(SendMessage(item(win32::kSearchResults), LB_GETCURSEL, 0, 0)); });
    return line;
}

std::string SearchDialog::text(int id)
{
    std::string text;
    chart_.ui([&] {
        HWND control = item(id);
        // One more than the length for the terminating null; the next line cuts the text to what
        // was copied. "16 dates" needs 9 characters and ends up as 8.
        text.resize(std::size_t(GetWindowTextLength(control)) + 1);
        text.resize(std::size_t(GetWindowText(control, text.data(), int(text.size()))));
    });
    return text;
}

bool SearchDialog::enabled(int id)
{
    bool on = false;
    chart_.ui([&] { on = IsWindowEnabled(item(id)) != FALSE; });
    return on;
}

bool SearchDialog::focused(int id)
{
    bool on = false;
    chart_.ui([&] { on = GetFocus() == item(id); });
    return on;
}

desk::Point SearchDialog::centreOf(int id)
{
    RECT r{};
    chart_.ui([&] { GetWindowRect(item(id), &r); });
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A real mouse click at the control's centre, so a disabled control does not react, as for a
// person.
void SearchDialog::click(int id)
{
    chart_.driver.click(centreOf(id));
    chart_.driver.waitIdle();
}

int SearchDialog::chosenEntry()
{
    int entry = -1;
    chart_.ui([&] { entry = int(SendMessage(item(win32::kSearchPerson), CB_GETCURSEL, 0, 0)); });
    return entry;
}

desk::Point SearchDialog::lineAt(int line)
{
    POINT origin{0, 0};
    RECT client{};
    chart_.ui([&] {
        HWND list = item(win32::kSearchResults);
        ClientToScreen(list, &origin);
        GetClientRect(list, &client);
    });
    // The list shows one line a row of the dialog font, from the top of its client area.
    const int row = desk::dialogFont().height;
    return {origin.x + client.right / 2, origin.y + row * line + row / 2};
}

void SearchDialog::clickLine(int line)
{
    chart_.driver.click(lineAt(line));
    chart_.driver.waitIdle();
}

void SearchDialog::doubleClickLine(int line)
{
    chart_.driver.doubleClick(lineAt(line));
    chart_.driver.waitIdle();
}

void SearchDialog::stepUp(int upDown)
{
    RECT r{};
    chart_.ui([&] { GetWindowRect(item(upDown), &r); });
    // A quarter of the way down is the middle of the upper arrow: between 100 and 120 it is 105.
    chart_.driver.click({(r.left + r.right) / 2, r.top + (r.bottom - r.top) / 4});
    chart_.driver.waitIdle();
}

void SearchDialog::type(int id, const std::string& text)
{
    chart_.ui([&] {
        SetFocus(item(id));
        // Selects the whole text, so the first key typed replaces it. Empty text has no key to
        // type, so Delete removes the selection instead.
        SendMessage(item(id), EM_SETSEL, 0, -1);
    });
    if (text.empty())
        chart_.driver.key(desk::Key::Delete);
    else
        chart_.driver.type(text);
    chart_.driver.waitIdle();
}

// Every entry on the way is chosen in turn, so going from 2 to 0 also shows 1. The position is
// counted rather than read back, so the loop ends even if a key has no effect.
void SearchDialog::choose(int entry)
{
    // A walk leaves the focus on Go To, so each key starts from the list.
    for (int at = chosenEntry(); at != entry; at += at < entry ? 1 : -1) {
        chart_.ui([&] { SetFocus(item(win32::kSearchPerson)); });
        chart_.driver.key(at < entry ? desk::Key::Down : desk::Key::Up);
        chart_.driver.waitIdle();
    }
}

void SearchDialog::setCriteria(const Criteria& criteria)
{
    // The criterion's number is also its index in kSearchCriterionTexts. A field that already
    // shows the wanted text gets no step, and the limit of five ends the loop if the text never
    // appears.
    const std::array<std::array<int, 3>, 3> cycles{{
        {win32::kSearchPhysicalUpDown, win32::kSearchPhysicalText, int(criteria.physical)},
        {win32::kSearchEmotionalUpDown, win32::kSearchEmotionalText, int(criteria.emotional)},
        {win32::kSearchIntellectualUpDown, win32::kSearchIntellectualText,
         int(criteria.intellectual)},
    }};
    // Five steps go once round.
    for (auto [upDown, field, criterion] : cycles)
        for (int step = 0; step < 5 && text(field) != core::kSearchCriterionTexts[criterion];
             ++step)
            stepUp(upDown);
}

void SearchDialog::setStart(int year, int month, int day)
{
    type(win32::kSearchMonth, std::to_string(month));
    type(win32::kSearchDay, std::to_string(day));
    type(win32::kSearchYear, std::to_string(year));
}

// Stays empty when the active window is not a message box, so a comparison fails with a readable
// difference.
Box SearchDialog::box()
{
    Box box;
    chart_.ui([&] {
        HWND front = GetActiveWindow();
        desk::Desk& desk = desk::current();
        const std::string* text = desk::messageBoxText(desk, windowOf(front));
        if (text == nullptr)
            return;
        box.caption = desk.windows.find(windowOf(front))->text;
        box.text = *text;
    });
    return box;
}

void SearchDialog::dismissBox()
{
    chart_.driver.key(desk::Key::Enter);
    chart_.driver.waitIdle();
}

std::size_t chartPaints(charttest::Chart& chart)
{
    desk::WindowId main = windowOf(chart.mainWindow());
    std::size_t count = 0;
    // The log also holds paints of other windows. The count only grows, so tests compare it before
    // and after an action.
    for (const desk::PaintRecord& paint : chart.driver.desk().paintLog)
        count += paint.window == main ? 1 : 0;
    return count;
}

std::vector<std::string> queryLines(const std::vector<std::string>& arguments)
{
    std::vector<const char*> argv{"wavelore-query", "search"};
    // The pointers borrow from the caller's strings, which outlive the call.
    for (const std::string& a : arguments)
        argv.push_back(a.c_str());
    std::ostringstream out, err;
    // A failed run becomes a single line with the tool's error text, so the comparison shows the
    // reason.
    if (query::runQuery(int(argv.size()), argv.data(), out, err) != 0)
        return {"failed: " + err.str()};
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace searchtest
