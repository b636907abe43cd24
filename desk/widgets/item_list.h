#pragma once
// The items of a list box or a combo box: texts in insertion order or sorted, and the one
// selected. Sorting compares without regard to case, as the platforms' lists do; an item
// equal to others goes after them.

#include <optional>
#include <string>
#include <vector>

namespace desk::widgets {

class ItemList {
public:
    explicit ItemList(bool sorted = false) : sorted_(sorted) {}

    int count() const { return int(items_.size()); }
    // The index the text went to.
    int add(std::string utf8);
    // At `index` (-1: the end), never sorted; -1 when the index is out of range.
    int insert(int index, std::string utf8);
    // In its sorted place among the items, whether or not the list keeps itself sorted.
    int insertSorted(std::string utf8);
    // The number left, or -1 when there is no such item.
    int remove(int index);
    void clear();
    const std::string* text(int index) const;
    const std::vector<std::string>& items() const { return items_; }

    int selection() const { return selection_; }
    // False when the index is out of range; -1 clears the selection.
    bool select(int index);
    // The first item after `from` (wrapping) whose text starts with `c`, ignoring case.
    int findPrefix(char32_t c, int from) const;

private:
    bool sorted_;
    std::vector<std::string> items_;
    int selection_ = -1;
};

} // namespace desk::widgets
