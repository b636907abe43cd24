// The controls where their behaviour is not obvious: the edit's change notices and limits,
// its selection and clipboard; the sorted list; the drop-down list; the up-down's wrap and
// its buddy.

#include <gtest/gtest.h>

#include "desk/desk.h"
#include "desk/widgets/auto_repeat.h"
#include "desk/widgets/caret_blink.h"
#include "tests/desk/dialog_program.h"
#include "tests/dump_tree.h"

using namespace dialogtest;
using desk::Key;

namespace {

// Each test gets a fresh program with its modal dialog open. The focus starts in kName, so a test
// that types without calling focus() writes there. Input goes through the driver and waits for
// idle, while direct calls on controls run on the UI thread.
struct Controls : ::testing::Test {
    Program program;
    void SetUp() override { program.openModal(); }
    void press(Key key, desk::Modifiers modifiers = 0)
    {
        program.driver.key(key, modifiers);
        program.driver.waitIdle();
    }
    void type(const char* text)
    {
        program.driver.type(text);
        program.driver.waitIdle();
    }
    LRESULT send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        // The lambda writes `r` by reference and `lParam` may point into the caller's frame, so
        // this relies on ui() returning only when the task is done.
        LRESULT r = 0;
        program.ui([&] { r = SendDlgItemMessage(dialog, id, message, wParam, lParam); });
        return r;
    }
    // The control's entry in the dump; empty when it is not there.
    dump_test::Json dumpedControl(int id)
    {
        const dump_test::Json dump = dump_test::parse(program.driver.dump());
        const dump_test::Json* control = dump_test::control(dump, id);
        // Returned by value, because the parsed dump is local to this function.
        return control ? *control : dump_test::Json::object();
    }
    void focus(int id)
    {
        program.ui([id] { SetFocus(GetDlgItem(dialog, id)); });
    }
};

} // namespace

TEST_F(Controls, AnEditReportsEveryChangeAlsoWhenTheProgramSetsTheText)
{
    program.ui([] { SetDlgItemText(dialog, kOther, "set"); });
    // 768 is EN_CHANGE. One SetDlgItemText gives one notice, while the two typed letters below
    // give one each.
    EXPECT_EQ(program.take(), (std::vector<std::string>{"command 102 768"}));
    type("ab");
    EXPECT_EQ(program.take(), (std::vector<std::string>{"command 101 768", "command 101 768"}));
    // The program's text leaves the caret at its start.
    focus(kOther);
    type("x");
    EXPECT_EQ(program.text(kOther), "xset");
}

TEST_F(Controls, AnEditTakesNoMoreThanItsLimit)
{
    send(kName, EM_LIMITTEXT, 2);
    type("abc");
    // The third letter finds the field full and is dropped.
    EXPECT_EQ(program.text(kName), "ab");
    // Over a selection the new text replaces it, within the limit.
    press(Key::Home, desk::kShift);
    type("xyz");
    // Shift+Home selected "ab", so "x" replaces both letters, "y" fills the second place and "z"
    // is refused.
    EXPECT_EQ(program.text(kName), "xy");
    press(Key::Left, desk::kShift);
    type("9");
    // Shift+Left selected only the "y". The field is full, yet "9" is accepted because the
    // selected letter goes first.
    EXPECT_EQ(program.text(kName), "x9");
}

TEST_F(Controls, AnEditEditsWithTheKeysAndCopiesBetweenFields)
{
    type("hello");
    press(Key::Left);
    press(Key::Left);
    press(Key::Backspace);
    press(Key::Delete);
    // Two steps left put the caret at "hel|lo". Backspace takes the first "l" and Delete the
    // second, leaving "he|o".
    EXPECT_EQ(program.text(kName), "heo");
    press(Key::Home);
    press(Key::End, desk::kShift);
    press(desk::letterKey('c'), desk::kControl);
    focus(kOther);
    press(desk::letterKey('v'), desk::kControl);
    press(desk::letterKey('v'), desk::kControl);
    // Each paste leaves the caret behind the pasted text, so the second one is appended rather
    // than put in front or over the first.
    EXPECT_EQ(program.text(kOther), "heoheo");
    focus(kName);
    // Both keys are needed with the anchor at the start, where Home and Shift+End left it: the
    // first collapses the selection there and the second spreads it over the whole text. With the
    // anchor at the end they would select nothing.
    press(Key::Home, desk::kShift);
    press(Key::End, desk::kShift);
    press(desk::letterKey('x'), desk::kControl);
    EXPECT_EQ(program.text(kName), "");
}

