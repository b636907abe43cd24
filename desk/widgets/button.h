#pragma once
// A push button (plain or the dialog's default), a check box or a radio button. It is pressed
// by the mouse, by Space, by the dialog's Enter and mnemonic, and by the program (Click); each
// press is reported as Clicked. An automatic radio button pressed is checked, and clears the
// radio buttons of its group: the siblings from the one that starts the group (kGroupStart) to
// the one before the next start, in the order they were made.

#include "desk/widgets/control.h"
#include "desk/widgets/look.h"

namespace desk::widgets {

enum class ButtonKind : std::uint8_t { Push, DefaultPush, CheckBox, Radio };

struct ButtonOptions {
    ButtonKind kind = ButtonKind::Push;
    bool autoCheck = true; // a check box toggles itself when clicked, a radio button checks
};

class Button {
public:
    Button(ButtonOptions options, ControlHost host) : options_(options), host_(std::move(host)) {}
    std::intptr_t handle(Desk& desk, WindowId id, const Message& m);

    void click(Desk& desk, WindowId id);
    bool checked() const { return checked_; }
    void setChecked(Desk& desk, WindowId id, bool checked);
    // Whether it shows the default frame: it is the one Enter presses now.
    bool looksDefault(Desk& desk, WindowId id) const;

private:
    void paint(Desk& desk, WindowId id);
    void setPressed(Desk& desk, WindowId id, bool pressed);
    bool isPush() const
    {
        return options_.kind == ButtonKind::Push || options_.kind == ButtonKind::DefaultPush;
    }
    void clearGroup(Desk& desk, WindowId id);

    ButtonOptions options_;
    ControlHost host_;
    const Font* font_ = &dialogFont();
    bool pressed_ = false;
    bool spaceDown_ = false;
    bool mouseDown_ = false;
    bool checked_ = false;
    bool defaultLook_ = true; // the dialog takes it away while another push button has the focus
};

} // namespace desk::widgets
