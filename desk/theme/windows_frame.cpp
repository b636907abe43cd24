#include "desk/theme/windows_theme.h"

namespace desk {

namespace {

constexpr int kBoxWidth = 16;
constexpr int kBoxHeight = 14;
constexpr int kIconSize = 16;
// The smallest width the mouse sizes a window to: the boxes and a little of the title stay.
constexpr int kSmallestTrackWidth = 112;

} // namespace

FrameParts WindowsTheme::parts(const Window& w) const
{
    FrameParts parts;
    int width = w.rect.width(), height = w.rect.height();
    if (minimizedFrame(w)) {
        // A minimised window is its title bar alone, inside a raised edge.
        parts.border = 3;
        parts.caption = {3, 3, width - 3, height - 3};
        parts.titleBar = {0, 0, width, height};
        parts.icon = Rect::fromSize(4, (height - kIconSize) / 2, kIconSize, kIconSize);
        return parts;
    }
    int b = frameBorder(w);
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
    parts.menuBar = menuBarPart(w);
    return parts;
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
