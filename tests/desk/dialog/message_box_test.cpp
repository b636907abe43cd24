// Message boxes: their own loop, the answer, the owner disabled meanwhile.

#include <algorithm>

#include <gtest/gtest.h>

#include "desk/desk.h"
#include "tests/desk/framed_program.h"
#include "tests/dump_tree.h"

using frames::Program;
using Log = std::vector<std::string>;

namespace {

// Stays -1 while a box is open, because MessageBox has not returned yet. The tests read it after
// settle or quit, when the program has finished with the input.
int answer = -1;
// Kept outside the options because the handler captures nothing; it is read when the m arrives,
// not when the options are made.
UINT boxType = MB_ICONERROR;

// The letter m opens a box of this type over the main window.
frames::Options boxOnKey(UINT type = MB_ICONERROR)
{
    frames::Options options;
    answer = -1;
    boxType = type;
    options.handler = [](HWND window, UINT message, WPARAM wParam, LPARAM, LRESULT&) {
        if (message == WM_CHAR && wParam == 'm') {
            // The call returns only once the box is gone, so the handler stays inside this line
            // while the box runs its own loop and the owner goes on receiving messages.
            answer = MessageBox(window, "Too many clocks or timers", "Zidezevida", boxType);
            return true;
        }
        return false;
    };
    return options;
}

// Compares whole log entries, so "enable 0" is not found inside a longer one.
bool has(const Log& log, const std::string& entry)
{
    return std::find(log.begin(), log.end(), entry) != log.end();
}

struct BoxOnScreen {
    RECT rect{};
    bool found = false;
};

// Finds the box by the point its centre should cover and checks its caption. If another window
// lies there, found is false and rect is that window's, so found has to be checked first.
BoxOnScreen findBox(Program& program)
{
    BoxOnScreen box;
    program.ui([&] {
        HWND under = WindowFromPoint({512, 384});
        char name[64] = "";
        GetWindowText(under, name, sizeof name);
        box.found = std::string(name) == "Zidezevida";
        GetWindowRect(under, &box.rect);
    });
    return box;
}

} // namespace

TEST(MessageBox, RunsItsOwnLoopWithTheOwnerDisabledUntilOkAndAnswersIdok)
{
    Program program(boxOnKey());
    program.driver.key(desk::letterKey('m'));
    Log opened = program.settle();
    EXPECT_TRUE(has(opened, "enable 0"));
    EXPECT_EQ(answer, -1) << "still open";
    const dump_test::Json dump = dump_test::parse(program.driver.dump());
    EXPECT_EQ(dump_test::message(dump), "Too many clocks or timers");
    const dump_test::Json* owner = dump_test::windowOf(dump, "Framed", "Framed");
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->at("enabled"), false);

    BoxOnScreen box = findBox(program);
    ASSERT_TRUE(box.found) << "centred over its owner";
    // Halving whole pixels can put the middle one off, hence the tolerance of 1.
    EXPECT_NEAR((box.rect.left + box.rect.right) / 2, 512, 1);

    // The owner takes no clicks meanwhile; keys go to the box.
    program.driver.key(desk::letterKey('a'));
    EXPECT_FALSE(has(program.settle(), "command 40015 1"));
    program.driver.key(desk::Key::Enter);
    Log closed = program.settle();
    EXPECT_EQ(answer, IDOK);
    EXPECT_TRUE(has(closed, "enable 1"));
    HWND active = nullptr;
    program.ui([&] { active = GetActiveWindow(); });
    // Closing the box must give the activation back to its owner, not just enable it again.
    EXPECT_EQ(active, program.window);
}

TEST(MessageBox, ClosesWithSpaceEscapeOrAClickOnOk)
{
    Program program(boxOnKey());
    for (desk::Key key : {desk::Key::Space, desk::Key::Escape}) {
        // Cleared for each round, since the IDOK of the round before would let a key that does
        // nothing pass.
        answer = -1;
        program.driver.key(desk::letterKey('m'));
        program.settle();
        program.driver.key(key);
        program.settle();
        EXPECT_EQ(answer, IDOK);
    }
    answer = -1;
    program.driver.key(desk::letterKey('m'));
    program.settle();
    BoxOnScreen box = findBox(program);
    // OK sits centred at the foot of the box, 12 pixels above its lower edge.
    program.driver.click({(box.rect.left + box.rect.right) / 2, box.rect.bottom - 3 - 12 - 11});
    program.settle();
    EXPECT_EQ(answer, IDOK);
}

// The answer 0 differs both from -1, which would mean that MessageBox never returned, and from
// IDOK, which would mean that somebody pressed the button.
TEST(MessageBox, AProgramClosedWhileABoxIsOpenStillEnds)
{
    Program program(boxOnKey());
    program.driver.key(desk::letterKey('m'));
    program.settle();
    EXPECT_TRUE(program.driver.quit());
    EXPECT_EQ(answer, 0) << "the box went with its owner";
}