TEST_F(Controls, DraggingAcrossAnEditSelectsWhatItPasses)
{
    type("hello");
    desk::Point start = program.at(kName, 3, 8);
    // Posts one raw mouse event without waiting, so the drag is sent as a sequence and the test
    // waits once, after the release.
    auto mouse = [&](desk::InputKind kind, desk::Point at) {
        desk::InputEvent e;
        e.kind = kind;
        e.at = at;
        program.driver.press(e);
    };
    // From before the first letter to far past the field's right edge: the capture holds.
    mouse(desk::InputKind::ButtonDown, start);
    mouse(desk::InputKind::MouseMove, {start.x + 400, start.y});
    mouse(desk::InputKind::ButtonUp, {start.x + 400, start.y});
    program.driver.waitIdle();
    type("x");
    // Only a selection of all five letters leaves a lone "x"; a letter the drag missed would still
    // stand beside it.
    EXPECT_EQ(program.text(kName), "x");
}

TEST_F(Controls, TabIntoAnEditSelectsItsTextSoTypingReplacesIt)
{
    program.ui([] { SetDlgItemText(dialog, kOther, "old"); });
    // Tab selects the text it arrives at, where focus() does not: in the first test of this
    // fixture typing after focus() gave "xset", the old text kept.
    press(Key::Tab);
    type("new");
    EXPECT_EQ(program.text(kOther), "new");
}

TEST_F(Controls, AReadOnlyEditKeepsItsText)
{
    // Read-only stops the user's keys, not the program, which can still set the text.
    program.ui([] { SetDlgItemText(dialog, kLevel, "fixed"); });
    focus(kLevel);
    type("x");
    press(Key::Backspace);
    EXPECT_EQ(program.text(kLevel), "fixed");
}

TEST_F(Controls, ASortedListPutsEachItemInItsPlaceIgnoringCase)
{
    for (const char* name : {"bob", "Anna", "carl", "anna"})
        send(kList, LB_ADDSTRING, 0, LPARAM(name));
    EXPECT_EQ(send(kList, LB_GETCOUNT), 4);
    std::vector<std::string> items;
    for (int i = 0; i < 4; ++i) {
        char buffer[32] = {};
        // LB_GETTEXT returns the length it copied, so it must agree with LB_GETTEXTLEN for the
        // same row.
        ASSERT_EQ(send(kList, LB_GETTEXT, WPARAM(i), LPARAM(buffer)),
                  send(kList, LB_GETTEXTLEN, WPARAM(i)));
        items.push_back(buffer);
    }
    // "anna" equals "Anna" when case is ignored, and the later one goes behind the earlier.
    EXPECT_EQ(items, (std::vector<std::string>{"Anna", "anna", "bob", "carl"}));
    EXPECT_EQ(send(kList, LB_GETTEXT, 9, 0), LB_ERR);
    // LB_DELETESTRING returns how many items remain, here 3 of 4. An index past the end, like 9
    // above or 7 below, gives LB_ERR.
    EXPECT_EQ(send(kList, LB_DELETESTRING, 1), 3);
    EXPECT_EQ(send(kList, LB_DELETESTRING, 7), LB_ERR);
}

