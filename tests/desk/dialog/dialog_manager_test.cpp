// The dialog manager through a program's eyes: focus by Tab and arrows, Enter and Esc, the
// mnemonics, the modal loop and its owner, the message filter.

#include <gtest/gtest.h>

#include "desk/raster/font.h"
#include "tests/desk/dialog_program.h"

using namespace dialogtest;
using desk::Key;

namespace {

// The focus belongs to the program's thread, so the question is asked there through ui. The result
// 0 means that no window has the focus; no control of the template uses that id.
int focusId(Program& p)
{
    int id = 0;
    p.ui([&] { id = GetFocus() ? GetDlgCtrlID(GetFocus()) : 0; });
    return id;
}

// Each test starts with a program of its own and the modal dialog already open. press waits until
// the program is idle, so a check after it sees the key's full effect.
struct DialogManager : ::testing::Test {
    Program program;
    void SetUp() override { program.openModal(); }
    void press(Key key, desk::Modifiers modifiers = 0)
    {
        program.driver.key(key, modifiers);
        program.driver.waitIdle();
    }
};

} // namespace

TEST_F(DialogManager, OpensWithTheFocusOnTheFirstTabStop)
{
    // The label "&Name" comes first in the template but has no WS_TABSTOP, so the focus passes
    // over it to the edit.
    EXPECT_EQ(focusId(program), kName);
}

TEST_F(DialogManager, TabWalksTheTabStopsInTemplateOrderAndShiftTabWalksBack)
{
    // Labels and up-downs are never reached; the last stop leads round to the first.
    const int forward[] = {kOther, kAdd, kRemove, kClose, kList, kCombo, kMonth, kLevel, kName};
    // The ninth Tab has come round to the name field, so the one step back with Shift must cross
    // the same seam and land on the last stop. The check box and the radio buttons are left out
    // too, as their templates have no WS_TABSTOP.
    for (int expected : forward) {
        press(Key::Tab);
        EXPECT_EQ(focusId(program), expected);
    }
    press(Key::Tab, desk::kShift);
    EXPECT_EQ(focusId(program), kLevel);
}

TEST_F(DialogManager, ArrowKeysMoveWithinAGroupAndWrapRoundIt)
{
    program.ui([] { SetFocus(GetDlgItem(dialog, kAdd)); });
    // The group runs from Add, which has WS_GROUP, up to the list box, which starts the next one.
    // Right from Close therefore goes back to Add, and Up from Add goes to Close.
    const int right[] = {kRemove, kClose, kAdd};
    for (int expected : right) {
        press(Key::Right);
        EXPECT_EQ(focusId(program), expected);
    }
    press(Key::Up);
    EXPECT_EQ(focusId(program), kClose);
}

TEST_F(DialogManager, EnterPressesTheDefaultButtonUnlessAnotherPushButtonHasTheFocus)
{
    program.ui([] { SetFocus(GetDlgItem(dialog, kAdd)); });
    press(Key::Enter);
    // An entry is the control's id and its notification code, so this is Add, 103, with a plain
    // click, 0.
    EXPECT_EQ(program.take(), (std::vector<std::string>{"command 103 0"}));
    program.ui([] { SetFocus(GetDlgItem(dialog, kOther)); });
    press(Key::Enter);
    // The edit does not take Enter itself, so the default button Close with id 1 is pressed. The
    // dialog procedure ends the dialog with id + 100, which the host logs as 101.
    EXPECT_EQ(program.take(), (std::vector<std::string>{"command 1 0", "ended 101"}));
}

TEST_F(DialogManager, EnterOnADisabledDefaultButtonDoesNothing)
{
    program.ui([] { EnableWindow(GetDlgItem(dialog, kClose), FALSE); });
    press(Key::Enter);
    EXPECT_TRUE(program.take().empty());
    // The dialog procedure sets this handle to null when the dialog is destroyed, so a non-null
    // value shows it is still open.
    EXPECT_NE(dialog, nullptr);
}

TEST_F(DialogManager, EscapeSendsCancelAndTheModalLoopReturnsTheEndCode)
{
    bool ownerDisabled = false;
    program.ui([&] { ownerDisabled = !IsWindowEnabled(host); });
    EXPECT_TRUE(ownerDisabled);
    press(Key::Escape);
    // The template has no control with id 2; the dialog manager makes the IDCANCEL command itself.
    // "ended" can only follow once DialogBoxParam has returned to the host.
    EXPECT_EQ(program.take(), (std::vector<std::string>{"command 2 0", "ended 102"}));
    bool ownerBack = false;
    program.ui([&] { ownerBack = IsWindowEnabled(host) && GetActiveWindow() == host; });
    EXPECT_TRUE(ownerBack);
}

