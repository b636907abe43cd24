#pragma once
// A list box with one selection: items sorted or in the order given, chosen with the keys and
// the mouse, a vertical scroll bar when the items do not fit. The user's choices are reported
// as SelectionChanged and DoubleClicked when the list notifies; the program's never are.

#include "desk/widgets/control.h"
#include "desk/widgets/item_list.h"
#include "desk/widgets/look.h"
#include "desk/widgets/scroll_bar.h"

namespace desk::widgets {

struct ListBoxOptions {
    bool sorted = false;
    bool notify = false;
    bool scrollBar = false;           // a vertical bar while the items do not fit
    bool alwaysScrollBar = false;     // the vertical bar stays, its arrows grey while all fit
    bool horizontalScrollBar = false; // a bar across the bottom that brings long items in view
    bool sunkenBorder = true;
    bool integralHeight = true; // shrinks to show whole rows only
    bool enterChooses = false;  // Enter is the list's, told as DoubleClicked, not the dialog's
};

class ListBox {
public:
    ListBox(ListBoxOptions options, ControlHost host)
        : options_(options), host_(std::move(host)), items_(options.sorted)
    {}
    std::intptr_t handle(Desk& desk, WindowId id, const Message& m);

    // The program's side; indexes and results as ItemList gives them.
    int add(Desk& desk, WindowId id, std::string utf8);
    int insert(Desk& desk, WindowId id, int index, std::string utf8);
    int insertSorted(Desk& desk, WindowId id, std::string utf8);
    int remove(Desk& desk, WindowId id, int index);
    void clear(Desk& desk, WindowId id);
    bool select(Desk& desk, WindowId id, int index);
    const ItemList& items() const { return items_; }

private:
    int rowHeight() const { return font_->height; }
    Rect inner(Desk& desk, WindowId id) const;
    bool hasBar(Desk& desk, WindowId id) const;
    Rect rows(Desk& desk, WindowId id) const;
    Rect bar(Desk& desk, WindowId id) const;
    Rect sideBar(Desk& desk, WindowId id) const; // the horizontal one
    ScrollState scrollState(Desk& desk, WindowId id) const;
    ScrollState sideState(Desk& desk, WindowId id) const; // in pixels
    void setFirst(Desk& desk, WindowId id, int first);
    void setLeft(Desk& desk, WindowId id, int left);
    void ensureVisible(Desk& desk, WindowId id, int index);
    void choose(Desk& desk, WindowId id, int index); // by the user
    int rowAt(Desk& desk, WindowId id, Point at) const;
    void scrollBy(Desk& desk, WindowId id, ScrollPart part, Orientation o);
    void keyDown(Desk& desk, WindowId id, Key key);
    void mouse(Desk& desk, WindowId id, const Message& m);
    void paint(Desk& desk, WindowId id);

    ListBoxOptions options_;
    ControlHost host_;
    const Font* font_ = &dialogFont();
    ItemList items_;
    int first_ = 0;
    int left_ = 0;  // pixels of the rows scrolled off to the left
    int caret_ = 0; // the row with the focus frame
    bool selecting_ = false;
    ScrollPart pressedPart_ = ScrollPart::None;
    Orientation pressedBar_ = Orientation::Vertical;
    int thumbGrab_ = 0;
};

// Rows of a list from `first`: one highlighted as selected, one in the focus frame (-1: none),
// their texts `left` pixels scrolled off to the left.
void paintRows(Canvas& c, const Font& font, const Rect& area, const ItemList& items, int first,
               int highlighted, int framed, bool enabled, int left = 0);

} // namespace desk::widgets