TEST_F(Controls, AListTellsTheUsersChoicesButNotTheProgramsOwn)
{
    for (const char* name : {"a", "b", "c"})
        send(kList, LB_ADDSTRING, 0, LPARAM(name));
    // Adding items selects none of them, and LB_GETCURSEL answers LB_ERR until something is
    // chosen.
    EXPECT_EQ(send(kList, LB_GETCURSEL), LB_ERR);
    send(kList, LB_SETCURSEL, 0);
    EXPECT_TRUE(program.take().empty());
    focus(kList);
    press(Key::Down);
    EXPECT_EQ(send(kList, LB_GETCURSEL), 1);
    // 1 is LBN_SELCHANGE. The key moved the selection from row 0, set by the program without a
    // notice, to row 1.
    EXPECT_EQ(program.take(), (std::vector<std::string>{"command 105 1"}));
    // Clicking the third row selects it; a double click says so too.
    desk::Point row = program.at(kList, 10, 2 + 2 * 13 + 4);
    // The y offset is 2 + 26 + 4 = 32: two rows of 13 pixels are skipped and the point falls
    // inside the third.
    program.driver.doubleClick(row);
    program.driver.waitIdle();
    EXPECT_EQ(send(kList, LB_GETCURSEL), 2);
    // The first click of the pair changes the selection, the second reports LBN_DBLCLK, which is
    // 2.
    EXPECT_EQ(program.take(), (std::vector<std::string>{"command 105 1", "command 105 2"}));
}

TEST_F(Controls, AListScrollsToKeepTheSelectionInView)
{
    for (int i = 0; i < 20; ++i) {
        // Counting from 10 gives every name two digits, so the sorted list keeps them in the order
        // added. With "item 2" and "item 10" the text order would differ from the number order.
        std::string name = "item " + std::to_string(10 + i);
        send(kList, LB_ADDSTRING, 0, LPARAM(name.c_str()));
    }
    focus(kList);
    press(Key::End);
    EXPECT_EQ(send(kList, LB_GETCURSEL), 19);
    // The last row shows: a click just above the bottom edge picks it.
    desk::Point bottom = program.at(kList, 10, 0);
    RECT r{};
    program.ui([&] { GetClientRect(GetDlgItem(dialog, kList), &r); });
    program.driver.click({bottom.x, bottom.y + r.bottom - 4});
    program.driver.waitIdle();
    // The selection was 19 already, so the click proves something only by not changing it: in a
    // list that had not scrolled, the bottom row would be an earlier item.
    EXPECT_EQ(send(kList, LB_GETCURSEL), 19);
}

TEST_F(Controls, ADropDownListOpensWithAltDownAndChoosesWithTheKeys)
{
    for (const char* name : {"Zed", "Amy", "Common of all"})
        send(kCombo, CB_ADDSTRING, 0, LPARAM(name));
    send(kCombo, CB_SETCURSEL, 0);
    focus(kCombo);
    // Drops the notices so far, so that the comparison below sees only what the user's keys
    // caused.
    program.take();
    press(Key::Down, desk::kAlt);
    EXPECT_EQ(send(kCombo, CB_GETDROPPEDSTATE), TRUE);
    press(Key::Down);
    press(Key::Enter); // closes the list, not the dialog
    EXPECT_EQ(send(kCombo, CB_GETDROPPEDSTATE), FALSE);
    EXPECT_EQ(send(kCombo, CB_GETCURSEL), 1);
    char buffer[32] = {};
    send(kCombo, CB_GETLBTEXT, 1, LPARAM(buffer));
    EXPECT_STREQ(buffer, "Amy"); // in the order given
    // One CBN_SELCHANGE, for the item that Enter took; the program's own CB_SETCURSEL is not among
    // the notices.
    EXPECT_EQ(program.take(), (std::vector<std::string>{"command 106 1"}));
    press(Key::Down); // closed, the arrows still choose
    EXPECT_EQ(send(kCombo, CB_GETCURSEL), 2);
    // Tab out of an open list closes it and moves on.
    press(desk::functionKey(4));
    EXPECT_EQ(send(kCombo, CB_GETDROPPEDSTATE), TRUE);
    press(Key::Tab);
    EXPECT_EQ(send(kCombo, CB_GETDROPPEDSTATE), FALSE);
    int focused = 0;
    program.ui([&] { focused = GetDlgCtrlID(GetFocus()); });
    // The single Tab both closed the list and moved the focus to the next control.
    EXPECT_EQ(focused, kMonth);
}

