// The texts and numbers a person sees, read back from the running program: the menu bar, the
// accelerator keys, the toolbar's buttons, the menu-help lines with their help contexts, and the
// four dialogs with their captions and controls where their templates put them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "desk/winapi/commctrl.h"
#include "tests/dump_tree.h"
#include "tests/win32/chart_driver.h"
#include "win32/resource_ids.h"

namespace {

using charttest::Chart;

// The items of a menu and of its sub-menus, depth-first, as (text, command): "-" for a
// separator, 0 for a pop-up.
void flatten(const dump_test::Json& items, std::vector<std::pair<std::string, int>>& out)
{
    // A pop-up's own entry is pushed before its items are visited, so a nested menu follows its
    // title directly: "&Move" 0, "&Day" 0, "&Forward\t->" 40007. The expected table in the menu
    // test is written in that order.
    for (const dump_test::Json& item : items) {
        // A separator is known by its key alone and is dealt with first, because the lines below
        // ask for a text and an id with at(), which needs the key to be there.
        if (item.contains("separator")) {
            out.emplace_back("-", 0);
            continue;
        }
        const bool popup = item.contains("items");
        // The id of a pop-up is not asked for; 0 goes in its place, which no real command in the
        // expected table uses.
        out.emplace_back(item.at("text"), popup ? 0 : item.at("id").get<int>());
        if (popup)
            flatten(item.at("items"), out);
    }
}

// Reads the menu back from the dump of the running program, flattens it and compares it entry by
// entry with the table, so an item that moves, changes its text or gets another command fails at
// its own index.
TEST(ExactMenu, EveryItemHasItsTextAndCommandInItsPlace)
{
    // Depth-first, as the dump lists the menu bar: pop-ups have no command (0), a separator
    // has no text.
    struct Item {
        // Null marks a separator and is turned into "-" before the comparison, because that is
        // what flatten writes for one.
        const char* text;
        int id;
    };
    // The ids need not rise with the position: the Week items are 40011 and 40012 but stand before
    // the Month items, 40009 and 40010. A new item must be put here at its place in the menu, not
    // at the place of its number.
    const Item expected[] = {
        {"&Action", 0},
        {"&Person...\tCtrl+P", 40002},
        {nullptr, 0},
        {"&Go to Date...\tD", 40003},
        {"&Today\tT", 40004},
        {nullptr, 0},
        {"&Search for Dates...\tCtrl+S", 40005},
        {nullptr, 0},
        {"E&xit\tF3", 40006},
        {"&Move", 0},
        {"&Day", 0},
        {"&Forward\t->", 40007},
        {"&Backward\t<-", 40008},
        {"&Week", 0},
        {"&Forward\tup", 40011},
        {"&Backward\tdown", 40012},
        {"&Month", 0},
        {"&Forward\tIns", 40009},
        {"&Backward\tDel", 40010},
        {"&Year", 0},
        {"&Forward\tPgUp", 40013},
        {"&Backward\tPgDn", 40014},
        {"An&imation", 0},
        {"&Curve Moving\tA", 40015},
        {"&Options", 0},
        {"&Grid\tCtrl+G", 40016},
        {"&Curve Size", 0},
        {"Size 1\t1", 40023},
        {"Size 2\t2", 40024},
        {"Size 3\t3", 40025},
        {"&Help", 0},
        {"&Contents\tF1", 40017},
        {"&General Help", 40018},
        {"&Keys Help", 40019},
        {"&Search for Help on...", 40020},
        {"&How to Use Help", 40021},
        {nullptr, 0},
        {"&About...", 40022},
    };
    Chart chart;
    const dump_test::Json dump = dump_test::parse(chart.driver.dump());
    // The dump names a window by the number of its handle, hence the cast to an integer.
    const dump_test::Json* main =
        dump_test::windowWithHandle(dump, reinterpret_cast<std::uintptr_t>(chart.mainWindow()));
    // Fatal, since the pointer is dereferenced two lines further on.
    ASSERT_NE(main, nullptr);
    std::vector<std::pair<std::string, int>> shown;
    flatten(main->at("menu"), shown);
    // Fatal as well: the loop runs to the size of shown but also indexes expected, so the two must
    // be equally long before it starts.
    ASSERT_EQ(shown.size(), std::size(expected));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        std::string text = expected[i].text ? expected[i].text : "-";
        EXPECT_EQ(shown[i], std::make_pair(text, expected[i].id)) << "item " << i;
    }
}

