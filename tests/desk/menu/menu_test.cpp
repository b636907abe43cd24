// The menu loop as the window hears it, the hook inside it, and the menu's check marks.

#include <algorithm>

#include <gtest/gtest.h>

#include "desk/menu/menu.h"
#include "tests/desk/framed_program.h"
#include "tests/dump_tree.h"

using frames::Program;
using Log = std::vector<std::string>;

namespace {

// Only the menu's own messages, in order.
Log menuMessages(const Log& log)
{
    // The prefix "init" takes in both "initmenu" and "initmenupopup". "syscommand" needs its own
    // test because rfind(..., 0) matches at the start of the entry alone, so "command" does not
    // cover it. Hook, key and size entries drop out.
    Log out;
    for (const std::string& e : log)
        if (e.rfind("init", 0) == 0 || e.rfind("menuselect", 0) == 0 ||
            e.rfind("command", 0) == 0 || e.rfind("syscommand", 0) == 0)
            out.push_back(e);
    return out;
}

// Index of the first such entry, or log.size() when there is none. Comparing with size() therefore
// tests for presence, and an order check with EXPECT_LT fails if its earlier entry is missing.
std::ptrdiff_t where(const Log& log, const std::string& entry)
{
    return std::find(log.begin(), log.end(), entry) - log.begin();
}

} // namespace

TEST(MenuLoop, ClickingThroughTheMenusTellsTheWindowEveryStepAndThenTheCommand)
{
    Program program;
    HMENU bar = program.bar(), move = program.sub(bar, 1), day = program.sub(move, 0);

    program.driver.click(Program::centre(program.menuItem(bar, 1)));
    // An entry reads item, flags in hex, menu. The item is a position for a pop-up and a command
    // id otherwise. Flags 8090 are 8000 for the mouse, 80 for highlighted and 10 for a pop-up; the
    // keyboard tests below see 0090 for the same kind of item.
    EXPECT_EQ(menuMessages(program.settle()),
              (Log{"initmenu bar", "menuselect 1 8090 bar", "initmenupopup move 1 0"}));

    program.driver.move(Program::centre(program.menuItem(move, 0)));
    EXPECT_EQ(menuMessages(program.settle()),
              (Log{"menuselect 0 8090 move", "initmenupopup day 0 0"}));

    program.driver.click(Program::centre(program.menuItem(day, 1)));
    // "menuselect 0 ffff 0" is the notice that the menu has closed. It has to come before the
    // command, so the window handles the command with the menu already gone.
    EXPECT_EQ(menuMessages(program.settle()),
              (Log{"menuselect 40008 8080 day", "menuselect 0 ffff 0", "command 40008 0"}));
}

TEST(MenuLoop, TheKeyboardWalksTheBarAndTheSubMenus)
{
    Program program;
    // F10 selects the first bar item without opening it, so no initmenupopup follows until Down.
    // That opens the pop-up and selects its first item, itself a pop-up, which Right then enters.
    program.driver.key(desk::functionKey(10));
    program.driver.key(desk::Key::Right);
    program.driver.key(desk::Key::Down);
    program.driver.key(desk::Key::Right);
    EXPECT_EQ(menuMessages(program.settle()),
              (Log{"initmenu bar", "menuselect 0 0090 bar", "menuselect 1 0090 bar",
                   "initmenupopup move 1 0", "menuselect 0 0090 move", "initmenupopup day 0 0",
                   "menuselect 40007 0080 day"}));
    program.driver.key(desk::Key::Down);
    program.driver.key(desk::Key::Enter);
    EXPECT_EQ(menuMessages(program.settle()),
              (Log{"menuselect 40008 0080 day", "menuselect 0 ffff 0", "command 40008 0"}));
}

TEST(MenuLoop, AltPressedAndReleasedAloneSelectsTheBar)
{
    Program program;
    program.driver.key(desk::Key::Alt);
    EXPECT_EQ(menuMessages(program.settle()), (Log{"initmenu bar", "menuselect 0 0090 bar"}));
    // A second Alt leaves the bar again: the closing notice comes alone, with no command after it.
    program.driver.key(desk::Key::Alt);
    EXPECT_EQ(menuMessages(program.settle()), Log{"menuselect 0 ffff 0"});
}

TEST(MenuLoop, AProgramClosedWhileAMenuIsOpenStillEnds)
{
    Program program;
    program.driver.key(desk::letterKey('m'), desk::kAlt);
    // Settling first makes sure the menu is open by the time the program is asked to quit.
    program.settle();
    EXPECT_TRUE(program.driver.quit());
}