TEST_F(Controls, ADropDownListOpensByTheMouseAndTakesTheClickedItem)
{
    for (const char* name : {"one", "two", "three"})
        send(kCombo, CB_ADDSTRING, 0, LPARAM(name));
    program.driver.click(program.centre(kCombo));
    program.driver.waitIdle();
    // Stops here if the list is closed, since the next click would then land on whatever lies
    // below the field.
    ASSERT_EQ(send(kCombo, CB_GETDROPPEDSTATE), TRUE);
    RECT r{};
    program.ui([&] { GetWindowRect(GetDlgItem(dialog, kCombo), &r); });
    // Below the field's bottom edge come 1 pixel, then a first row of 13; 6 more lands in the
    // second row, which is index 1.
    program.driver.click({r.left + 10, r.bottom + 1 + 13 + 6}); // the second row
    program.driver.waitIdle();
    EXPECT_EQ(send(kCombo, CB_GETDROPPEDSTATE), FALSE);
    EXPECT_EQ(send(kCombo, CB_GETCURSEL), 1);
}

TEST_F(Controls, ADropDownListWithNoRoomBelowOpensAboveItsField)
{
    for (const char* name : {"one", "two", "three"})
        send(kCombo, CB_ADDSTRING, 0, LPARAM(name));
    RECT dialogRect{}, field{};
    program.ui([&] {
        GetWindowRect(dialog, &dialogRect);
        GetWindowRect(GetDlgItem(dialog, kCombo), &field);
    });
    // The person drags the dialog down until the field stands just above the screen's foot.
    const int screenHeight = desk::kDefaultScreenSize.height;
    // A point in the caption, half way across the dialog and 10 pixels below its top, where a
    // press starts a move.
    desk::Point caption{(dialogRect.left + dialogRect.right) / 2, int(dialogRect.top) + 10};
    // The dialog moves by the distance the field still has to go. On a screen 480 high with the
    // field's bottom at 300, that is 470 - 300 = 170 pixels down.
    desk::Point to{caption.x, caption.y + (screenHeight - 10) - int(field.bottom)};
    program.driver.press(desk::mouseEvent(desk::InputKind::ButtonDown, caption));
    program.driver.move(to);
    program.driver.press(desk::mouseEvent(desk::InputKind::ButtonUp, to));
    program.driver.waitIdle();
    program.ui([&] { GetWindowRect(GetDlgItem(dialog, kCombo), &field); });
    // The rest of the test means something only if the drag left 10 pixels below the field, too
    // few for the list.
    ASSERT_EQ(field.bottom, screenHeight - 10);

    focus(kCombo);
    press(Key::Down, desk::kAlt);
    ASSERT_EQ(send(kCombo, CB_GETDROPPEDSTATE), TRUE);
    desk::Rect list;
    program.ui([&] {
        desk::Desk& desk = desk::current();
        // A window handle holds the WindowId as its value, so the cast leads from the HWND back to
        // the desk's own window.
        auto owner = desk::WindowId(reinterpret_cast<std::uintptr_t>(dialog));
        // The open list is a window owned by the dialog, not a child of it, and being shown tells
        // it from hidden ones. If none is shown, `list` stays empty and the comparison with the
        // field fails.
        for (desk::WindowId id : desk.windows.ownedBy(owner))
            if (desk.windows.isShown(id))
                list = desk.windows.screenRect(id);
    });
    // The list's bottom edge meets the field's top edge, and it still fits on the screen.
    EXPECT_EQ(list.bottom, field.top);
    EXPECT_EQ(list.left, field.left);
    EXPECT_GE(list.top, 0);
    press(Key::Escape);
}

TEST_F(Controls, AnUpDownWrapsAndWritesItsBuddy)
{
    send(kMonthUpDown, UDM_SETPOS, 0, MAKELPARAM(12, 0));
    EXPECT_EQ(program.text(kMonth), "12");
    program.take();
    program.driver.click(program.at(kMonthUpDown, 4, 2)); // the up arrow
    program.driver.waitIdle();
    // The position runs from 1 to 12 and wraps, so a step up from 12 gives 1, and further down a
    // step back from 1 gives 12.
    EXPECT_EQ(program.text(kMonth), "1");
    // The order matters: the parent is first asked, with the old position 12 and the step 1, then
    // the buddy's text changes, and last the scroll message carries the new position 1.
    EXPECT_EQ(program.take(),
              (std::vector<std::string>{"deltapos 108 12 1", "command 107 768", "vscroll 108 1"}));
    // The arrow keys in the buddy step it too; its typed number is the position.
    focus(kMonth);
    press(Key::Down);
    EXPECT_EQ(program.text(kMonth), "12");
    program.ui([] { SetDlgItemText(dialog, kMonth, "7"); });
    // Nobody told the up-down about the 7: it reads its buddy's text when asked. The position is
    // in the low word of the answer.
    EXPECT_EQ(LOWORD(send(kMonthUpDown, UDM_GETPOS)), 7);
}