// The commands that reach the main window while the recorder stands in for its procedure; it
// takes them itself, so that nothing opens or moves.
thread_local std::vector<int> tCommands;
// The procedure that recordCommands replaces and forwards to. Like tCommands it is thread-local,
// so it is touched only inside chart.ui or in the window procedure itself; a direct read from the
// test body could find another thread's copy.
thread_local WNDPROC tChartProcedure = nullptr;

// Stands in for the main window's procedure during the accelerator test. Commands are noted and
// swallowed with 0, the answer for a handled WM_COMMAND; other messages go on to the chart's
// procedure, so the window keeps working normally meanwhile.
LRESULT CALLBACK recordCommands(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND) {
        // Only the low word is the command's id. For an accelerator the high word is 1, so keeping
        // the whole wParam would give a number that matches no entry of the table.
        tCommands.push_back(LOWORD(wParam));
        return 0;
    }
    return CallWindowProc(tChartProcedure, window, message, wParam, lParam);
}

// Puts recordCommands in front of the main window, sends each key of the table through the driver
// and compares the list of commands that arrived. Comparing the list and not just its last entry
// also catches a key that gives its command twice or gives a second one.
TEST(ExactAccelerators, EveryKeyGivesItsCommandAndOnlyWithItsModifiers)
{
    using desk::Key;
    struct Press {
        Key key;
        desk::Modifiers modifiers;
        // With 0 the expected list stays empty, so the press passes only if no command at all
        // arrives.
        int command; // 0: none
    };
    const Press presses[] = {
        {desk::digitKey(1), 0, 40023},
        {desk::digitKey(2), 0, 40024},
        {desk::digitKey(3), 0, 40025},
        {desk::letterKey('a'), 0, 40015},
        {desk::letterKey('d'), 0, 40003},
        {desk::letterKey('g'), desk::kControl, 40016},
        {desk::letterKey('p'), desk::kControl, 40002},
        {desk::letterKey('s'), desk::kControl, 40005},
        {desk::letterKey('t'), 0, 40004},
        {Key::Delete, 0, 40010},
        {Key::Down, 0, 40012},
        {desk::functionKey(1), 0, 40017},
        {desk::functionKey(3), 0, 40006},
        {Key::Insert, 0, 40009},
        {Key::Left, 0, 40008},
        {Key::PageDown, 0, 40014},
        {Key::PageUp, 0, 40013},
        {Key::Right, 0, 40007},
        {Key::Up, 0, 40011},
        // Grid, Person and Search want Ctrl; the plain letters are no keys of the table.
        {desk::letterKey('g'), 0, 0},
        {desk::letterKey('p'), 0, 0},
        {desk::letterKey('s'), 0, 0},
        // And a plain key does not act with Shift or Ctrl held.
        {desk::letterKey('a'), desk::kShift, 0},
        {desk::letterKey('t'), desk::kControl, 0},
    };
    Chart chart;
    chart.ui([] {
        HWND main = win32::chart().mainWindow;
        // SetWindowLongPtr returns the procedure it replaces. The swap and the saving of the old
        // one happen in a single call on the user interface side, so that recordCommands has
        // somewhere to forward to when the next message comes.
        tChartProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtr(main, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&recordCommands)));
    });
    for (const Press& press : presses) {
        // The list is emptied before each press, so a command left from the key before cannot be
        // counted for this one.
        chart.ui([] { tCommands.clear(); });
        chart.key(press.key, press.modifiers);
        std::vector<int> given;
        // The list is copied out within chart.ui, since the test body may not see the same
        // thread-local vector.
        chart.ui([&] { given = tCommands; });
        std::vector<int> expected;
        if (press.command != 0)
            expected.push_back(press.command);
        EXPECT_EQ(given, expected)
            << "key " << int(press.key) << " modifiers " << int(press.modifiers);
    }
    // The chart's own procedure is put back while the chart still exists, so that whatever its
    // shutdown sends to the main window is handled as usual and not recorded.
    chart.ui([] {
        SetWindowLongPtr(win32::chart().mainWindow, GWLP_WNDPROC,
                         reinterpret_cast<LONG_PTR>(tChartProcedure));
    });
}

