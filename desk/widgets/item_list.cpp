/*
 * Keeps the texts and the selected index in step: an insertion or removal above the selected item
 * shifts the index so it still names the same text. Sorting and prefix search both compare through
 * folded, after decoding the UTF-8.
 */
#include "desk/widgets/item_list.h"

#include <algorithm>

#include "desk/raster/painter.h"

namespace desk::widgets {

namespace {

// Folds A to Z and the Latin-1 capitals, which stand 32 below their small letters; 0xD7 is the
// multiplication sign and has none. 0xC4 becomes 0xE4.
char32_t folded(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 32;
    return c;
}

bool lessFolded(const std::string& a, const std::string& b)
{
    std::u32string x = decodeUtf8(a), y = decodeUtf8(b);
    return std::lexicographical_compare(
        x.begin(), x.end(), y.begin(), y.end(),
        [](char32_t l, char32_t r) { return folded(l) < folded(r); });
}

} // namespace

int ItemList::add(std::string utf8)
{
    return sorted_ ? insertSorted(std::move(utf8)) : insert(-1, std::move(utf8));
}

int ItemList::insertSorted(std::string utf8)
{
    // The binary search relies on items_ already being in folded order.
    auto at = std::upper_bound(items_.begin(), items_.end(), utf8, lessFolded);
    int index = int(at - items_.begin());
    items_.insert(at, std::move(utf8));
    if (selection_ >= index)
        ++selection_;
    return index;
}

int ItemList::insert(int index, std::string utf8)
{
    if (index < -1 || index > count())
        return -1;
    if (index == -1)
        index = count();
    items_.insert(items_.begin() + index, std::move(utf8));
    if (selection_ >= index)
        ++selection_;
    return index;
}

int ItemList::remove(int index)
{
    if (index < 0 || index >= count())
        return -1;
    items_.erase(items_.begin() + index);
    if (selection_ == index)
        selection_ = -1;
    else if (selection_ > index)
        --selection_;
    return count();
}

void ItemList::clear()
{
    items_.clear();
    selection_ = -1;
}

const std::string* ItemList::text(int index) const
{
    return index >= 0 && index < count() ? &items_[std::size_t(index)] : nullptr;
}

bool ItemList::select(int index)
{
    if (index < -1 || index >= count())
        return false;
    selection_ = index;
    return true;
}

int ItemList::findPrefix(char32_t c, int from) const
{
    // The last step comes back to `from` itself: with 3 items and `from` 2 the order is 0, 1, 2. A
    // `from` of -1 starts at 0, and an empty list never reaches the division.
    for (int step = 1; step <= count(); ++step) {
        int i = (from + step) % count();
        std::u32string t = decodeUtf8(items_[std::size_t(i)]);
        if (!t.empty() && folded(t[0]) == folded(c))
            return i;
    }
    return -1;
}

} // namespace desk::widgets