TEST_F(Controls, AHeldUpDownArrowRepeatsWhileThePointerStaysOnIt)
{
    using desk::widgets::AutoRepeat;
    send(kMonthUpDown, UDM_SETPOS, 0, MAKELPARAM(1, 0));
    const desk::Point up = program.at(kMonthUpDown, 4, 2);
    program.driver.press(desk::mouseEvent(desk::InputKind::ButtonDown, up));
    program.driver.waitIdle();
    // The press itself takes the first step, from 1 to 2, before any time passes.
    EXPECT_EQ(program.text(kMonth), "2");
    program.driver.advance(AutoRepeat::kPause - 1);
    EXPECT_EQ(program.text(kMonth), "2");
    program.driver.advance(1 + 2 * AutoRepeat::kRate);
    // The last millisecond of the pause brings one step and two periods of the rate bring two
    // more: 2 + 3 = 5.
    EXPECT_EQ(program.text(kMonth), "5");
    // Off the arrow it waits; back on it, it goes on.
    program.driver.move(program.at(kMonthUpDown, 30, 2));
    // Three periods pass with the button still down but the pointer off the arrow, and no step is
    // taken or saved up for later.
    program.driver.advance(3 * AutoRepeat::kRate);
    EXPECT_EQ(program.text(kMonth), "5");
    program.driver.move(up);
    program.driver.advance(AutoRepeat::kRate);
    EXPECT_EQ(program.text(kMonth), "6");
    // A refused step is a step not taken, and the arrow still repeats.
    program.ui([] { refuseSteps = true; });
    program.driver.advance(AutoRepeat::kRate);
    // A tick came and the dialog refused it, so the text stays at 6. The next tick after the
    // refusal is lifted goes to 7, which shows that the repeat was not cancelled.
    EXPECT_EQ(program.text(kMonth), "6");
    program.ui([] { refuseSteps = false; });
    program.driver.advance(AutoRepeat::kRate);
    EXPECT_EQ(program.text(kMonth), "7");
    program.driver.press(desk::mouseEvent(desk::InputKind::ButtonUp, up));
    // Letting go ends the repeat for good, however much time follows.
    program.driver.advance(10 * AutoRepeat::kRate);
    EXPECT_EQ(program.text(kMonth), "7");
}

TEST_F(Controls, TheCaretBlinksWhileTheEditHasTheFocusAndShowsAtOnceWhereverItMoves)
{
    using desk::widgets::CaretBlink;
    auto picture = [&](int id) {
        std::vector<desk::Pixel> pixels;
        // The pixels are copied on the UI thread, so no paint can run while they are read.
        program.ui([&] {
            auto window = desk::WindowId(reinterpret_cast<std::uintptr_t>(GetDlgItem(dialog, id)));
            pixels = desk::current().windows.clientPixels(window).pixels();
        });
        return pixels;
    };
    focus(kName);
    const std::vector<desk::Pixel> shown = picture(kName);
    program.driver.advance(CaretBlink::kBlink);
    const std::vector<desk::Pixel> hidden = picture(kName);
    // Nothing but the beat has passed, so the difference between the two pictures is the caret.
    EXPECT_NE(shown, hidden);
    program.driver.advance(CaretBlink::kBlink);
    EXPECT_EQ(picture(kName), shown);
    // Typed into when half hidden, it shows and stays a whole beat.
    program.driver.advance(CaretBlink::kBlink + CaretBlink::kBlink / 2);
    type("a");
    const std::vector<desk::Pixel> typed = picture(kName);
    program.driver.advance(CaretBlink::kBlink - 1);
    EXPECT_EQ(picture(kName), typed);
    // The last millisecond completes a whole beat counted from the typing, not from the old
    // rhythm.
    program.driver.advance(1);
    EXPECT_NE(picture(kName), typed);
    // Without the focus there is no caret, and nothing blinks.
    focus(kOther);
    const std::vector<desk::Pixel> left = picture(kName);
    // Several beats are checked because a caret still blinking would be in its other state at one
    // of them.
    for (int beat = 0; beat < 3; ++beat) {
        program.driver.advance(CaretBlink::kBlink);
        EXPECT_EQ(picture(kName), left);
    }
}