// Asks the live toolbar for its buttons and compares them slot by slot. Separators count as slots
// too, so the position in the table is the button's index in the toolbar.
TEST(ExactToolbar, EverySlotHasItsImageCommandStateAndStyle)
{
    struct Slot {
        // The image numbers run from 0 to 15 in step with the slots, and separators take a number
        // as well: the button after the separator with image 8 has image 9.
        int image;
        int command;
        BYTE state;
        BYTE style;
    };
    constexpr BYTE kOn = TBSTATE_ENABLED;
    // State bits are combined, so a checked button must be enabled too; a button that is checked
    // but greyed would differ from this value.
    constexpr BYTE kChecked = TBSTATE_ENABLED | TBSTATE_CHECKED;
    // This is the state right after start: the grid (40016) and the medium curve size (40024) are
    // checked, the other two sizes and the curve moving are not. Changing one of these defaults in
    // the program changes this table.
    const Slot expected[] = {
        {0, 0, 0, TBSTYLE_SEP},           {1, 40002, kOn, TBSTYLE_BUTTON},
        {2, 40003, kOn, TBSTYLE_BUTTON},  {3, 40005, kOn, TBSTYLE_BUTTON},
        {4, 0, 0, TBSTYLE_SEP},           {5, 0, 0, TBSTYLE_SEP},
        {6, 40004, kOn, TBSTYLE_BUTTON},  {7, 40015, kOn, TBSTYLE_CHECK},
        {8, 0, 0, TBSTYLE_SEP},           {9, 40016, kChecked, TBSTYLE_CHECK},
        {10, 40023, kOn, TBSTYLE_CHECK},  {11, 40024, kChecked, TBSTYLE_CHECK},
        {12, 40025, kOn, TBSTYLE_CHECK},  {13, 0, 0, TBSTYLE_SEP},
        {14, 40017, kOn, TBSTYLE_BUTTON}, {15, 40022, kOn, TBSTYLE_BUTTON},
    };
    Chart chart;
    std::vector<TBBUTTON> buttons;
    HWND toolbar = chart.state().toolbar;
    // The count and the buttons are read in one call, so they describe the same toolbar.
    chart.ui([&] {
        auto count = int(SendMessage(toolbar, TB_BUTTONCOUNT, 0, 0));
        // The vector gets its full size before any address is taken: TB_GETBUTTON writes a whole
        // TBBUTTON through the pointer, and a later growth would move the elements.
        buttons.resize(std::size_t(count));
        for (int i = 0; i < count; ++i)
            SendMessage(toolbar, TB_GETBUTTON, WPARAM(i),
                        reinterpret_cast<LPARAM>(&buttons[std::size_t(i)]));
    });
    // Fatal, because the loop indexes both lists with the same number.
    ASSERT_EQ(buttons.size(), std::size(expected));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const TBBUTTON& b = buttons[i];
        const Slot& e = expected[i];
        // As one tuple, so that a failure prints the whole slot. The two zeros demand that a
        // button carries neither data of its own nor a string index other than 0.
        EXPECT_EQ(std::make_tuple(b.iBitmap, b.idCommand, b.fsStyle, b.dwData, b.iString),
                  std::make_tuple(e.image, e.command, e.style, DWORD(0), 0))
            << "slot " << i;
        // A separator's state is not looked at.
        if (e.style != TBSTYLE_SEP) {
            EXPECT_EQ(b.fsState, e.state) << "slot " << i;
        }
    }
}

