// The Windows menus: the titles of a bar in a window's frame, and the raised grey pop-ups
// with their check marks, sub-menu arrows and right-aligned key texts.

#include "desk/theme/windows_look.h"
#include "desk/theme/windows_theme.h"

namespace desk {

namespace {

constexpr const char* kCheckMark[] = {
    "......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#....",
};

// Centres a line of text in a row, rounding down: a 14-pixel font in a 20-pixel row starts 3
// pixels below the top.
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

void WindowsTheme::paintMenuBar(Painter& p, const Menu& menu, const Rect& bar,
                                char32_t marker) const
{
    const Font& font = menuFont();
    const MenuMetrics& m = menuMetrics();
    p.fillRect(bar, look::kPalette.face);
    // One rectangle for each item at the same index, so i serves both lists. An empty one is an
    // item with no title to draw.
    std::vector<Rect> titles = menuBarLayout(menu, bar, marker);
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const Rect& r = titles[i];
        if (r.empty())
            continue;
        const MenuItem& item = menu.items[i];
        MenuLabel text = parseLabel(item.text, marker);
        Point at{r.left + m.titlePadding, textTop(r, font)};
        // The selection is tested before the grayed state: a selected grayed title is written flat
        // in grey on the blue bar, and the etched look is kept for the grey face.
        if (menu.highlighted == int(i)) {
            p.fillRect(r, look::kPalette.selection);
            underlinedText(p, at, text.left, text.underline, font,
                           item.grayed ? look::kPalette.shadow : look::kPalette.selectionText);
        } else if (item.grayed) {
            look::grayedLabel(p, at, text.left, text.underline, font, look::kPalette);
        } else {
            underlinedText(p, at, text.left, text.underline, font, look::kPalette.text);
        }
    }
}

void WindowsTheme::paintPopup(Painter& p, const Menu& menu, char32_t marker) const
{
    const Font& font = menuFont();
    const MenuMetrics& m = menuMetrics();
    Size size = popupSize(menu, marker);
    // The painter's origin is the pop-up's own corner, so the frame and the rows from popupLayout
    // share coordinates that start at 0, 0.
    Rect all{0, 0, size.width, size.height};
    p.fillRect(all, look::kPalette.face);
    look::raisedEdge(p, all, look::kPalette);
    std::vector<Rect> rects = popupLayout(menu, marker);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const MenuItem& item = menu.items[i];
        const Rect& r = rects[i];
        if (item.separator) {
            // A groove of a dark line over a light one, centred in the row: with a height of 8
            // they fall 3 and 4 pixels below its top, leaving 3 free on either side.
            int y = r.top + m.separatorHeight / 2 - 1;
            p.fillRect({r.left, y, r.right, y + 1}, look::kPalette.shadow);
            p.fillRect({r.left, y + 1, r.right, y + 2}, look::kPalette.highlight);
            continue;
        }
        bool lit = menu.highlighted == int(i);
        if (lit)
            p.fillRect(r, look::kPalette.selection);
        // The colour for the key text, the mark and the arrow as well as the label, so that they
        // all stay readable on the selection.
        Pixel ink = lit ? (item.grayed ? look::kPalette.shadow : look::kPalette.selectionText)
                        : look::kPalette.text;
        MenuLabel text = parseLabel(item.text, marker);
        int top = textTop(r, font);
        Point leftAt{r.left + m.checkColumn, top};
        // Right-aligned against the arrow column: in a row ending at 100, a key text 30 wide
        // starts at 100 - 18 - 30 = 52.
        Point rightAt{r.right - m.arrowColumn - font.textWidth(text.right), top};
        if (item.grayed && !lit) {
            look::grayedLabel(p, leftAt, text.left, text.underline, font, look::kPalette);
            // The -1 means no underlined letter; mnemonics belong to the left text alone.
            look::grayedLabel(p, rightAt, text.right, -1, font, look::kPalette);
        } else {
            underlinedText(p, leftAt, text.left, text.underline, font, ink);
            underlinedText(p, rightAt, text.right, -1, font, ink);
        }
        // In a 20-pixel row the middle is 10, so the seven rows of the check mark fall on 6 to 12.
        int middle = r.top + r.height() / 2;
        if (item.checked)
            stampMark(p, {r.left + 6, middle - 4}, kCheckMark,
                      item.grayed && !lit ? look::kPalette.shadow : ink);
        if (item.popup != 0)
            subMenuArrow(p, {r.right - 11, middle - 4}, ink);
    }
}

} // namespace desk
