#include "desk/theme/pm_theme.h"

#include "desk/desk.h"

namespace desk {

namespace {

// A minimised window: its icon over a line of its title.
constexpr int kIconSize = 32;
constexpr Size kMinimizedSize{88, 52};
// How far from a corner the border sizes both ways; the frame marks the place with a notch.
constexpr int kCornerReach = 20;

bool minimized(const Window& w)
{
    return w.showState == ShowState::Minimized && !(w.flags & kChild);
}

bool hasMenuBar(const Window& w)
{
    return w.menu != 0 && !(w.flags & kChild);
}

int borderOf(const Window& w)
{
    if (w.flags & kSizingFrame)
        return kPmSizingBorder;
    if (w.flags & kDialogFrame)
        return kPmDialogBorder;
    return (w.flags & kBorder) ? 1 : 0;
}

HitCode sizingGrip(const Window& w, Point at, int border)
{
    int width = w.rect.width(), height = w.rect.height();
    bool left = at.x < border, right = at.x >= width - border;
    bool top = at.y < border, bottom = at.y >= height - border;
    if (!left && !right && !top && !bottom)
        return HitCode::Nowhere;
    // Near a corner, on either of its edges, the corner.
    bool nearLeft = at.x < kCornerReach, nearRight = at.x >= width - kCornerReach;
    bool nearTop = at.y < kCornerReach, nearBottom = at.y >= height - kCornerReach;
    if ((top || left) && nearTop && nearLeft)
        return HitCode::TopLeft;
    if ((top || right) && nearTop && nearRight)
        return HitCode::TopRight;
    if ((bottom || left) && nearBottom && nearLeft)
        return HitCode::BottomLeft;
    if ((bottom || right) && nearBottom && nearRight)
        return HitCode::BottomRight;
    return top ? HitCode::Top : bottom ? HitCode::Bottom : left ? HitCode::Left : HitCode::Right;
}

} // namespace

Insets PmTheme::insets(const Window& w) const
{
    int border = borderOf(w);
    Insets in{border, border, border, border};
    if (w.flags & kCaption)
        in.top += kPmTitleHeight;
    if (hasMenuBar(w))
        in.top += kPmMenuBarHeight;
    return in;
}

FrameParts PmTheme::parts(const Window& w) const
{
    FrameParts parts;
    int width = w.rect.width(), height = w.rect.height();
    if (minimized(w)) {
        parts.titleBar = {0, 0, width, height};
        parts.icon = Rect::fromSize((width - kIconSize) / 2, 2, kIconSize, kIconSize);
        parts.caption = {0, parts.icon.bottom + 2, width, height};
        return parts;
    }
    int b = borderOf(w);
    parts.border = b;
    if (w.flags & kCaption) {
        int left = b, right = width - b;
        if (w.flags & kSystemMenu) {
            parts.icon = Rect::fromSize(left, b, kPmTitleHeight, kPmTitleHeight);
            left = parts.icon.right;
        }
        if (w.flags & kMaximizeBox) {
            parts.maximize =
                Rect::fromSize(right - kPmTitleHeight, b, kPmTitleHeight, kPmTitleHeight);
            right = parts.maximize.left;
        }
        if (w.flags & kMinimizeBox) {
            parts.minimize =
                Rect::fromSize(right - kPmTitleHeight, b, kPmTitleHeight, kPmTitleHeight);
            right = parts.minimize.left;
        }
        parts.titleBar = {left, b, right, b + kPmTitleHeight};
        parts.caption = parts.titleBar;
    }
    if (hasMenuBar(w)) {
        int top = b + ((w.flags & kCaption) ? kPmTitleHeight : 0);
        parts.menuBar = {b, top, width - b, top + kPmMenuBarHeight};
    }
    return parts;
}

HitCode PmTheme::hitTest(const Window& w, Point at) const
{
    Rect whole{0, 0, w.rect.width(), w.rect.height()};
    if (!whole.contains(at))
        return HitCode::Nowhere;
    if (minimized(w))
        return HitCode::Caption;
    if (clientArea(w).contains(at))
        return HitCode::Client;
    FrameParts parts = this->parts(w);
    if (w.flags & kSizingFrame)
        if (HitCode grip = sizingGrip(w, at, parts.border); grip != HitCode::Nowhere)
            return grip;
    HitCode part = partAt(parts, at);
    return part != HitCode::Nowhere ? part : HitCode::Border;
}

Rect PmTheme::maximized(const Window&) const
{
    // The sizing border lies off the screen, so the title and the client reach its edges.
    return {-kPmSizingBorder, -kPmSizingBorder, kScreenWidth + kPmSizingBorder,
            kScreenHeight + kPmSizingBorder};
}

Size PmTheme::minimizedSize() const
{
    return kMinimizedSize;
}

Size PmTheme::smallestTrack(const Window& w) const
{
    Insets in = insets(w);
    // The window-menu button, the two others and a little of the title stay.
    return {4 * kPmTitleHeight + in.left + in.right, in.top + in.bottom};
}

const FrameTheme& pmTheme()
{
    static const PmTheme theme;
    return theme;
}

} // namespace desk