// What a menu selection shows in the status bar, and what F1 then refers to. The holding
// menu is given by its positions from the menu bar; a sub-menu is selected by its position.
TEST(ExactMenuHelp, EveryItemShowsItsLineAndSetsItsHelpContext)
{
    struct Selection {
        // Each number is a step down from the menu bar: {1, 3} goes to the second pop-up, Move,
        // and there to the fourth, Year. An empty list means the menu bar itself is the holder.
        std::vector<int> holder;
        int item; // a command, or a sub-menu's position
        bool popup;
        const char* line;
        int context;
    };
    const char* day = "Moves curves and dates one day forward or backward.";
    // The context follows the holding menu and not the item. Entries of the menu bar give 201,
    // those under Action 3001, Animation 3002, Move 3003, Options 3004 and Help 3005. A sub-menu
    // keeps the number of its top menu: {1, 2} still gives 3003.
    const Selection selections[] = {
        {{},
         0,
         true,
         "Add/remove person, go to a date, back to today, search, or quit program. ",
         201},
        // Move and Animation tell each other's lines no longer.
        {{},
         1,
         true,
         "Moves curves and dates one day, week, month or year forward or backward.",
         201},
        {{}, 2, true, "Animation commands.", 201},
        {{}, 3, true, "Changes grid and curve size options.", 201},
        {{}, 4, true, "Help commands and about Wavelore program.", 201},
        {{0}, 40002, false, "Adds and removes people (<Ctrl>+<P>). Press F1 for details.", 3001},
        {{0}, 40003, false, "Goes to another date (<D>). Press F1 for details.", 3001},
        {{0}, 40004, false, "Goes back to today (<T>).", 3001},
        {{0},
         40005,
         false,
         "Searches for important and/or common dates (<Ctrl>+<S>). Press F1 for details.",
         3001},
        {{0}, 40006, false, "Exits application (<F3>).", 3001},
        {{1}, 0, true, day, 3003},
        {{1}, 1, true, "Moves curves and dates one week forward or backward.", 3003},
        {{1}, 2, true, "Moves curves and dates one month forward or backward.", 3003},
        {{1}, 3, true, "Moves curves and dates one year forward or backward.", 3003},
        {{1, 0}, 40007, false, "Moves curves and dates one day forward (->).", 3003},
        {{1, 0}, 40008, false, "Moves curves and dates one day backward (<-).", 3003},
        {{1, 1}, 40011, false, "Moves curves and dates one week forward (<up arrow>).", 3003},
        {{1, 1}, 40012, false, "Moves curves and dates one week backward (<down arrow>).", 3003},
        {{1, 2}, 40009, false, "Moves curves and dates one month forward (<Ins>).", 3003},
        {{1, 2}, 40010, false, "Moves curves and dates one month backward (<del>).", 3003},
        {{1, 3}, 40013, false, "Moves curves and dates one year forward (<PgUp>).", 3003},
        {{1, 3}, 40014, false, "Moves curves and dates one year backward (<PgDn>).", 3003},
        {{2}, 40015, false, "Toggles on/off auto curve and date moving (<A>).", 3002},
        {{3}, 40016, false, "Toggles on/off grid display (<Ctrl>+<G>).", 3004},
        {{3}, 1, true, "Changes size of curves.", 3004},
        {{3, 1}, 40023, false, "Displays curves in thin size (<1>).", 3004},
        {{3, 1}, 40024, false, "Displays curves in medium size (<2>).", 3004},
        {{3, 1}, 40025, false, "Displays curves in thick size (<3>).", 3004},
        {{4}, 40017, false, "Help topics (<F1>).", 3005},
        {{4}, 40018, false, "General help of Wavelore program.", 3005},
        {{4}, 40019, false, "Short keys for Wavelore. Press <F1> for details.", 3005},
        {{4}, 40020, false, "Searches for a topic in Wavelore help.", 3005},
        {{4}, 40021, false, "How to use help.", 3005},
        {{4}, 40022, false, "Information about Wavelore application.", 3005},
    };
    Chart chart;
    for (const Selection& s : selections) {
        char line[256] = "";
        int context = 0;
        // Selecting and reading back share one call, so the line and the context belong to this
        // selection and to no later one.
        chart.ui([&] {
            HWND main = win32::chart().mainWindow;
            HMENU holder = GetMenu(main);
            for (int position : s.holder)
                holder = GetSubMenu(holder, position);
            // WM_MENUSELECT carries the item in the low word and flags in the high word. MF_POPUP
            // says that the low word is a position and not a command: for the Animation pop-up
            // they are 2 and MF_POPUP, for Today 40004 and 0.
            WPARAM item = MAKEWPARAM(WORD(s.item), WORD(s.popup ? MF_POPUP : 0));
            // The message is sent directly, without opening a menu. SendMessage returns only when
            // the procedure has dealt with it, so the status bar and the context can be read
            // straight after.
            SendMessage(main, WM_MENUSELECT, item, reinterpret_cast<LPARAM>(holder));
            SendMessage(win32::chart().statusBar, SB_GETTEXT, SB_SIMPLEID,
                        reinterpret_cast<LPARAM>(line));
            context = win32::chart().helpContext;
        });
        EXPECT_EQ(std::string(line), s.line) << "item " << s.item;
        EXPECT_EQ(context, s.context) << "item " << s.item;
    }
}

