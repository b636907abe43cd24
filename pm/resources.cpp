/*
 * Describes the chart's strings, menus, keys, pointers and icon as constant data built at compile
 * time, and hands them over in one call. The menu is nested from the inside out: item arrays come
 * first, submenu templates view them and the bar views those, so an array must stand above the one
 * that uses it. Menu rows and accelerator rows meet only in their command numbers, which lets a
 * key and a menu choice ask for the same action. registerChartResources joins these tables with
 * the dialog templates.
 */
#include "pm/resources.h"

#include "desk/pmapi/os2.h"
#include "desk/pmapi/program.h"
#include "pm/art/art.h"
#include "pm/dialogs.h"
#include "pm/resource_ids.h"

namespace pm {

namespace {

using desk::AcceleratorTemplate;
using desk::MenuItemTemplate;

// Number 100 belongs to a dialog as well; strings and dialogs go into separate members of the
// table.
constexpr desk::StringResource kStrings[] = {
    {kTitleString, "Zidezevida: Physical, Emotional, Intellectual"},
};

constexpr MenuItemTemplate item(std::string_view text, int id, std::uint32_t style = MIS_TEXT)
{
    MenuItemTemplate m{};
    m.text = text;
    m.id = id;
    m.style = style;
    return m;
}

// Stores a view of the items, not a copy, so the array passed in must live as long as the menu;
// the namespace-level arrays below do.
constexpr MenuItemTemplate submenu(std::string_view text, int id,
                                   std::span<const MenuItemTemplate> items)
{
    MenuItemTemplate m = item(text, id, MIS_TEXT | MIS_SUBMENU);
    m.items = items;
    return m;
}

// Separators are disabled separator items.
constexpr MenuItemTemplate separator()
{
    MenuItemTemplate m{};
    m.separator = true;
    m.grayed = true;
    m.style = MIS_SEPARATOR;
    return m;
}

constexpr MenuItemTemplate kSeparator = separator();

// Texts as stored: "~" marks the mnemonic, a tab the key beside it. The desk keeps them in
// UTF-8; the program reads the week's arrows as code page 437's 0x18 and 0x19.
constexpr MenuItemTemplate kActionItems[] = {
    item("~Person...\tCtrl+P", kCmdPerson),
    kSeparator,
    item("~Go to Date...\tD", kCmdGoToDate),
    item("Go to ~Today\tT", kCmdToday),
    kSeparator,
    item("~Search for Dates...\tCtrl+S", kCmdSearch),
    kSeparator,
    item("E~xit\tF3", kCmdExit),
};
// The key named after the tab is only a label. The key itself works through its row in
// kAcceleratorEntries, so the two must change together: "->" here goes with VK_RIGHT there.
constexpr MenuItemTemplate kDayItems[] = {
    item("~Forward\t->", kCmdDayForward),
    item("~Backward\t<-", kCmdDayBackward),
};
constexpr MenuItemTemplate kWeekItems[] = {
    item("~Forward\t\u2191", kCmdWeekForward),
    item("~Backward\t\u2193", kCmdWeekBackward),
};
constexpr MenuItemTemplate kMonthItems[] = {
    item("~Forward\tIns", kCmdMonthForward),
    item("~Backward\tDel", kCmdMonthBackward),
};
constexpr MenuItemTemplate kYearItems[] = {
    item("~Forward\tPgUp", kCmdYearForward),
    item("~Backward\tPgDn", kCmdYearBackward),
};
constexpr MenuItemTemplate kMoveItems[] = {
    submenu("~Day", kDayMenu, kDayItems),
    submenu("~Week", kWeekMenu, kWeekItems),
    submenu("~Month", kMonthMenu, kMonthItems),
    submenu("~Year", kYearMenu, kYearItems),
};
constexpr MenuItemTemplate kAnimationItems[] = {
    item("~Curve Moving\tA", kCmdCurveMoving),
};
constexpr MenuItemTemplate kOptionItems[] = {
    item("~Grid\tCtrl+G", kCmdGrid),
};
// MIS_HELP makes Presentation Manager send WM_HELP for this item in place of WM_COMMAND.
constexpr MenuItemTemplate kHelpItems[] = {
    item("~Help...", kCmdHelp, MIS_TEXT | MIS_HELP),
    kSeparator,
    item("Ab~out...", kCmdAbout),
};
constexpr MenuItemTemplate kMenuBar[] = {
    submenu("~Action", kActionMenu, kActionItems),
    submenu("~Move", kMoveMenu, kMoveItems),
    submenu("~Animation", kAnimationMenu, kAnimationItems),
    submenu("~Option", kOptionMenu, kOptionItems),
    submenu("~Help", kHelpMenu, kHelpItems),
};

constexpr desk::MenuResource kMenus[] = {{kFrameResources, kMenuBar}};

// Each character key once in lower and once in upper case.
constexpr std::uint16_t kCtrlChar = AF_CHAR | AF_CONTROL;
// A character row matches the exact character code, so a lone lower-case row would miss the key
// under Shift or Caps Lock. Virtual keys have no case and need one row.
constexpr AcceleratorTemplate kAcceleratorEntries[] = {
    {kCtrlChar, 'p', kCmdPerson},
    {kCtrlChar, 'P', kCmdPerson},
    {AF_CHAR, 'd', kCmdGoToDate},
    {AF_CHAR, 'D', kCmdGoToDate},
    {AF_CHAR, 't', kCmdToday},
    {AF_CHAR, 'T', kCmdToday},
    {kCtrlChar, 's', kCmdSearch},
    {kCtrlChar, 'S', kCmdSearch},
    {kCtrlChar, 'g', kCmdGrid},
    {kCtrlChar, 'G', kCmdGrid},
    {AF_CHAR, 'a', kCmdCurveMoving},
    {AF_CHAR, 'A', kCmdCurveMoving},
    {AF_VIRTUALKEY, VK_F3, kCmdExit},
    {AF_VIRTUALKEY, VK_RIGHT, kCmdDayForward},
    {AF_VIRTUALKEY, VK_LEFT, kCmdDayBackward},
    {AF_VIRTUALKEY, VK_UP, kCmdWeekForward},
    {AF_VIRTUALKEY, VK_DOWN, kCmdWeekBackward},
    {AF_VIRTUALKEY, VK_INSERT, kCmdMonthForward},
    {AF_VIRTUALKEY, VK_DELETE, kCmdMonthBackward},
    {AF_VIRTUALKEY, VK_PAGEUP, kCmdYearForward},
    {AF_VIRTUALKEY, VK_PAGEDOWN, kCmdYearBackward},
};
// Six letter commands in two cases each and nine virtual keys: 6 * 2 + 9 = 21. A new row must
// raise this number.
static_assert(std::size(kAcceleratorEntries) == 21);

constexpr desk::AcceleratorResource kAccelerators[] = {{kFrameResources, kAcceleratorEntries}};

constexpr desk::ImageResource kPointers[] = {
    {art::kApplicationPointerId, &art::kApplicationPointer},
    {art::kPeoplePointerId, &art::kPeoplePointer},
    {art::kCalendarPointerId, &art::kCalendarPointer},
    {art::kSearchPointerId, &art::kSearchPointer},
};
// Pointer 1 is the frame's icon too.
constexpr desk::ImageResource kIcons[] = {{art::kApplicationPointerId, &art::kApplicationPointer}};

} // namespace

void registerChartResources()
{
    // Only this struct is local; the arrays assigned to it have static storage and outlast the
    // call.
    desk::ResourceTable table;
    table.strings = kStrings;
    table.menus = kMenus;
    table.accelerators = kAccelerators;
    table.dialogs = dialogTemplates();
    table.pointers = kPointers;
    table.icons = kIcons;
    desk::pmapi::registerResources(table);
}

} // namespace pm
