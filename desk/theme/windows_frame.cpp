#include "desk/theme/windows_theme.h"

#include "desk/desk.h"

namespace desk {

namespace {

constexpr int kBoxWidth = 16;
constexpr int kBoxHeight = 14;
constexpr int kIconSize = 16;
constexpr Size kMinimizedSize{160, 24};
// The smallest width the mouse sizes a window to: the boxes and a little of the title stay.
constexpr int kSmallestTrackWidth = 112;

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
        return kSizingBorder;
    if (w.flags & kDialogFrame)
        return kDialogBorder;
    return (w.flags & kBorder) ? 1 : 0;
}

HitCode sizingGrip(const Window& w, Point at, int border)
{
    int width = w.rect.width(), height = w.rect.height();
    bool left = at.x < border, right = at.x >= width - border;
    bool top = at.y < border, bottom = at.y >= height - border;
    if (top)
        return left ? HitCode::TopLeft : right ? HitCode::TopRight : HitCode::Top;
    if (bottom)
        return left ? HitCode::BottomLeft : right ? HitCode::BottomRight : HitCode::Bottom;
    return left ? HitCode::Left : right ? HitCode::Right : HitCode::Nowhere;
}

} // namespace

Insets WindowsTheme::insets(const Window& w) const
{
    int border = borderOf(w);
    Insets in{border, border, border, border};
    if (w.flags & kCaption)
        in.top += kCaptionHeight;
    if (hasMenuBar(w))
        in.top += kMenuBarHeight;
    return in;
}

FrameParts WindowsTheme::parts(const Window& w) const
{
    FrameParts parts;
    int width = w.rect.width(), height = w.rect.height();
    if (minimized(w)) {
        // A minimised window is its title bar alone, inside a raised edge.
        parts.border = 3;
        parts.caption = {3, 3, width - 3, height - 3};
        parts.titleBar = {0, 0, width, height};
        parts.icon = Rect::fromSize(4, (height - kIconSize) / 2, kIconSize, kIconSize);
        return parts;
    }
    int b = borderOf(w);
    parts.border = b;
    if (w.flags & kCaption) {
        parts.titleBar = {b, b, width - b, b + kCaptionHeight};
        parts.caption = {b, b, width - b, b + kCaptionHeight - 1};
        int boxTop = b + 2;
        if (w.flags & kSystemMenu) {
            // Dialogs and message boxes show no icon unless their class has one.
            if (!(w.flags & kDialogFrame) || w.windowClass->icon > 0)
                parts.icon = Rect::fromSize(b + 1, b + 1, kIconSize, kIconSize);
            parts.close = Rect::fromSize(width - b - 2 - kBoxWidth, boxTop, kBoxWidth, kBoxHeight);
            if (w.flags & (kMinimizeBox | kMaximizeBox)) {
                parts.maximize = parts.close.offset(-kBoxWidth - 2, 0);
                parts.minimize = parts.maximize.offset(-kBoxWidth, 0);
            }
        }
    }
    if (hasMenuBar(w)) {
        int top = b + ((w.flags & kCaption) ? kCaptionHeight : 0);
        parts.menuBar = {b, top, width - b, top + kMenuBarHeight};
    }
    return parts;
}

HitCode WindowsTheme::hitTest(const Window& w, Point at) const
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

Rect WindowsTheme::maximized(const Window&) const
{
    // The sizing border lies off the screen, so the client area reaches its edges.
    return {-kSizingBorder, -kSizingBorder, kScreenWidth + kSizingBorder,
            kScreenHeight + kSizingBorder};
}

Size WindowsTheme::minimizedSize() const
{
    return kMinimizedSize;
}

Size WindowsTheme::smallestTrack(const Window& w) const
{
    Insets in = insets(w);
    return {kSmallestTrackWidth, in.top + in.bottom};
}

const FrameTheme& windowsTheme()
{
    static const WindowsTheme theme;
    return theme;
}

} // namespace desk