TEST_F(Controls, AnUpDownThatDoesNotWriteLeavesItsBuddyToTheProgram)
{
    send(kLevelUpDown, UDM_SETPOS, 0, MAKELPARAM(4, 0));
    focus(kLevel);
    press(Key::Up); // wraps from 4 to 0
    // The position has moved, but the text is still empty: this up-down leaves the writing to the
    // program.
    EXPECT_EQ(program.text(kLevel), "");
    EXPECT_EQ(LOWORD(send(kLevelUpDown, UDM_GETPOS)), 0);
    // Between the question and the scroll message there is no change notice from an edit, as there
    // was with the month's up-down, because no text was written.
    EXPECT_EQ(program.take(), (std::vector<std::string>{"deltapos 110 4 1", "vscroll 110 0"}));
}

TEST_F(Controls, ButtonsClickOnSpaceOnTheMouseAndOnBmClick)
{
    focus(kAdd);
    press(Key::Space);
    program.driver.click(program.centre(kRemove));
    program.driver.waitIdle();
    send(kAdd, BM_CLICK);
    // A click is notice code 0 (BN_CLICKED), the same for the space bar, the mouse and BM_CLICK.
    EXPECT_EQ(program.take(),
              (std::vector<std::string>{"command 103 0", "command 104 0", "command 103 0"}));
    // A disabled button takes no click.
    program.ui([] { EnableWindow(GetDlgItem(dialog, kAdd), FALSE); });
    program.driver.click(program.centre(kAdd));
    program.driver.waitIdle();
    EXPECT_TRUE(program.take().empty());
}

TEST_F(Controls, ACheckBoxTogglesWhenClickedAndTellsEachClick)
{
    program.driver.click(program.centre(kGrid));
    program.driver.waitIdle();
    EXPECT_EQ(send(kGrid, BM_GETCHECK), LRESULT(BST_CHECKED));
    EXPECT_EQ(dumpedControl(kGrid).value("checked", false), true);
    // A plain letter works as the mnemonic here because the click took the focus to the check box;
    // in an edit it would be typed as text.
    program.driver.type("g"); // its mnemonic clicks it again
    program.driver.waitIdle();
    EXPECT_EQ(send(kGrid, BM_GETCHECK), LRESULT(BST_UNCHECKED));
    EXPECT_EQ(program.take(), (std::vector<std::string>{"command 111 0", "command 111 0"}));
}

TEST_F(Controls, ARadioButtonChecksItselfAndClearsItsGroupAndTheArrowsChooseToo)
{
    // The three checks as a row of digits in the order small, medium, large, so one comparison
    // shows both who is on and that the others are off.
    auto checked = [&] {
        std::string on;
        for (int id : {kSmall, kMedium, kLarge})
            on += send(id, BM_GETCHECK) == LRESULT(BST_CHECKED) ? '1' : '0';
        return on;
    };
    program.driver.click(program.centre(kMedium));
    program.driver.waitIdle();
    EXPECT_EQ(checked(), "010");
    program.driver.type("l"); // its mnemonic
    program.driver.waitIdle();
    EXPECT_EQ(checked(), "001");
    EXPECT_EQ(program.take(), (std::vector<std::string>{"command 113 0", "command 114 0"}));
    // From the focused one the arrows move round the group, choosing as they go.
    focus(kLarge);
    press(Key::Right);
    // Right from the last button goes round to the first, and Left goes back round to the last.
    EXPECT_EQ(checked(), "100");
    press(Key::Left);
    EXPECT_EQ(checked(), "001");
    // The program's choice tells nobody.
    program.take();
    program.ui([] { CheckRadioButton(dialog, kSmall, kLarge, kMedium); });
    EXPECT_EQ(checked(), "010");
    EXPECT_TRUE(program.take().empty());
    // Each default is the opposite of the expected value, so an entry missing from the dump fails
    // the test instead of passing by chance.
    EXPECT_EQ(dumpedControl(kSmall).value("checked", true), false);
    EXPECT_EQ(dumpedControl(kMedium).value("checked", false), true);
    EXPECT_EQ(dumpedControl(kLarge).value("checked", true), false);
}