// A dialog's caption and controls as the dump lists them, each control's rectangle mapped
// from the template's dialog units on the live dialog.
struct Control {
    const char* cls;
    // A text that begins with '#' names an image by its number; such a control is compared by its
    // top-left corner only.
    const char* text;
    int id;
    // In dialog units, relative to the dialog's client area; w and h are a size, not the right and
    // bottom edges.
    int x, y, w, h;
};

struct DialogCase {
    const char* name;
    int command;
    const char* caption;
    // The size of the client area in dialog units, without caption and frame.
    int width, height;
    std::vector<Control> controls;
};

// How much of a template's rectangle a control keeps on the screen: all of it (an up-down beside
// its buddy too), or its top-left corner (an icon takes the size of its image, a list box shows
// whole lines only, a drop-down list's height is that of its open list).
enum class Fit { Exact, TopLeft };

// One child window, either worked out from the template table or read from the dump. Both sides
// use the same type so that std::find can look for one among the other. The rectangle is in screen
// pixels.
struct Shown {
    std::string cls, text;
    int id;
    RECT rect;
    Fit fit = Fit::Exact;
    bool operator==(const Shown& o) const
    {
        // The enumerators compare in the order they are declared, so TopLeft is the greater one
        // and wins if either side has it. Entries from the dump keep the default Exact, and the
        // expected side alone decides. Swapping the enumerators would turn this round.
        Fit loosest = std::max(fit, o.fit);
        bool placed = rect.left == o.rect.left && rect.top == o.rect.top;
        bool sized =
            loosest != Fit::Exact || (rect.right == o.rect.right && rect.bottom == o.rect.bottom);
        return cls == o.cls && text == o.text && id == o.id && placed && sized;
    }
};

// GoogleTest finds PrintTo through the namespace of its argument, so it must stay beside the type.
// It makes messages show the case's name in place of its raw bytes.
void PrintTo(const DialogCase& c, std::ostream* os)
{
    *os << c.name;
}

void PrintTo(const Shown& s, std::ostream* os)
{
    *os << s.cls << " \"" << s.text << "\" " << s.id << " [" << s.rect.left << ", " << s.rect.top
        << ", " << s.rect.right << ", " << s.rect.bottom << "]";
}

// Gives the direct children of parent, in the dump's order. Children of those children have
// another parent number and are left out.
std::vector<Shown> childrenOf(const std::string& dump, HWND parent)
{
    std::vector<Shown> shown;
    const dump_test::Json tree = dump_test::parse(dump);
    for (const dump_test::Json& w : tree.at("windows")) {
        if (w.at("parent") != reinterpret_cast<std::uintptr_t>(parent))
            continue;
        const dump_test::Json& r = w.at("rect");
        // The four numbers are taken as left, top, right and bottom, the order in which RECT
        // declares its members.
        shown.push_back({w.at("class"), w.at("text"), w.at("id"), {r[0], r[1], r[2], r[3]}});
    }
    return shown;
}

class ExactDialog : public testing::TestWithParam<DialogCase> {};

