#pragma once
// A strip of image buttons along the top of a window: plain buttons, check buttons and
// separators. A click is reported to the parent as a command with the button's number; a
// check button also turns itself on or off. With a tip text for its buttons, it shows their
// tooltips.

#include <vector>

#include "desk/widgets/control.h"
#include "desk/widgets/look.h"
#include "desk/widgets/tooltip.h"

namespace desk::widgets {

enum class ToolKind : std::uint8_t { Separator, Button, Check };

struct ToolButton {
    int image = 0;   // index into the strip
    int command = 0; // reported to the parent; none for a separator
    ToolKind kind = ToolKind::Button;
    bool enabled = true;
    bool checked = false;
};

struct ToolbarOptions {
    const Image* strip = nullptr; // the button images side by side
    Size image{16, 15};
    Size button{23, 22};
    bool framed = false; // the window has a one-pixel frame around its client area
    // A button's tooltip, asked for by its command; none: the toolbar shows no tips.
    TipTracker::TextOf tipText;
};

class Toolbar {
public:
    static constexpr int kSeparatorWidth = 8;
    static constexpr int kPadding = 2; // above and below the buttons, and on the left

    Toolbar(ToolbarOptions options, std::vector<ToolButton> buttons)
        : options_(std::move(options)), buttons_(std::move(buttons)), tips_(options_.tipText)
    {}
    std::intptr_t handle(Desk& desk, WindowId id, const Message& m);

    // Spans the parent's client width at its top, as high as the buttons need (the window's
    // rectangle, frame included).
    void autosize(Desk& desk, WindowId id);
    int height() const { return options_.button.height + 2 * kPadding + (options_.framed ? 2 : 0); }
    // False when no button has the command.
    bool setChecked(Desk& desk, WindowId id, int command, bool checked);
    const ToolButton* find(int command) const;
    const std::vector<ToolButton>& buttons() const { return buttons_; }
    // Where a button or separator lies, in client coordinates.
    Rect buttonRect(std::size_t index) const;

private:
    int buttonAt(Point p) const;                            // -1: none
    int commandAt(Point p) const;                           // -1: none
    int commandUnderPointer(Desk& desk, WindowId id) const; // -1: none
    void paint(Desk& desk, WindowId id);
    void release(Desk& desk, WindowId id, Point at);

    ToolbarOptions options_;
    std::vector<ToolButton> buttons_;
    int held_ = -1; // the button the mouse went down on
    bool heldInside_ = false;
    TipTracker tips_; // the buttons are its tools, by command
};

} // namespace desk::widgets