namespace {

// The texts of the open box's buttons, left to right.
std::vector<std::string> buttonTexts(Program& program)
{
    // Pairs of left edge and text: sorting them puts the buttons in screen order, whatever order
    // the windows are listed in.
    std::vector<std::pair<int, std::string>> found;
    program.ui([&] {
        desk::Desk& d = desk::current();
        for (desk::WindowId id : d.windows.all()) {
            const desk::Window* w = d.windows.find(id);
            // Parts of the box with control id 0 are not buttons and are passed over. With no box
            // open nothing matches, and the empty list tells the tests that the box has gone.
            if (w->windowClass->name == "desk:messagebox-part" && w->controlId != 0)
                found.emplace_back(d.windows.screenRect(id).left, w->text);
        }
    });
    std::sort(found.begin(), found.end());
    std::vector<std::string> texts;
    for (auto& [x, text] : found)
        texts.push_back(text);
    return texts;
}

struct Press {
    desk::Key key;
    desk::Modifiers modifiers = 0;
};

// Only the last press may answer the box; before each one the answer must still be -1. A case can
// therefore list keys that have to be ignored, such as Esc where there is no Cancel.
struct BoxCase {
    const char* name;
    UINT type;
    std::vector<std::string> buttons;
    std::vector<Press> presses;
    int answer;
};

} // namespace

TEST(MessageBox, EachButtonSetShowsItsButtonsAndAnswersTheOnePressed)
{
    const desk::Key n = desk::letterKey('n'), r = desk::letterKey('r');
    using desk::Key;
    // In the arrows case the default is Ignore, the third button. Esc does nothing there, Right
    // goes from the last button round to Abort, and Enter takes it. In the Tab case two steps lead
    // from Yes over No to Cancel, which Space presses.
    const BoxCase cases[] = {
        {"Esc is Cancel", MB_OKCANCEL, {"OK", "Cancel"}, {{Key::Escape}}, IDCANCEL},
        {"Enter takes the default",
         MB_OKCANCEL | MB_DEFBUTTON2,
         {"OK", "Cancel"},
         {{Key::Enter}},
         IDCANCEL},
        // Without a Cancel button neither Esc nor Close answers.
        {"Yes or No must be answered",
         MB_YESNO | MB_ICONQUESTION,
         {"&Yes", "&No"},
         {{Key::Escape}, {desk::functionKey(4), desk::kAlt}, {n}},
         IDNO},
        {"Tab moves on",
         MB_YESNOCANCEL,
         {"&Yes", "&No", "Cancel"},
         {{Key::Tab}, {Key::Tab}, {Key::Space}},
         IDCANCEL},
        {"the second default",
         MB_YESNOCANCEL | MB_DEFBUTTON2,
         {"&Yes", "&No", "Cancel"},
         {{Key::Enter}},
         IDNO},
        {"a mnemonic", MB_RETRYCANCEL, {"&Retry", "Cancel"}, {{r}}, IDRETRY},
        {"the arrows go round",
         MB_ABORTRETRYIGNORE | MB_DEFBUTTON3,
         {"&Abort", "&Retry", "&Ignore"},
         {{Key::Escape}, {Key::Right}, {Key::Enter}},
         IDABORT},
        {"a default past the last is the first",
         MB_YESNO | MB_DEFBUTTON3,
         {"&Yes", "&No"},
         {{Key::Enter}},
         IDYES},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs a program of its own, and boxOnKey sets the answer back to -1, so no case
        // sees the box or the answer of the one before.
        Program program(boxOnKey(c.type));
        program.driver.key(desk::letterKey('m'));
        program.settle();
        EXPECT_EQ(buttonTexts(program), c.buttons);
        for (const Press& p : c.presses) {
            EXPECT_EQ(answer, -1) << "still open";
            program.driver.key(p.key, p.modifiers);
            program.settle();
        }
        EXPECT_EQ(answer, c.answer);
        EXPECT_TRUE(buttonTexts(program).empty());
    }
}

TEST(MessageBox, AClickOnAButtonOfTheRowAnswersIt)
{
    Program program(boxOnKey(MB_YESNOCANCEL));
    program.driver.key(desk::letterKey('m'));
    program.settle();
    desk::Rect no;
    program.ui([&] {
        desk::Desk& d = desk::current();
        // The button is found by its text as stored, with the & of the mnemonic, and its rectangle
        // is taken in screen coordinates, which the click needs.
        for (desk::WindowId id : d.windows.all())
            if (d.windows.find(id)->text == "&No")
                no = d.windows.screenRect(id);
    });
    program.driver.click({no.left + no.width() / 2, no.top + no.height() / 2});
    program.settle();
    EXPECT_EQ(answer, IDNO);
}
