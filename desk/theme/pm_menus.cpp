// The PM menus: the titles of a bar and the pop-ups with a column for the check mark, the
// texts, a column of keys after the widest text, and the sub-menu arrow. The chosen item is
// white on dark grey; unavailable items are grey.

#include <algorithm>

#include "desk/theme/pm_look.h"
#include "desk/theme/pm_theme.h"

namespace desk {

namespace {

using namespace pmlook;

constexpr int kItemHeight = 18;
constexpr int kSeparatorHeight = 6;
constexpr int kPopupEdge = 2; // a dark line, then a raised bevel

constexpr int kTitlePadding = 6; // each side of a bar title's text
constexpr int kCheckColumn = 16; // left of a pop-up's texts: the check mark
constexpr int kKeyGap = 14;      // between the widest text and the key column
constexpr int kArrowColumn = 14; // right of everything: the sub-menu arrow
constexpr int kTextPadding = 4;  // right of the last column
constexpr int kMinimumWidth = 64;

constexpr const char* kCheckMark[] = {
    ".......##", "......##.", ".....##..", "##..##...", ".####....", "..##.....",
};

void drawCheckMark(Painter& p, Point at, Pixel colour)
{
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 9; ++x)
            if (kCheckMark[y][x] == '#')
                p.fillRect(Rect::fromSize(at.x + x, at.y + y, 1, 1), colour);
}

void drawArrow(Painter& p, Point at, Pixel colour)
{
    for (int i = 0; i < 4; ++i)
        p.fillRect({at.x + i, at.y + i, at.x + i + 1, at.y + 7 - i}, colour);
}

Pixel inkOf(const MenuItem& item, bool lit)
{
    if (item.grayed)
        return lit ? kFace : kGrayedText;
    return lit ? kSelectionText : kText;
}

int textTop(const Rect& r)
{
    return r.top + (r.height() - systemFont().height) / 2;
}

struct Columns {
    int left = 0;  // the widest text
    int right = 0; // the widest key
};

Columns columnsOf(const Menu& menu, char32_t marker)
{
    const Font& font = systemFont();
    Columns c;
    for (const MenuItem& item : menu.items) {
        if (item.separator)
            continue;
        MenuLabel text = parseLabel(item.text, marker);
        c.left = std::max(c.left, font.textWidth(text.left));
        c.right = std::max(c.right, font.textWidth(text.right));
    }
    return c;
}

} // namespace

std::vector<Rect> PmTheme::menuBarLayout(const Menu& menu, const Rect& bar, char32_t marker) const
{
    std::vector<Rect> titles;
    const Font& font = systemFont();
    int x = bar.left + 2;
    for (const MenuItem& item : menu.items) {
        int width = font.textWidth(parseLabel(item.text, marker).left) + 2 * kTitlePadding;
        if (item.separator || x + width > bar.right) {
            titles.push_back({});
            continue;
        }
        titles.push_back({x, bar.top + 1, x + width, bar.bottom - 1});
        x += width;
    }
    return titles;
}

void PmTheme::paintMenuBar(Painter& p, const Menu& menu, const Rect& bar, char32_t marker) const
{
    p.fillRect(bar, kFace);
    // A line under the bar parts it from the client.
    p.fillRect({bar.left, bar.bottom - 1, bar.right, bar.bottom}, kShadow);
    std::vector<Rect> titles = menuBarLayout(menu, bar, marker);
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const Rect& r = titles[i];
        if (r.empty())
            continue;
        const MenuItem& item = menu.items[i];
        MenuLabel text = parseLabel(item.text, marker);
        bool lit = menu.highlighted == int(i);
        if (lit)
            p.fillRect(r, kSelection);
        label(p, {r.left + kTitlePadding, textTop(r)}, text.left, text.underline, inkOf(item, lit));
    }
}

Size PmTheme::popupSize(const Menu& menu, char32_t marker) const
{
    Columns c = columnsOf(menu, marker);
    int height = 0;
    for (const MenuItem& item : menu.items)
        height += item.separator ? kSeparatorHeight : kItemHeight;
    int width =
        kCheckColumn + c.left + (c.right > 0 ? kKeyGap + c.right : 0) + kArrowColumn + kTextPadding;
    return {std::max(kMinimumWidth, width + 2 * kPopupEdge), height + 2 * kPopupEdge};
}

std::vector<Rect> PmTheme::popupLayout(const Menu& menu, char32_t marker) const
{
    int width = popupSize(menu, marker).width;
    std::vector<Rect> rects;
    int y = kPopupEdge;
    for (const MenuItem& item : menu.items) {
        int h = item.separator ? kSeparatorHeight : kItemHeight;
        rects.push_back({kPopupEdge, y, width - kPopupEdge, y + h});
        y += h;
    }
    return rects;
}

void PmTheme::paintPopup(Painter& p, const Menu& menu, char32_t marker) const
{
    Size size = popupSize(menu, marker);
    Rect all{0, 0, size.width, size.height};
    p.fillRect(all, kFace);
    outline(p, all, kDark);
    raised(p, {1, 1, all.right - 1, all.bottom - 1});
    Columns c = columnsOf(menu, marker);
    std::vector<Rect> rects = popupLayout(menu, marker);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const MenuItem& item = menu.items[i];
        const Rect& r = rects[i];
        if (item.separator) {
            int y = r.top + kSeparatorHeight / 2 - 1;
            p.fillRect({r.left + 2, y, r.right - 2, y + 1}, kShadow);
            p.fillRect({r.left + 2, y + 1, r.right - 2, y + 2}, kHighlight);
            continue;
        }
        bool lit = menu.highlighted == int(i);
        if (lit)
            p.fillRect(r, kSelection);
        Pixel ink = inkOf(item, lit);
        MenuLabel text = parseLabel(item.text, marker);
        int top = textTop(r);
        int keys = r.left + kCheckColumn + c.left + kKeyGap;
        label(p, {r.left + kCheckColumn, top}, text.left, text.underline, ink);
        label(p, {keys, top}, text.right, -1, ink);
        int middle = r.top + r.height() / 2;
        if (item.checked)
            drawCheckMark(p, {r.left + 4, middle - 3}, ink);
        if (item.popup != 0)
            drawArrow(p, {r.right - 10, middle - 4}, ink);
    }
}

int PmTheme::popupOverlap() const
{
    return kPopupEdge;
}

} // namespace desk
