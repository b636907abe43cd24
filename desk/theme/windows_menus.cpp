// The Windows menus: the titles of a bar in a window's frame, and the raised grey pop-ups
// with their check marks, sub-menu arrows and right-aligned key texts.

#include <algorithm>

#include "desk/theme/windows_look.h"
#include "desk/theme/windows_theme.h"

namespace desk {

namespace {

constexpr int kMenuItemHeight = 20;
constexpr int kMenuSeparatorHeight = 8;
constexpr int kPopupEdge = 3; // the raised border and a pixel of air inside it

constexpr int kTitlePadding = 7; // each side of a bar title's text
constexpr int kCheckColumn = 18; // left of a pop-up's texts: the check mark
constexpr int kArrowColumn = 18; // right of them: the sub-menu arrow
constexpr int kPartsGap = 16;    // between an item's text and its right-aligned part
constexpr int kMinimumPopupWidth = 80;

constexpr const char* kCheckMark[] = {
    "......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#....",
};

void drawCheckMark(Painter& p, Point at, Pixel colour)
{
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
            if (kCheckMark[y][x] == '#')
                p.fillRect(Rect::fromSize(at.x + x, at.y + y, 1, 1), colour);
}

// A small triangle pointing right, as sub-menu items show.
void drawArrow(Painter& p, Point at, Pixel colour)
{
    for (int i = 0; i < 4; ++i)
        p.fillRect({at.x + i, at.y + i, at.x + i + 1, at.y + 7 - i}, colour);
}

int textTop(const Rect& r, const Font& font)
{
    return r.top + (r.height() - font.height) / 2;
}

// The font menus are written in.
const Font& menuFont()
{
    return systemFont();
}

} // namespace

std::vector<Rect> WindowsTheme::menuBarLayout(const Menu& menu, const Rect& bar,
                                              char32_t marker) const
{
    std::vector<Rect> titles;
    const Font& font = menuFont();
    int x = bar.left;
    for (const MenuItem& item : menu.items) {
        int width = font.textWidth(parseLabel(item.text, marker).left) + 2 * kTitlePadding;
        if (item.separator || x + width > bar.right) {
            titles.push_back({});
            continue;
        }
        titles.push_back({x, bar.top, x + width, bar.bottom - 1});
        x += width;
    }
    return titles;
}

void WindowsTheme::paintMenuBar(Painter& p, const Menu& menu, const Rect& bar,
                                char32_t marker) const
{
    const Font& font = menuFont();
    p.fillRect(bar, look::kFace);
    std::vector<Rect> titles = menuBarLayout(menu, bar, marker);
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const Rect& r = titles[i];
        if (r.empty())
            continue;
        const MenuItem& item = menu.items[i];
        MenuLabel text = parseLabel(item.text, marker);
        Point at{r.left + kTitlePadding, textTop(r, font)};
        if (menu.highlighted == int(i)) {
            p.fillRect(r, look::kSelection);
            look::label(p, at, text.left, text.underline, font,
                        item.grayed ? look::kShadow : look::kSelectionText);
        } else if (item.grayed) {
            look::grayedLabel(p, at, text.left, text.underline, font);
        } else {
            look::label(p, at, text.left, text.underline, font, look::kText);
        }
    }
}

Size WindowsTheme::popupSize(const Menu& menu, char32_t marker) const
{
    const Font& font = menuFont();
    int left = 0, right = 0, height = 0;
    for (const MenuItem& item : menu.items) {
        if (item.separator) {
            height += kMenuSeparatorHeight;
            continue;
        }
        MenuLabel text = parseLabel(item.text, marker);
        left = std::max(left, font.textWidth(text.left));
        right = std::max(right, font.textWidth(text.right));
        height += kMenuItemHeight;
    }
    int width = kCheckColumn + left + (right > 0 ? kPartsGap + right : 0) + kArrowColumn;
    return {std::max(kMinimumPopupWidth, width + 2 * kPopupEdge), height + 2 * kPopupEdge};
}

std::vector<Rect> WindowsTheme::popupLayout(const Menu& menu, char32_t marker) const
{
    int width = popupSize(menu, marker).width;
    std::vector<Rect> rects;
    int y = kPopupEdge;
    for (const MenuItem& item : menu.items) {
        int h = item.separator ? kMenuSeparatorHeight : kMenuItemHeight;
        rects.push_back({kPopupEdge, y, width - kPopupEdge, y + h});
        y += h;
    }
    return rects;
}

void WindowsTheme::paintPopup(Painter& p, const Menu& menu, char32_t marker) const
{
    const Font& font = menuFont();
    Size size = popupSize(menu, marker);
    Rect all{0, 0, size.width, size.height};
    p.fillRect(all, look::kFace);
    look::raisedEdge(p, all);
    std::vector<Rect> rects = popupLayout(menu, marker);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const MenuItem& item = menu.items[i];
        const Rect& r = rects[i];
        if (item.separator) {
            int y = r.top + kMenuSeparatorHeight / 2 - 1;
            p.fillRect({r.left, y, r.right, y + 1}, look::kShadow);
            p.fillRect({r.left, y + 1, r.right, y + 2}, look::kHighlight);
            continue;
        }
        bool lit = menu.highlighted == int(i);
        if (lit)
            p.fillRect(r, look::kSelection);
        Pixel ink = lit ? (item.grayed ? look::kShadow : look::kSelectionText) : look::kText;
        MenuLabel text = parseLabel(item.text, marker);
        int top = textTop(r, font);
        Point leftAt{r.left + kCheckColumn, top};
        Point rightAt{r.right - kArrowColumn - font.textWidth(text.right), top};
        if (item.grayed && !lit) {
            look::grayedLabel(p, leftAt, text.left, text.underline, font);
            look::grayedLabel(p, rightAt, text.right, -1, font);
        } else {
            look::label(p, leftAt, text.left, text.underline, font, ink);
            look::label(p, rightAt, text.right, -1, font, ink);
        }
        int middle = r.top + r.height() / 2;
        if (item.checked)
            drawCheckMark(p, {r.left + 6, middle - 4}, item.grayed && !lit ? look::kShadow : ink);
        if (item.popup != 0)
            drawArrow(p, {r.right - 11, middle - 4}, ink);
    }
}

int WindowsTheme::popupOverlap() const
{
    return kPopupEdge;
}

} // namespace desk
