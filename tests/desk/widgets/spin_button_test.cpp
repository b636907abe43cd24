// The spin button as a person uses it: spinning through texts and numbers round either end,
// typing into it, holding an arrow, and what it tells its parent.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "desk/desk.h"
#include "desk/input.h"
#include "desk/message_sending.h"
#include "desk/widgets/binding.h"
#include "desk/widgets/spin_button.h"
#include "desk/window_manager.h"
#include "tests/desk/test_window.h"

using desk::Key;
using desk::widgets::Notification;
using desk::widgets::SpinButton;
using desk::widgets::SpinButtonOptions;

namespace {

constexpr char kClass[] = "SpinButtonUnderTest";

// A spin button in a top-level window of a running recorder program, with what it told its parent.
// `program` is declared last so that it is destroyed first: its end stops the UI thread, whose
// callbacks still use `told` and `spin` through `this`.
struct Spin {
    SpinButtonOptions options;
    std::shared_ptr<SpinButton> spin;
    desk::WindowId id = 0;
    std::vector<std::string> told;
    std::unique_ptr<desktest::Program> program;

    explicit Spin(SpinButtonOptions o = {}) : options(o)
    {
        // Everything that touches the desk is made in the program's setup, on the UI thread. The
        // constructor of Program waits for idle, so `id` and `spin` are set when it returns.
        program = std::make_unique<desktest::Program>([this] {
            desk::Desk& desk = desk::current();
            HWND top = desktest::makeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
            desk::widgets::registerOwnClass(desk, kClass);
            desk::CreateParams p;
            p.className = kClass;
            p.flags = desk::kChild | desk::kVisible;
            p.x = 20;
            p.y = 20;
            p.width = 80;
            p.height = 24;
            p.parent = desk::WindowId(reinterpret_cast<std::uintptr_t>(top));
            id = desk::createWindow(desk, p);
            desk::widgets::ControlHost host;
            // Runs on the UI thread and writes each notice as its name, its value and, only when
            // it is not zero, its step: "spun 2 -1" but "change 2".
            host.notify = [this](desk::WindowId, Notification what, int value, int delta) {
                told.push_back(name(what) + " " + std::to_string(value) +
                               (delta ? " " + std::to_string(delta) : ""));
                return std::intptr_t(0);
            };
            spin = std::make_shared<SpinButton>(options, host);
            desk::widgets::bindWidget(desk, id, spin);
            // Keys go to the focused window, so the tests can type without clicking first.
            desk::setFocus(desk, id);
        });
        program->driver.waitIdle();
    }

    static std::string name(Notification n)
    {
        switch (n) {
        case Notification::Changed: return "change";
        case Notification::Spun: return "spun";
        case Notification::SpinEnded: return "end";
        // Any other notice shows up as "other" and so fails an exact comparison instead of passing
        // unseen.
        default: return "other";
        }
    }
    void ui(std::function<void()> task) { program->ui(std::move(task)); }
    void key(Key k)
    {
        program->driver.key(k);
        program->driver.waitIdle();
    }
    void type(const char* text)
    {
        program->driver.type(text);
        program->driver.waitIdle();
    }
    std::string text()
    {
        std::string t;
        ui([&] { t = spin->text(); });
        return t;
    }
    std::vector<std::string> take()
    {
        std::vector<std::string> out;
        // Swapped on the UI thread, where `told` is written, which also empties it for the next
        // check.
        ui([&] { out.swap(told); });
        return out;
    }
    // The middle of the up (+1) or down (-1) arrow on the screen.
    desk::Point arrow(int direction)
    {
        desk::Rect r;
        ui([&] { r = desk::current().windows.screenRect(id); });
        // 4 pixels in from the right edge, and 4 from the top for the up arrow or 4 from the
        // bottom for the down arrow.
        return {r.right - 4, direction > 0 ? r.top + 4 : r.bottom - 4};
    }
};

SpinButtonOptions readOnly()
{
    SpinButtonOptions o;
    o.readOnly = true;
    return o;
}

SpinButtonOptions numeric()
{
    SpinButtonOptions o;
    o.numericOnly = true;
    return o;
}

} // namespace

TEST(SpinButton, TextsSpinRoundBothEndsAndTellEveryStep)
{
    Spin s(readOnly());
    s.ui([&] { s.spin->setArray(desk::current(), s.id, {"High", "Low", "None"}); });
    EXPECT_EQ(s.text(), "High");
    // Drops what the setup told, so the next check sees one step alone.
    s.take();
    s.key(Key::Down);
    EXPECT_EQ(s.text(), "None");
    // Down from index 0 goes round to 2, the last text. The step is told first with its direction,
    // then the change, then the end of the spin.
    EXPECT_EQ(s.take(), (std::vector<std::string>{"spun 2 -1", "change 2", "end 2"}));
    s.key(Key::Up);
    s.key(Key::Up);
    // Up from 2 goes round to 0, "High", and the second Up reaches 1, "Low".
    EXPECT_EQ(s.text(), "Low");
    // Typing changes nothing in a read-only field.
    s.type("x");
    EXPECT_EQ(s.text(), "Low");
    s.ui([&] { EXPECT_EQ(s.spin->fieldValue(), 1); });
}

