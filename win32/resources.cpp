/*
 * Holds the program's strings, menus, accelerators and images as constant tables and registers
 * them under the module's instance. Command numbers tie the tables together: a menu item and an
 * accelerator with the same number send the same command, and the string with that number is its
 * help line. registerChartResources gathers the tables, adds the dialog templates and has to run
 * before a resource is loaded by its id.
 */
#include "win32/resources.h"

#include <array>

#include "desk/winapi/module.h"
#include "win32/art/art.h"
#include "win32/dialogs.h"
#include "win32/resource_ids.h"

namespace win32 {

namespace {

using desk::AcceleratorTemplate;
using desk::MenuItemTemplate;

// The keys named in these texts are wording only; the binding is in kAcceleratorEntries. A changed
// key has to be changed in each place: Ctrl+P stands in strings 2 and 40002, in the Person item of
// kActionMenu and in the accelerator entry.
constexpr desk::StringResource kStrings[] = {
    {1, "Wavelore"},
    // Tooltips of the toolbar's buttons.
    {2, "Add/Remove a person (Ctrl+P)"},
    {3, "Goes to a date (D)"},
    {4, "Searches for dates (Ctrl+S)"},
    {5, "Back to today (T)"},
    {6, "Toggles auto curve moving (A)"},
    {7, "Toggles grid (Ctrl+G)"},
    {8, "Curve size: thin (1)"},
    {9, "Curve size: medium (2)"},
    {10, "Curve size: thick (3)"},
    {11, "Help topics (F1)"},
    {12, "About Wavelore"},
    // Menu help: the bar's pop-ups from 20, Move's sub-menus from 30, Options' from 39.
    {20, "Add/remove person, go to a date, back to today, search, or quit program. "},
    {21, "Moves curves and dates one day, week, month or year forward or backward."},
    {22, "Animation commands."},
    {23, "Changes grid and curve size options."},
    {24, "Help commands and about Wavelore program."},
    {30, "Moves curves and dates one day forward or backward."},
    {31, "Moves curves and dates one week forward or backward."},
    {32, "Moves curves and dates one month forward or backward."},
    {33, "Moves curves and dates one year forward or backward."},
    {40, "Changes size of curves."},
    // Menu help of the commands, under their numbers.
    {40002, "Adds and removes people (<Ctrl>+<P>). Press F1 for details."},
    {40003, "Goes to another date (<D>). Press F1 for details."},
    {40004, "Goes back to today (<T>)."},
    {40005, "Searches for important and/or common dates (<Ctrl>+<S>). Press F1 for details."},
    {40006, "Exits application (<F3>)."},
    {40007, "Moves curves and dates one day forward (->)."},
    {40008, "Moves curves and dates one day backward (<-)."},
    {40009, "Moves curves and dates one month forward (<Ins>)."},
    {40010, "Moves curves and dates one month backward (<del>)."},
    {40011, "Moves curves and dates one week forward (<up arrow>)."},
    {40012, "Moves curves and dates one week backward (<down arrow>)."},
    {40013, "Moves curves and dates one year forward (<PgUp>)."},
    {40014, "Moves curves and dates one year backward (<PgDn>)."},
    {40015, "Toggles on/off auto curve and date moving (<A>)."},
    {40016, "Toggles on/off grid display (<Ctrl>+<G>)."},
    {40017, "Help topics (<F1>)."},
    {40018, "General help of Wavelore program."},
    {40019, "Short keys for Wavelore. Press <F1> for details."},
    {40020, "Searches for a topic in Wavelore help."},
    {40021, "How to use help."},
    {40022, "Information about Wavelore application."},
    {40023, "Displays curves in thin size (<1>)."},
    {40024, "Displays curves in medium size (<2>)."},
    {40025, "Displays curves in thick size (<3>)."},
};

// An entry that sends a command. The text is a view, so its characters must outlive the menu, as
// literals do; the part after the tab is a label and binds no key.
constexpr MenuItemTemplate item(std::string_view text, int id, bool checked = false)
{
    MenuItemTemplate m{};
    m.text = text;
    m.id = id;
    m.checked = checked;
    return m;
}

// An entry that opens a further menu and has no command of its own. The span does not own the
// items, which is why each list is a constant at namespace scope, defined before the menu that
// uses it.
constexpr MenuItemTemplate popup(std::string_view text, std::span<const MenuItemTemplate> items)
{
    MenuItemTemplate m{};
    m.text = text;
    m.items = items;
    return m;
}

constexpr MenuItemTemplate separator()
{
    MenuItemTemplate m{};
    m.separator = true;
    return m;
}

constexpr MenuItemTemplate kSeparator = separator();

constexpr MenuItemTemplate kActionMenu[] = {
    item("&Person...\tCtrl+P", kCmdPerson),
    kSeparator,
    item("&Go to Date...\tD", kCmdGoToDate),
    item("&Today\tT", kCmdToday),
    kSeparator,
    item("&Search for Dates...\tCtrl+S", kCmdSearch),
    kSeparator,
    item("E&xit\tF3", kCmdExit),
};

constexpr MenuItemTemplate kDayMenu[] = {
    item("&Forward\t->", kCmdDayForward),
    item("&Backward\t<-", kCmdDayBackward),
};
// Up is forward and down is backward, as VK_UP and VK_DOWN are bound in the accelerators.
constexpr MenuItemTemplate kWeekMenu[] = {
    item("&Forward\tup", kCmdWeekForward),
    item("&Backward\tdown", kCmdWeekBackward),
};
constexpr MenuItemTemplate kMonthMenu[] = {
    item("&Forward\tIns", kCmdMonthForward),
    item("&Backward\tDel", kCmdMonthBackward),
};
constexpr MenuItemTemplate kYearMenu[] = {
    item("&Forward\tPgUp", kCmdYearForward),
    item("&Backward\tPgDn", kCmdYearBackward),
};
// Day, Week, Month, Year is also the order of help strings 30 to 33. The command numbers run
// differently, day, month, week, year, so a position here cannot be turned into a command by
// counting.
constexpr MenuItemTemplate kMoveMenu[] = {
    popup("&Day", kDayMenu),
    popup("&Week", kWeekMenu),
    popup("&Month", kMonthMenu),
    popup("&Year", kYearMenu),
};

constexpr MenuItemTemplate kAnimationMenu[] = {
    item("&Curve Moving\tA", kCmdCurveMoving),
};

// Each command is kCmdSizeBase plus the size: size 2 is 40022 + 2 = 40024. A new order or gap in
// the numbers would break that sum.
constexpr MenuItemTemplate kCurveSizeMenu[] = {
    item("Size 1\t1", kCmdSize1),
    item("Size 2\t2", kCmdSize2),
    item("Size 3\t3", kCmdSize3),
};
// The mark on Grid is just the menu's starting state; whether the grid is drawn depends on gridOn
// in ChartState. Curve Size stands at position 1, which counted from 39 gives its help string, 40.
constexpr MenuItemTemplate kOptionsMenu[] = {
    item("&Grid\tCtrl+G", kCmdGrid, true),
    popup("&Curve Size", kCurveSizeMenu),
};

// The number of About doubles as kCmdSizeBase, so giving it another number would also shift the
// base of the curve sizes.
constexpr MenuItemTemplate kHelpMenu[] = {
    item("&Contents\tF1", kCmdHelpContents),
    item("&General Help", kCmdGeneralHelp),
    item("&Keys Help", kCmdKeysHelp),
    item("&Search for Help on...", kCmdSearchHelp),
    item("&How to Use Help", kCmdHowToUseHelp),
    kSeparator,
    item("&About...", kCmdAbout),
};

// By position: 0 Action, 1 Move, 2 Animation, 3 Options, 4 Help; menu help relies on it.
constexpr MenuItemTemplate kMenuBar[] = {
    popup("&Action", kActionMenu),   popup("&Move", kMoveMenu), popup("An&imation", kAnimationMenu),
    popup("&Options", kOptionsMenu), popup("&Help", kHelpMenu),
};

constexpr desk::MenuResource kMenus[] = {{kMenuId, kMenuBar}};

// FVIRTKEY compares keys, not characters, so Caps Lock makes no difference. The modifiers must
// match exactly: G alone does nothing, as it is listed with kCtrl only. FNOINVERT keeps the menu
// bar from lighting up when a key is used.
constexpr std::uint16_t kPlain = FVIRTKEY | FNOINVERT;
constexpr std::uint16_t kCtrl = FVIRTKEY | FNOINVERT | FCONTROL;

// Letters must be in upper case, since virtual key codes equal the capitals; 'a' would be the code
// of a numeric keypad key. VK_PRIOR is PgUp and VK_NEXT is PgDn.
constexpr AcceleratorTemplate kAcceleratorEntries[] = {
    {kPlain, '1', kCmdSize1},
    {kPlain, '2', kCmdSize2},
    {kPlain, '3', kCmdSize3},
    {kPlain, 'A', kCmdCurveMoving},
    {kPlain, 'D', kCmdGoToDate},
    {kCtrl, 'G', kCmdGrid},
    {kCtrl, 'P', kCmdPerson},
    {kCtrl, 'S', kCmdSearch},
    {kPlain, 'T', kCmdToday},
    {kPlain, VK_DELETE, kCmdMonthBackward},
    {kPlain, VK_DOWN, kCmdWeekBackward},
    {kPlain, VK_F1, kCmdHelpContents},
    {kPlain, VK_F3, kCmdExit},
    {kPlain, VK_INSERT, kCmdMonthForward},
    {kPlain, VK_LEFT, kCmdDayBackward},
    {kPlain, VK_NEXT, kCmdYearBackward},
    {kPlain, VK_PRIOR, kCmdYearForward},
    {kPlain, VK_RIGHT, kCmdDayForward},
    {kPlain, VK_UP, kCmdWeekForward},
};

constexpr desk::AcceleratorResource kAccelerators[] = {{kAcceleratorsId, kAcceleratorEntries}};

constexpr desk::ImageResource kIcons[] = {{art::kWaveloreIconId, &art::kWaveloreIcon}};
// Registered only when registerChartResources is called with withPointers set.
constexpr desk::ImageResource kPointers[] = {
    {art::kCalendarPointerId, &art::kCalendarPointer},
    {art::kPeoplePointerId, &art::kPeoplePointer},
    {art::kSearchPointerId, &art::kSearchPointer},
};
constexpr desk::ImageResource kBitmaps[] = {{art::kToolbarBitmapId, &art::kToolbarBitmap}};

} // namespace

void registerChartResources(HINSTANCE instance, bool withPointers)
{
    desk::ResourceTable table;
    table.strings = kStrings;
    table.menus = kMenus;
    table.accelerators = kAccelerators;
    table.dialogs = dialogTemplates();
    table.icons = kIcons;
    table.bitmaps = kBitmaps;
    // The plain edition is built without pointer shapes of its own.
    if (withPointers)
        table.pointers = kPointers;
    desk::winapi::registerResources(instance, table);
}

} // namespace win32