// Opens the dialog through its menu command, maps the template's units with the live dialog's own
// font, and then looks for each resulting control in the dump. Nothing is fixed in pixels, so a
// change of font moves both sides together.
TEST_P(ExactDialog, HasItsCaptionAndEveryControlWhereItsTemplatePutsIt)
{
    const DialogCase& c = GetParam();
    Chart chart;
    // Added before the dialog opens, because the Search dialog's drop-down list is expected to
    // show this person already.
    chart.addPerson("Ann Lee", 1960, 5, 17);
    chart.command(c.command);
    HWND dialog = nullptr;
    char caption[128] = "";
    RECT client{}, size{0, 0, c.width, c.height};
    std::vector<Shown> expected;
    chart.ui([&] {
        // The active window is kept per thread, so this must be asked inside chart.ui. If the
        // command opened nothing, the assertion after the block would find the main window here.
        dialog = GetActiveWindow();
        GetWindowText(dialog, caption, sizeof caption);
        POINT origin{0, 0};
        ClientToScreen(dialog, &origin);
        GetClientRect(dialog, &client);
        MapDialogRect(dialog, &size);
        for (const Control& control : c.controls) {
            // Place and size are mapped each on its own, as the dialog manager does.
            RECT units{control.x, control.y, control.w, control.h};
            // MapDialogRect scales horizontally by a quarter of the font's base width. With a base
            // width of 6, x 21 and width 39 give 31.5 and 58.5, each rounded; their sum need not
            // be the 90 that 60 units give, so mapping the right edge instead could be off by a
            // pixel.
            MapDialogRect(dialog, &units);
            RECT r{origin.x + units.left, origin.y + units.top, origin.x + units.left + units.right,
                   origin.y + units.top + units.bottom};
            // Held as a string because == on two character pointers would compare addresses and
            // not the names.
            std::string cls = control.cls;
            Fit fit = cls == "LISTBOX" || cls == "COMBOBOX" || control.text[0] == '#' ? Fit::TopLeft
                                                                                      : Fit::Exact;
            // A drop-down list's text is the entry it shows: the one person, chosen at once.
            std::string text = cls == "COMBOBOX" ? "Ann Lee" : control.text;
            expected.push_back({cls, text, control.id, r, fit});
        }
    });
    ASSERT_NE(dialog, chart.mainWindow());
    EXPECT_STREQ(caption, c.caption);
    EXPECT_EQ(client.right - client.left, size.right);
    EXPECT_EQ(client.bottom - client.top, size.bottom);

    std::vector<Shown> shown = childrenOf(chart.driver.dump(), dialog);
    // The equal count rules out additional children, while the search below finds each expected
    // one wherever it stands in the list; the order of the children is not tested.
    EXPECT_EQ(shown.size(), expected.size());
    for (const Shown& e : expected)
        EXPECT_NE(std::find(shown.begin(), shown.end(), e), shown.end())
            << testing::PrintToString(e);
    chart.key(desk::Key::Escape);
}

const Control kGoToControls[] = {
    {"STATIC", "Month", -1, 32, 9, 19, 8}, {"STATIC", "Day", -1, 63, 9, 14, 8},
    {"STATIC", "Year", -1, 90, 9, 16, 8},  {"EDIT", "", 1001, 31, 22, 23, 14},
    {"EDIT", "", 1002, 59, 22, 23, 14},    {"EDIT", "", 1003, 87, 22, 23, 14},
    {"BUTTON", "OK", 1, 21, 46, 39, 14},   {"BUTTON", "Cancel", 2, 82, 46, 39, 14},
};

// The icon "#103" appears twice with the same class, text and id; only the positions 35 and 118
// tell the two apart.
const Control kAboutControls[] = {
    {"BUTTON", "OK", 1, 61, 88, 45, 14},
    {"STATIC", "", -1, 25, 12, 115, 31},
    {"STATIC", "#103", -1, 35, 22, 18, 20},
    {"STATIC", "Wavelore V2.0", -1, 58, 19, 50, 8},
    {"STATIC", "Wavelore 2.0", -1, 55, 29, 56, 8},
    {"STATIC", "#103", -1, 118, 22, 18, 20},
    {"STATIC", "A 32-bit Windows Application for", -1, 34, 48, 98, 8},
    {"STATIC", "Viewing and Querying Zidezevida", -1, 33, 58, 100, 8},
    {"STATIC", "1996", -1, 64, 74, 38, 8},
};

// Group boxes are of class BUTTON too. They are siblings of the controls they surround, not their
// parents, which is why they stand in the same flat list.
const Control kPersonControls[] = {
    {"BUTTON", "New Person", -1, 12, 15, 93, 114},
    {"STATIC", "First", -1, 22, 28, 14, 8},
    {"STATIC", "Last", -1, 61, 28, 14, 8},
    {"EDIT", "", 1008, 22, 40, 72, 14},
    {"STATIC", "Initials", -1, 22, 65, 20, 8},
    {"EDIT", "", 1009, 64, 65, 29, 12},
    {"STATIC", "Date of Birth:", -1, 22, 84, 39, 8},
    {"STATIC", "Month", -1, 22, 94, 19, 8},
    {"STATIC", "Day", -1, 47, 94, 14, 8},
    {"STATIC", "Year", -1, 72, 94, 16, 8},
    {"EDIT", "", 1010, 22, 105, 20, 14},
    {"EDIT", "", 1011, 47, 105, 20, 14},
    {"EDIT", "", 1012, 72, 105, 20, 14},
    {"BUTTON", "&Add >>", 1013, 112, 40, 40, 14},
    {"BUTTON", "R&emove <<", 1014, 112, 68, 40, 14},
    {"BUTTON", "Close", 1, 112, 96, 40, 14},
    {"BUTTON", "Current People", -1, 159, 15, 92, 114},
    {"LISTBOX", "", 1015, 170, 29, 71, 90},
};

