/*
 * Lays out a frame's pieces from the window's size, flags, state and menu, working inwards from
 * the border.
 */
#include "desk/nonclient/frame_parts.h"

#include "desk/frame.h"

namespace desk {

namespace {

constexpr int kBoxWidth = 16;
constexpr int kBoxHeight = 14;
constexpr int kIconSize = 16;

} // namespace

FrameParts frameParts(const Window& w)
{
    FrameParts parts;
    int width = w.rect.width(), height = w.rect.height();
    if (w.showState == ShowState::Minimized && !(w.flags & kChild)) {
        // A minimised window is its title bar alone, inside a raised edge.
        parts.border = 3;
        parts.caption = {3, 3, width - 3, height - 3};
        // Centred from top to bottom: a height of 24 puts the icon at 4.
        parts.icon = Rect::fromSize(4, (height - kIconSize) / 2, kIconSize, kIconSize);
        return parts;
    }
    Insets in = frameInsets(w);
    int b = in.left;
    parts.border = b;
    if (w.flags & kCaption) {
        // One row less than kCaptionHeight, which leaves the line under the bar.
        parts.caption = {b, b, width - b, b + kCaptionHeight - 1};
        int boxTop = b + 2;
        if (w.flags & kSystemMenu) {
            // Dialogs and message boxes show no icon unless their class has one.
            if (!(w.flags & kDialogFrame) || w.windowClass->icon > 0)
                parts.icon = Rect::fromSize(b + 1, b + 1, kIconSize, kIconSize);
            parts.close = Rect::fromSize(width - b - 2 - kBoxWidth, boxTop, kBoxWidth, kBoxHeight);
            if (w.flags & (kMinimizeBox | kMaximizeBox)) {
                // Either flag gives both boxes their places, set from the right: with width 200
                // and border 4, close starts at 178, maximize at 160 and minimize at 144.
                parts.maximize = parts.close.offset(-kBoxWidth - 2, 0);
                parts.minimize = parts.maximize.offset(-kBoxWidth, 0);
            }
        }
    }
    if (w.menu != 0 && !(w.flags & kChild)) {
        // Without a title bar the menu bar moves up to the border.
        int top = b + ((w.flags & kCaption) ? kCaptionHeight : 0);
        parts.menuBar = {b, top, width - b, top + kMenuBarHeight};
    }
    return parts;
}

} // namespace desk