TEST(MenuLoop, AltWithAMnemonicOpensItsPopupAndEscapeBacksOutStepByStep)
{
    Program program;
    program.driver.key(desk::letterKey('o'), desk::kAlt);
    // Opening by mnemonic selects the first item as well. Its flags 0088 are 80 for highlighted
    // plus 8 for checked, the check mark that Grid starts with.
    EXPECT_EQ(menuMessages(program.settle()),
              (Log{"initmenu bar", "menuselect 3 0090 bar", "initmenupopup options 3 0",
                   "menuselect 40016 0088 options"}));
    program.driver.key(desk::Key::Escape);
    EXPECT_EQ(menuMessages(program.settle()), Log{}); // back on the bar, still open
    program.driver.key(desk::Key::Escape);
    EXPECT_EQ(menuMessages(program.settle()), Log{"menuselect 0 ffff 0"});

    // A mnemonic inside a pop-up chooses its item at once.
    program.driver.key(desk::letterKey('a'), desk::kAlt);
    program.driver.key(desk::letterKey('x'));
    Log seen = menuMessages(program.settle());
    ASSERT_FALSE(seen.empty());
    // The steps of opening the pop-up are in the same log, so the comparison takes the last two
    // entries: the close and then the command.
    EXPECT_EQ(Log(seen.end() - 2, seen.end()), (Log{"menuselect 0 ffff 0", "command 40006 0"}));
}

TEST(MenuLoop, AGrayedItemIsNotChosenAndAPressOutsideClosesTheMenu)
{
    Program program;
    HMENU bar = program.bar(), help = program.sub(bar, 4);
    program.driver.click(Program::centre(program.menuItem(bar, 4)));
    program.settle();
    program.driver.click(Program::centre(program.menuItem(help, 0)));
    Log seen = menuMessages(program.settle());
    // 8081 is 8080 plus 1 for grayed: the item is still reported as selected. As this is the last
    // entry, no closing notice followed and the menu is still open for the press outside.
    EXPECT_EQ(seen.back(), "menuselect 40022 8081 help");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "command 40022 0"), 0);
    program.driver.click({500, 400});
    EXPECT_EQ(menuMessages(program.settle()), Log{"menuselect 0 ffff 0"});
    // That press went no further than closing the menu.
    program.driver.click(Program::centre(program.menuItem(bar, 2)));
    // This bar item is a command and not a pop-up, hence 8080 without the 10, and one click
    // selects it, closes the menu and sends the command. A new "initmenu bar" shows that the
    // earlier loop had really ended.
    EXPECT_EQ(menuMessages(program.settle()), (Log{"initmenu bar", "menuselect 40015 8080 bar",
                                                   "menuselect 0 ffff 0", "command 40015 0"}));
}

TEST(MenuLoop, TheHookSeesTheKeysBeforeTheLoopActsAndF1ReachesTheWindowMeanwhile)
{
    frames::Options options;
    options.hook = true;
    Program program(options);
    program.driver.key(desk::functionKey(10));
    program.driver.key(desk::Key::Down);
    program.driver.key(desk::functionKey(1));
    Log open = program.settle();
    EXPECT_NE(where(open, "hook 2 keydown 40"), std::ptrdiff_t(open.size()));
    // Keys appear in hook entries as virtual key codes: 40 is Down, 27 is Escape. The hook must
    // hear Down before the pop-up it opens is announced.
    EXPECT_LT(where(open, "hook 2 keydown 40"), where(open, "initmenupopup action 0 0"));
    EXPECT_NE(where(open, "user+1 2"), std::ptrdiff_t(open.size())); // while the menu is open
    // F1 must not end the loop, or the Escapes below would have nothing left to close.
    EXPECT_EQ(std::count(open.begin(), open.end(), "menuselect 0 ffff 0"), 0);

    // One Escape closes the pop-up, the other leaves the bar.
    program.driver.key(desk::Key::Escape);
    program.driver.key(desk::Key::Escape);
    Log closed = program.settle();
    EXPECT_LT(where(closed, "hook 2 keydown 27"), where(closed, "menuselect 0 ffff 0"));

    // Outside a menu loop the hook is not asked.
    program.driver.key(desk::functionKey(1));
    Log outside = program.settle();
    EXPECT_EQ(std::count_if(outside.begin(), outside.end(),
                            [](const std::string& e) { return e.rfind("hook", 0) == 0; }),
              0);
}

