#pragma once
// A single-line edit: a text with a caret and a selection, edited by keys and the mouse, cut,
// copied and pasted through the desk's clipboard, limited in length, scrolling sideways to
// keep the caret in view. Every change of the text is reported as Changed, also a change the
// program makes.

#include <string>

#include "desk/widgets/caret_blink.h"
#include "desk/widgets/control.h"
#include "desk/widgets/look.h"

namespace desk::widgets {

struct EditOptions {
    bool autoScroll = false; // without it, typing stops where the field is full
    bool readOnly = false;
    bool sunkenBorder = true;
    bool autoTab = false; // typing the last character the limit allows reports Filled
};

class Edit {
public:
    static constexpr std::size_t kDefaultLimit = 30000;

    Edit(EditOptions options, ControlHost host) : options_(options), host_(std::move(host)) {}
    // How far the text stands inside the window: across (each side) and down (top and bottom).
    static Size textInset(const EditOptions& options);
    std::intptr_t handle(Desk& desk, WindowId id, const Message& m);

    // The program's side.
    void setLimit(std::size_t limit) { limit_ = limit == 0 ? kDefaultLimit : limit; }
    std::size_t limit() const { return limit_; }
    void setReadOnly(Desk& desk, WindowId id, bool readOnly);
    bool readOnly() const { return options_.readOnly; }
    // A selection from `anchor` to `caret`, in characters; -1 as caret means the end.
    void select(Desk& desk, WindowId id, int anchor, int caret);
    std::pair<std::size_t, std::size_t> selection() const;
    void replaceSelection(Desk& desk, WindowId id, std::u32string_view text);

private:
    void setText(Desk& desk, WindowId id, std::u32string text);
    void insert(Desk& desk, WindowId id, std::u32string_view typed);
    void eraseSelection(Desk& desk, WindowId id);
    void changed(Desk& desk, WindowId id);
    bool keyDown(Desk& desk, WindowId id, Key key, Modifiers modifiers);
    void character(Desk& desk, WindowId id, char32_t c);
    void moveCaret(Desk& desk, WindowId id, std::size_t to, bool extend);
    std::size_t indexAt(Desk& desk, WindowId id, int x) const;
    Rect textArea(Desk& desk, WindowId id) const;
    void scrollToCaret(Desk& desk, WindowId id);
    void paint(Desk& desk, WindowId id);
    int xOf(std::size_t index) const;

    EditOptions options_;
    ControlHost host_;
    const Font* font_ = &dialogFont();
    std::u32string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    std::size_t limit_ = kDefaultLimit;
    int scroll_ = 0; // pixels of text left of the visible area
    bool dragging_ = false;
    CaretBlink blink_;
};

} // namespace desk::widgets
