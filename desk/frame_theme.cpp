/*
 * Works out, from a look's metrics and a window's flags, how much of the window its frame takes,
 * where a point falls on it, and where menu titles and items lie. The insets and the menu bar's
 * place start from the same frameBorder and add the same heights, so the bar ends where the client
 * area begins. The hit test builds on both and leaves the title bar's pieces to the look's own
 * parts. Nothing is kept between calls: each result is derived afresh from the window or menu
 * passed in.
 */
#include "desk/frame_theme.h"

#include <algorithm>
#include <utility>

namespace desk {

bool minimizedFrame(const Window& w)
{
    return w.showState == ShowState::Minimized && !(w.flags & kChild);
}

bool hasMenuBar(const Window& w)
{
    return w.menu != 0 && !(w.flags & kChild);
}

HitCode partAt(const FrameParts& parts, Point at)
{
    // The order decides: the icon and the boxes come before the title bar, because a point on one
    // that lies inside the bar would otherwise read as Caption.
    constexpr std::pair<Rect FrameParts::*, HitCode> kAreas[] = {
        {&FrameParts::icon, HitCode::SystemMenu},
        {&FrameParts::minimize, HitCode::MinimizeButton},
        {&FrameParts::maximize, HitCode::MaximizeButton},
        {&FrameParts::close, HitCode::CloseButton},
        {&FrameParts::titleBar, HitCode::Caption},
        {&FrameParts::menuBar, HitCode::Menu},
    };
    for (auto [part, code] : kAreas)
        if ((parts.*part).contains(at))
            return code;
    return HitCode::Nowhere;
}

// The first matching flag decides and widths are not summed: a window with both kSizingFrame and
// kBorder gets the sizing width alone.
int FrameTheme::frameBorder(const Window& w) const
{
    if (w.flags & kSizingFrame)
        return frame_.sizingBorder;
    if (w.flags & kDialogFrame)
        return frame_.dialogBorder;
    return (w.flags & kBorder) ? 1 : 0;
}

Rect FrameTheme::menuBarPart(const Window& w) const
{
    if (!hasMenuBar(w))
        return {};
    int b = frameBorder(w);
    // With a border of 4, a title of 18 and a bar of 20, the bar runs from 22 to 42, and insets
    // gives the same 42 as its top.
    int top = b + ((w.flags & kCaption) ? frame_.titleHeight : 0);
    return {b, top, w.rect.width() - b, top + frame_.menuBarHeight};
}

Insets FrameTheme::insets(const Window& w) const
{
    int border = frameBorder(w);
    Insets in{border, border, border, border};
    if (w.flags & kCaption)
        in.top += frame_.titleHeight;
    if (hasMenuBar(w))
        in.top += frame_.menuBarHeight;
    return in;
}

Rect FrameTheme::clientArea(const Window& w) const
{
    if (minimizedFrame(w))
        return {};
    Insets in = insets(w);
    Rect r{in.left, in.top, w.rect.width() - in.right, w.rect.height() - in.bottom};
    // A window smaller than its frame gets an empty rectangle, not an inverted one: 6 wide with
    // borders of 4 gives left 4 and right 2, and right is raised to 4.
    if (r.right < r.left)
        r.right = r.left;
    if (r.bottom < r.top)
        r.bottom = r.top;
    return r;
}

namespace {

// On a sizing border: near a corner, on either of its edges, the corner; elsewhere the edge.
HitCode sizingGrip(const FrameMetrics& metrics, const Window& w, Point at)
{
    int border = metrics.sizingBorder, reach = metrics.cornerReach;
    int width = w.rect.width(), height = w.rect.height();
    bool left = at.x < border, right = at.x >= width - border;
    bool top = at.y < border, bottom = at.y >= height - border;
    if (!left && !right && !top && !bottom)
        return HitCode::Nowhere;
    // The reach is measured along both edges. With a border of 4 and a reach of 20, the point (10,
    // 2) is on the top border and near the left, so it sizes the top left corner, while (30, 2) is
    // plain Top if the right corner is further than the reach.
    bool nearLeft = at.x < reach, nearRight = at.x >= width - reach;
    bool nearTop = at.y < reach, nearBottom = at.y >= height - reach;
    if ((top || left) && nearTop && nearLeft)
        return HitCode::TopLeft;
    if ((top || right) && nearTop && nearRight)
        return HitCode::TopRight;
    if ((bottom || left) && nearBottom && nearLeft)
        return HitCode::BottomLeft;
    if ((bottom || right) && nearBottom && nearRight)
        return HitCode::BottomRight;
    // The point is known to be on some edge here, so when it is not the top, bottom or left, it is
    // the right.
    return top ? HitCode::Top : bottom ? HitCode::Bottom : left ? HitCode::Left : HitCode::Right;
}

} // namespace

HitCode FrameTheme::hitTest(const Window& w, Point at) const
{
    Rect whole{0, 0, w.rect.width(), w.rect.height()};
    if (!whole.contains(at))
        return HitCode::Nowhere;
    if (minimizedFrame(w))
        return HitCode::Caption;
    if (clientArea(w).contains(at))
        return HitCode::Client;
    // Grips come before the parts, so where a look's title bar reaches over the sizing border, the
    // border wins.
    if (w.flags & kSizingFrame)
        if (HitCode grip = sizingGrip(frame_, w, at); grip != HitCode::Nowhere)
            return grip;
    HitCode part = partAt(parts(w), at);
    return part != HitCode::Nowhere ? part : HitCode::Border;
}

Rect FrameTheme::maximized(const Window&, const Rect& screen) const
{
    // With a border of 4, a 640 by 480 screen at (0, 0) gives (-4, -4, 644, 484).
    int b = frame_.sizingBorder;
    return {screen.left - b, screen.top - b, screen.right + b, screen.bottom + b};
}

MenuColumns popupColumns(const Menu& menu, char32_t marker)
{
    const Font& font = systemFont();
    MenuColumns c;
    // The two maxima are taken apart and may come from different items, so that the key texts can
    // line up in one column.
    for (const MenuItem& item : menu.items) {
        if (item.separator)
            continue;
        MenuLabel text = parseLabel(item.text, marker);
        c.text = std::max(c.text, font.textWidth(text.left));
        c.keys = std::max(c.keys, font.textWidth(text.right));
    }
    return c;
}

std::vector<Rect> FrameTheme::menuBarLayout(const Menu& menu, const Rect& bar,
                                            char32_t marker) const
{
    std::vector<Rect> titles;
    const Font& font = systemFont();
    int x = bar.left + menus_.barInset.x;
    for (const MenuItem& item : menu.items) {
        int width = font.textWidth(parseLabel(item.text, marker).left) + 2 * menus_.titlePadding;
        // An empty rectangle is still added, so that titles[i] belongs to menu.items[i]. x stays
        // where it was, so a later, narrower title may take the room: at x 80 of 100, a width of
        // 30 is left out and a following 15 lies at 80 to 95.
        if (item.separator || x + width > bar.right) {
            titles.push_back({});
            continue;
        }
        titles.push_back({x, bar.top + menus_.barInset.y, x + width, bar.bottom - 1});
        x += width;
    }
    return titles;
}

Size FrameTheme::popupSize(const Menu& menu, char32_t marker) const
{
    MenuColumns c = popupColumns(menu, marker);
    int height = 0;
    for (const MenuItem& item : menu.items)
        height += item.separator ? menus_.separatorHeight : menus_.itemHeight;
    // The gap before the key texts counts only when some item has one. Columns of 16, 60, 10 + 30
    // and 12 make 128; with an edge of 3 on each side, the pop-up is 134 wide unless the minimum
    // is larger.
    int width = menus_.checkColumn + c.text + (c.keys > 0 ? menus_.keyGap + c.keys : 0) +
                menus_.arrowColumn;
    return {std::max(menus_.minimumPopupWidth, width + 2 * menus_.popupEdge),
            height + 2 * menus_.popupEdge};
}

std::vector<Rect> FrameTheme::popupLayout(const Menu& menu, char32_t marker) const
{
    // The width comes from popupSize, so the rows also fill a pop-up widened to the minimum.
    // Separators get a rectangle too, which keeps indices equal to the menu's.
    int width = popupSize(menu, marker).width;
    std::vector<Rect> rects;
    int y = menus_.popupEdge;
    for (const MenuItem& item : menu.items) {
        int h = item.separator ? menus_.separatorHeight : menus_.itemHeight;
        rects.push_back({menus_.popupEdge, y, width - menus_.popupEdge, y + h});
        y += h;
    }
    return rects;
}

} // namespace desk