TEST(MenuMarks, CheckMenuItemByCommandReachesSubMenusAndByPositionTheMenuItself)
{
    Program program;
    HMENU bar = program.bar(), options = program.sub(bar, 3), size = program.sub(options, 1);
    program.ui([&] {
        // CheckMenuItem returns the state before the change, so these expectations also pin down
        // how the menu was loaded. The search by command starts at the bar and finds the item two
        // levels down, in Size.
        EXPECT_EQ(CheckMenuItem(bar, frames::kSize3, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
        EXPECT_EQ(GetMenuState(size, 2, MF_BYPOSITION) & MF_CHECKED, MF_CHECKED);
        EXPECT_EQ(CheckMenuItem(options, 0, MF_BYPOSITION | MF_UNCHECKED), MF_CHECKED);
        // An unknown id gives -1, which as a DWORD is 0xFFFFFFFF.
        EXPECT_EQ(CheckMenuItem(bar, 12345, MF_BYCOMMAND | MF_CHECKED), DWORD(-1));
        // MF_GRAYED is the old state here; the dump below has About with "grayed" false.
        EXPECT_EQ(EnableMenuItem(bar, frames::kAbout, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    });
    const dump_test::Json dump = dump_test::parse(program.driver.dump());
    const dump_test::Json* frame = dump_test::windowOf(dump, "Framed", "Framed");
    ASSERT_NE(frame, nullptr);
    const dump_test::Json& menu = frame->at("menu");
    EXPECT_EQ(menu.at(0).at("text"), "&Action");
    // Options, then Size within it; About is the Help menu's.
    const dump_test::Json& optionItems = menu.at(3).at("items");
    const dump_test::Json& sizeItems = optionItems.at(1).at("items");
    using dump_test::Json;
    EXPECT_EQ(sizeItems.at(2),
              Json({{"text", "Size 3"}, {"id", 40025}, {"checked", true}, {"grayed", false}}));
    EXPECT_EQ(optionItems.at(0).at("text"), "&Grid\tCtrl+G");
    EXPECT_EQ(optionItems.at(0).at("checked"), false);
    EXPECT_EQ(menu.back().at("items").back(),
              Json({{"text", "&About..."}, {"id", 40022}, {"checked", false}, {"grayed", false}}));
}

TEST(MenuBar, SetMenuAddsTheBarToTheFrameAndTheClientShrinksByIt)
{
    frames::Options options;
    options.withMenu = false;
    Program program(options);
    RECT client{};
    program.ui([&] { GetClientRect(program.window, &client); });
    EXPECT_EQ(client.right, 880);
    EXPECT_EQ(client.bottom, 623);
    // Takes the entries logged so far out of the way, so that the counts below concern SetMenu
    // alone.
    program.take();
    program.ui([&] {
        SetMenu(program.window,
                LoadMenu(reinterpret_cast<HINSTANCE>(GetWindowLong(program.window, GWL_HINSTANCE)),
                         MAKEINTRESOURCE(107)));
        // Read in the same call as SetMenu, so the client area must already have shrunk when
        // SetMenu returns: from 623 to 604, 19 pixels for the bar.
        GetClientRect(program.window, &client);
    });
    EXPECT_EQ(client.bottom, 604);
    Log seen = program.settle();
    // Told once of its new client size, and once is all.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "size 0 880,604"), 1);
    // Counts size entries of whatever value, so an extra one with an intermediate size would fail
    // too.
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                            [](const std::string& e) { return e.rfind("size ", 0) == 0; }),
              1);
}

TEST(MenuLabels, TheDialectsMarkerMarksTheMnemonicAndATabStartsTheKey)
{
    struct Case {
        const char* text;
        char32_t marker;
        const char32_t* left;
        const char32_t* right;
        // Index into `left` after the markers are taken out, or -1 when no character is marked;
        // the mnemonic is then 0.
        int underline;
        char32_t mnemonic;
    };
    // In "Fish && &Chips" the doubled marker becomes one plain "&", which leaves "Fish & Chips"
    // with the C at index 7. Mnemonics come out in lower case, also beyond ASCII, as Ä gives ä.
    const Case cases[] = {
        {"&Forward\t->", U'&', U"Forward", U"->", 0, U'f'},
        {"~Backward\t↓", U'~', U"Backward", U"↓", 0, U'b'},
        {"Go to ~Today\tT", U'~', U"Go to Today", U"T", 6, U't'},
        {"E&xit\tF3", U'~', U"E&xit", U"F3", -1, 0}, // the other platform's marker is text
        {"Fish && &Chips", U'&', U"Fish & Chips", U"", 7, U'c'},
        {"Ma&ÄRCHEN", U'&', U"MaÄRCHEN", U"", 2, U'ä'},
    };
    for (const Case& c : cases) {
        desk::MenuLabel label = desk::parseLabel(c.text, c.marker);
        EXPECT_EQ(label.left, std::u32string(c.left)) << c.text;
        EXPECT_EQ(label.right, std::u32string(c.right)) << c.text;
        EXPECT_EQ(label.underline, c.underline) << c.text;
        EXPECT_EQ(label.mnemonic, c.mnemonic) << c.text;
    }
    desk::Menu menu;
    // The second item is a separator. It has no mnemonic but still counts as a position, so Move
    // is found at 2.
    menu.items = {{"~Action", 1}, {"", 0, 0, false, false, true}, {"~Move", 2}, {"~Animation", 3}};
    EXPECT_EQ(desk::findMnemonic(menu, U'M', U'~'), 2);
    EXPECT_EQ(desk::findMnemonic(menu, U'a', U'~'), 0);
    EXPECT_EQ(desk::findMnemonic(menu, U'a', U'~', 0), 3); // the next one with it
    // With "&" as the marker the tildes are ordinary text, so no item has a mnemonic and the
    // answer is -1.
    EXPECT_EQ(desk::findMnemonic(menu, U'a', U'&'), -1);
}