// An up-down begins where its edit field ends: 57 + 61 = 118 for the three curves, 51 + 13 = 64
// for the month, 86 + 12 = 98 for the hot spot. Moving a field means moving its up-down as well.
// The texts in the fields are the values the dialog opens with.
const Control kSearchControls[] = {
    {"BUTTON", "", -1, 12, 4, 126, 87},
    {"STATIC", "Person", -1, 18, 18, 23, 8},
    {"STATIC", "Physical:", -1, 18, 35, 28, 8},
    {"STATIC", "Emotional:", -1, 18, 53, 33, 8},
    {"STATIC", "Intellectual:", -1, 18, 71, 34, 8},
    {"COMBOBOX", "", 1022, 57, 16, 72, 72},
    {"EDIT", "High", 1016, 57, 32, 61, 14},
    {"EDIT", "High", 1017, 57, 50, 61, 14},
    {"EDIT", "High", 1018, 57, 68, 61, 14},
    {UPDOWN_CLASS, "", 1019, 118, 32, 11, 14},
    {UPDOWN_CLASS, "", 1020, 118, 50, 11, 14},
    {UPDOWN_CLASS, "", 1021, 118, 68, 11, 14},
    {"BUTTON", "", -1, 12, 92, 126, 62},
    {"STATIC", "Start Date", -1, 18, 115, 31, 8},
    {"STATIC", "Search covers", -1, 18, 136, 45, 8},
    {"STATIC", "Month", -1, 51, 101, 19, 8},
    {"STATIC", "Day", -1, 79, 101, 14, 8},
    {"STATIC", "Year", -1, 107, 101, 16, 8},
    {"EDIT", "2", 1023, 51, 112, 13, 14},
    {UPDOWN_CLASS, "", 1024, 64, 112, 11, 14},
    {"EDIT", "1", 1025, 79, 112, 13, 14},
    {UPDOWN_CLASS, "", 1026, 92, 112, 11, 14},
    {"EDIT", "1996", 1027, 107, 112, 22, 14},
    {"EDIT", "200", 1028, 72, 133, 24, 14},
    {"STATIC", "months", -1, 106, 136, 23, 8},
    {"BUTTON", "", -1, 12, 155, 126, 27},
    // The dump gives texts in UTF-8: the plus-minus sign is two bytes there.
    {"STATIC", "Range of Hot Spot:    \xC2\xB1", -1, 18, 167, 67, 8},
    {"EDIT", "3", 1029, 86, 164, 12, 14},
    {UPDOWN_CLASS, "", 1030, 98, 164, 11, 14},
    {"STATIC", "days", -1, 113, 167, 16, 8},
    {"STATIC", "Dates found:", -1, 12, 188, 39, 8},
    {"STATIC", "", 1033, 52, 188, 36, 8},
    {"LISTBOX", "", 1032, 12, 199, 75, 84},
    {"BUTTON", "&Search", 1031, 99, 200, 39, 14},
    {"BUTTON", "&Go To", 1034, 99, 217, 39, 14},
    {"BUTTON", "&Next", 1035, 99, 234, 39, 14},
    {"BUTTON", "&Close", 2, 99, 251, 39, 14},
    {"BUTTON", "Help", 1038, 99, 268, 39, 14},
};

// The last argument makes the case's name part of the test's name, so one dialog can be run alone
// with a filter. GoogleTest wants these names unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Templates, ExactDialog,
    testing::Values(DialogCase{"GoToDate",
                               win32::kCmdGoToDate,
                               "Go to date",
                               142,
                               73,
                               {std::begin(kGoToControls), std::end(kGoToControls)}},
                    DialogCase{"About",
                               win32::kCmdAbout,
                               "Welcom to WAVELORE Version 2.0",
                               166,
                               113,
                               {std::begin(kAboutControls), std::end(kAboutControls)}},
                    DialogCase{"Person",
                               win32::kCmdPerson,
                               "Add / Remove Person",
                               264,
                               145,
                               {std::begin(kPersonControls), std::end(kPersonControls)}},
                    DialogCase{"Search",
                               win32::kCmdSearch,
                               "Search for Important Dates",
                               151,
                               293,
                               {std::begin(kSearchControls), std::end(kSearchControls)}}),
    [](const testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

} // namespace
