// The PM menus: the titles of a bar and the pop-ups with a column for the check mark, the
// texts, a column of keys after the widest text, and the sub-menu arrow. The chosen item is
// white on dark grey; unavailable items are grey.

#include "desk/theme/pm_look.h"
#include "desk/theme/pm_theme.h"

namespace desk {

namespace {

using namespace pmlook;

constexpr const char* kCheckMark[] = {
    ".......##", "......##.", ".....##..", "##..##...", ".####....", "..##.....",
};

Pixel inkOf(const MenuItem& item, bool lit)
{
    if (item.grayed)
        return lit ? kPalette.face : kPalette.greyText;
    return lit ? kPalette.selectionText : kPalette.text;
}

int textTop(const Rect& r)
{
    return r.top + (r.height() - systemFont().height) / 2;
}

} // namespace

void PmTheme::paintMenuBar(Painter& p, const Menu& menu, const Rect& bar, char32_t marker) const
{
    const MenuMetrics& m = menuMetrics();
    p.fillRect(bar, kPalette.face);
    // A line under the bar parts it from the client.
    p.fillRect({bar.left, bar.bottom - 1, bar.right, bar.bottom}, kPalette.shadow);
    std::vector<Rect> titles = menuBarLayout(menu, bar, marker);
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const Rect& r = titles[i];
        if (r.empty())
            continue;
        const MenuItem& item = menu.items[i];
        MenuLabel text = parseLabel(item.text, marker);
        bool lit = menu.highlighted == int(i);
        if (lit)
            p.fillRect(r, kPalette.selection);
        label(p, {r.left + m.titlePadding, textTop(r)}, text.left, text.underline,
              inkOf(item, lit));
    }
}

void PmTheme::paintPopup(Painter& p, const Menu& menu, char32_t marker) const
{
    const MenuMetrics& m = menuMetrics();
    Size size = popupSize(menu, marker);
    Rect all{0, 0, size.width, size.height};
    p.fillRect(all, kPalette.face);
    outlineRect(p, all, kPalette.darkShadow);
    raised(p, {1, 1, all.right - 1, all.bottom - 1}, kPalette);
    MenuColumns c = popupColumns(menu, marker);
    std::vector<Rect> rects = popupLayout(menu, marker);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const MenuItem& item = menu.items[i];
        const Rect& r = rects[i];
        if (item.separator) {
            int y = r.top + m.separatorHeight / 2 - 1;
            p.fillRect({r.left + 2, y, r.right - 2, y + 1}, kPalette.shadow);
            p.fillRect({r.left + 2, y + 1, r.right - 2, y + 2}, kPalette.highlight);
            continue;
        }
        bool lit = menu.highlighted == int(i);
        if (lit)
            p.fillRect(r, kPalette.selection);
        Pixel ink = inkOf(item, lit);
        MenuLabel text = parseLabel(item.text, marker);
        int top = textTop(r);
        int keys = r.left + m.checkColumn + c.text + m.keyGap;
        label(p, {r.left + m.checkColumn, top}, text.left, text.underline, ink);
        label(p, {keys, top}, text.right, -1, ink);
        int middle = r.top + r.height() / 2;
        if (item.checked)
            stampMark(p, {r.left + 4, middle - 3}, kCheckMark, ink);
        if (item.popup != 0)
            subMenuArrow(p, {r.right - 10, middle - 4}, ink);
    }
}

} // namespace desk
