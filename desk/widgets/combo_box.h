#pragma once
// A drop-down list: a field showing the chosen item and a button that opens the list below
// it. Opened by the mouse, Alt+Down or F4; an item is chosen with the keys, open or closed,
// or with the mouse in the open list. Every choice of the user is reported as
// SelectionChanged.

#include <memory>

#include "desk/widgets/control.h"
#include "desk/widgets/item_list.h"
#include "desk/widgets/look.h"
#include "desk/widgets/scroll_bar.h"

namespace desk::widgets {

struct ComboBoxOptions {
    bool sorted = false;
    bool scrollBar = false;
    bool reportSameChoice = false; // an item picked from the open list is told even if chosen
};

class ComboBox : public std::enable_shared_from_this<ComboBox> {
public:
    ComboBox(ComboBoxOptions options, ControlHost host)
        : options_(options), host_(std::move(host)), items_(options.sorted)
    {}
    std::intptr_t handle(Desk& desk, WindowId id, const Message& m);

    int add(Desk& desk, WindowId id, std::string utf8);
    int insert(Desk& desk, WindowId id, int index, std::string utf8);
    int insertSorted(Desk& desk, WindowId id, std::string utf8);
    int remove(Desk& desk, WindowId id, int index);
    void clear(Desk& desk, WindowId id);
    bool select(Desk& desk, WindowId id, int index);
    const ItemList& items() const { return items_; }
    bool dropped() const { return list_ != 0; }

    // The height of the closed field for a font.
    static int fieldHeight(const Font& font) { return font.height + 8; }

private:
    void open(Desk& desk, WindowId id);
    void close(Desk& desk, WindowId id, bool keep);
    void choose(Desk& desk, WindowId id, int index, bool picked = false);
    void showSelection(Desk& desk, WindowId id);
    void keyDown(Desk& desk, WindowId id, Key key, Modifiers modifiers, bool system);
    void paint(Desk& desk, WindowId id);

    // The open list, a window of its own above everything.
    std::intptr_t listHandle(Desk& desk, WindowId list, const Message& m);
    void paintList(Desk& desk, WindowId list);
    Rect listRows(Desk& desk) const;
    ScrollState listScroll(Desk& desk) const;
    bool listHasBar() const;

    ComboBoxOptions options_;
    ControlHost host_;
    const Font* font_ = &dialogFont();
    ItemList items_;
    int dropHeight_ = 0;
    WindowId self_ = 0;
    WindowId list_ = 0;
    int hot_ = -1;        // the item under the pointer or the keys in the open list
    int first_ = 0;       // the first row the open list shows
    int beforeOpen_ = -1; // the selection to go back to when the list is cancelled
    int visibleRows_ = 0;
};

} // namespace desk::widgets