TEST(SpinButton, LimitsShowTheLowerOneUntilAnotherValueIsGiven)
{
    Spin s(numeric());
    // The larger limit is given first, yet the field starts at 1 and the spin goes round between 1
    // and 31 in both directions.
    s.ui([&] { s.spin->setLimits(desk::current(), s.id, 31, 1); });
    EXPECT_EQ(s.text(), "1");
    s.key(Key::Down);
    EXPECT_EQ(s.text(), "31");
    s.key(Key::Up);
    EXPECT_EQ(s.text(), "1");
    s.ui([&] {
        // A value outside the limits is refused with false, and the next call shows that one
        // inside them is taken.
        EXPECT_FALSE(s.spin->setValue(desk::current(), s.id, 32));
        EXPECT_TRUE(s.spin->setValue(desk::current(), s.id, 12));
    });
    EXPECT_EQ(s.text(), "12");
}

TEST(SpinButton, ATypedFieldTakesDigitsWithinItsLimitAndSpinsFromWhatWasTyped)
{
    Spin s(numeric());
    s.ui([&] {
        s.spin->setLimits(desk::current(), s.id, 1, 12);
        s.spin->setTextLimit(desk::current(), s.id, 2);
        // Selects the "1" that the limits put there, so the first typed digit replaces it.
        desk::sendMessage(desk::current(), s.id,
                          desk::widgets::controlMessage(desk::widgets::ControlMessage::SelectAll));
    });
    s.type("1a07");
    // "1" replaces the selection, "a" is no digit, "0" makes "10" and "7" would be a third
    // character.
    EXPECT_EQ(s.text(), "10");
    s.ui([&] { EXPECT_EQ(s.spin->fieldValue(), 10); });
    s.key(Key::Up);
    EXPECT_EQ(s.text(), "11");
    s.key(Key::Backspace);
    s.key(Key::Backspace);
    EXPECT_EQ(s.text(), "");
    s.ui([&] { EXPECT_EQ(s.spin->fieldValue(), std::nullopt); });
    s.type("13");
    // "13" has two digits, as the text limit allows, but lies above 12, so the field holds no
    // value, just as when it is empty.
    s.ui([&] { EXPECT_EQ(s.spin->fieldValue(), std::nullopt); });
    // From a field that holds no value the spin goes on from the last one.
    s.key(Key::Up);
    // 12 is 11 + 1. The last value is the one the spin reached before, not the lone "1" that stood
    // in the field while it was deleted and typed again.
    EXPECT_EQ(s.text(), "12");
}

TEST(SpinButton, AHeldArrowRepeatsUntilLetGo)
{
    Spin s(readOnly());
    s.ui([&] { s.spin->setLimits(desk::current(), s.id, 0, 100); });
    s.take();
    desk::Point up = s.arrow(1);
    auto& driver = s.program->driver;
    driver.move(up);
    driver.press(desk::mouseEvent(desk::InputKind::ButtonDown, up));
    driver.waitIdle();
    // The press takes the first step at once, from 0 to 1.
    EXPECT_EQ(s.text(), "1");
    // Nothing more until the pause is over, then a step at every tick of the rate.
    driver.advance(desk::widgets::AutoRepeat::kPause - 1);
    EXPECT_EQ(s.text(), "1");
    driver.advance(1);
    EXPECT_EQ(s.text(), "2");
    driver.advance(3 * desk::widgets::AutoRepeat::kRate);
    // The end of the pause brought the step to 2, and three periods of the rate bring three more.
    EXPECT_EQ(s.text(), "5");
    driver.press(desk::mouseEvent(desk::InputKind::ButtonUp, up));
    driver.waitIdle();
    driver.advance(1000);
    EXPECT_EQ(s.text(), "5");
    std::vector<std::string> told = s.take();
    ASSERT_FALSE(told.empty());
    // The end is told once the button is up, with the value the spin stopped at.
    EXPECT_EQ(told.back(), "end 5");
    // The down arrow counts down, round the lower end.
    desk::Point down = s.arrow(-1);
    // Starts from the lower limit, so one click must go round to 100.
    s.ui([&] { s.spin->setValue(desk::current(), s.id, 0); });
    driver.click(down);
    driver.waitIdle();
    EXPECT_EQ(s.text(), "100");
}