TEST_F(Controls, EditsTellTheFocusComingAndGoingAndADropDownListItsOpeningAndClosing)
{
    // 256 is EN_SETFOCUS, sent when the dialog opened with the focus in its first edit.
    EXPECT_EQ(program.takeNotices(), (std::vector<std::string>{"notice 101 256"}));
    press(Key::Tab);
    // The edit that loses the focus speaks first (512, EN_KILLFOCUS), then the one that gains it.
    EXPECT_EQ(program.takeNotices(),
              (std::vector<std::string>{"notice 101 512", "notice 102 256"}));
    send(kCombo, CB_ADDSTRING, 0, LPARAM("one"));
    focus(kCombo);
    program.takeNotices();
    press(Key::Down, desk::kAlt);
    ASSERT_EQ(send(kCombo, CB_GETDROPPEDSTATE), TRUE);
    press(Key::Escape);
    // 7 is CBN_DROPDOWN and 8 is CBN_CLOSEUP; Escape closes the list just as a choice does.
    EXPECT_EQ(program.takeNotices(), (std::vector<std::string>{"notice 106 7", "notice 106 8"}));
}

TEST_F(Controls, ADialogRefusesAnUpDownStepThroughItsMessageResult)
{
    send(kMonthUpDown, UDM_SETPOS, 0, MAKELPARAM(5, 0));
    program.take();
    // Set on the UI thread, where the dialog answers the up-down's question.
    program.ui([] { refuseSteps = true; });
    program.driver.click(program.at(kMonthUpDown, 4, 2));
    program.driver.waitIdle();
    EXPECT_EQ(program.text(kMonth), "5");
    // The question was asked and the step stopped there: neither the buddy's change nor the scroll
    // message follows.
    EXPECT_EQ(program.take(), (std::vector<std::string>{"deltapos 108 5 1"}));
    program.ui([] { refuseSteps = false; });
    program.driver.click(program.at(kMonthUpDown, 4, 2));
    program.driver.waitIdle();
    EXPECT_EQ(program.text(kMonth), "6");
}

TEST_F(Controls, TheDumpShowsListsSelectionsAndChecks)
{
    send(kList, LB_ADDSTRING, 0, LPARAM("b"));
    send(kList, LB_ADDSTRING, 0, LPARAM("a"));
    send(kList, LB_SETCURSEL, 1);
    send(kCombo, CB_ADDSTRING, 0, LPARAM("one"));
    send(kCombo, CB_ADDSTRING, 0, LPARAM("two"));
    send(kCombo, CB_SETCURSEL, 1);
    send(kMonthUpDown, UDM_SETPOS, 0, MAKELPARAM(5, 0));
    const dump_test::Json list = dumpedControl(kList);
    // Added as "b", "a" but kept sorted, so selection 1 is "b", the item added first.
    EXPECT_EQ(list.value("items", dump_test::Json()), dump_test::Json({"a", "b"})) << list;
    EXPECT_EQ(list.value("selection", -1), 1);
    EXPECT_EQ(dumpedControl(kGrid).value("checked", true), false);
    // A drop-down list's text is its chosen item, as GetWindowText reads it.
    EXPECT_EQ(dumpedControl(kCombo).value("text", ""), "two");
    char text[16] = "";
    program.ui([&] { GetWindowText(GetDlgItem(dialog, kCombo), text, sizeof text); });
    EXPECT_STREQ(text, "two");
    EXPECT_EQ(dumpedControl(kMonthUpDown).value("position", 0), 5);
}