TEST_F(DialogManager, MnemonicsClickButtonsAndLabelsLeadToTheirField)
{
    // A button takes no characters, so with the focus on it the plain letter m counts as the
    // mnemonic of "Re&move", id 104.
    program.ui([] { SetFocus(GetDlgItem(dialog, kAdd)); });
    program.driver.type("m");
    program.driver.waitIdle();
    EXPECT_EQ(program.take(), (std::vector<std::string>{"command 104 0"}));
    // In an edit a letter is text; with Alt it is a mnemonic.
    program.ui([] { SetFocus(GetDlgItem(dialog, kOther)); });
    // The label "&Name" cannot take the focus itself and hands it to the next control in the
    // template, the name field. The other edit must stay empty, as the letter was not typed into
    // it.
    press(desk::letterKey('n'), desk::kAlt);
    EXPECT_EQ(focusId(program), kName);
    EXPECT_EQ(program.text(kOther), "");
}

TEST_F(DialogManager, TheMessageFilterSeesTheDialogLoopsKeysAsDialogMessages)
{
    program.takeFiltered();
    press(Key::Tab);
    // Code 0 is MSGF_DIALOGBOX and 9 is VK_TAB. The filter notes key-down messages only, so one
    // press gives one entry.
    EXPECT_EQ(program.takeFiltered(), (std::vector<std::string>{"filter 0 key 9"}));
}

TEST_F(DialogManager, ClosingTheProgramDuringAModalDialogEndsBoth)
{
    // The dialog's loop runs inside the host's window procedure, so both that loop and the
    // program's own must end. Program's destructor calls quit again, which must then still answer
    // true.
    EXPECT_TRUE(program.driver.quit());
}

TEST(ModelessDialog, IsDialogMessageGivesItTheSameKeyboard)
{
    Program program;
    program.openModeless();
    program.driver.key(Key::Tab);
    program.driver.waitIdle();
    int id = 0;
    program.ui([&] { id = GetDlgCtrlID(GetFocus()); });
    EXPECT_EQ(id, kOther);
    program.driver.key(Key::Tab, desk::kShift);
    program.driver.waitIdle();
    program.ui([&] { id = GetDlgCtrlID(GetFocus()); });
    EXPECT_EQ(id, kName);
    // The filter sees these keys although no modal loop runs: IsDialogMessage passes them to it
    // with the same code 0.
    EXPECT_EQ(program.takeFiltered(),
              (std::vector<std::string>{"filter 0 key 9", "filter 0 key 9"}));
    bool ownerEnabled = false;
    program.ui([&] { ownerEnabled = IsWindowEnabled(host); });
    EXPECT_TRUE(ownerEnabled);
}

TEST_F(DialogManager, ACentredDialogSitsInTheMiddleOfTheScreenSizedInDialogUnits)
{
    RECT frame{}, client{};
    program.ui([&] {
        GetWindowRect(dialog, &frame);
        GetClientRect(dialog, &client);
    });
    const desk::Font& font = desk::dialogFont();
    // A horizontal dialog unit is a quarter of the font's average width, a vertical one an eighth
    // of its height. Multiplying before dividing keeps the fraction: with a width of 6, 160 units
    // would be 960 / 4 = 240 pixels.
    EXPECT_EQ(client.right, 160 * font.averageWidth / 4);
    EXPECT_EQ(client.bottom, 130 * font.height / 8);
    // What is centred on the 1024 by 768 screen is the whole frame with its caption, not the
    // client area measured above.
    EXPECT_EQ(frame.left, (1024 - (frame.right - frame.left)) / 2);
    EXPECT_EQ(frame.top, (768 - (frame.bottom - frame.top)) / 2);
    // A control's rectangle comes from its template the same way.
    RECT other{};
    POINT origin{0, 0};
    program.ui([&] {
        GetWindowRect(GetDlgItem(dialog, kOther), &other);
        // Template positions count from the client area's corner, so that corner is needed in
        // screen coordinates to compare with GetWindowRect.
        ClientToScreen(dialog, &origin);
    });
    EXPECT_EQ(other.left - origin.x, 40 * font.averageWidth / 4);
    EXPECT_EQ(other.top - origin.y, 24 * font.height / 8);
    EXPECT_EQ(other.right - other.left, 60 * font.averageWidth / 4);
}
