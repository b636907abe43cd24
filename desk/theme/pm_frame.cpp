/*
 * Lays out the PM window frame: from a window's flags and size it works out where the icon, title,
 * buttons and menu bar go, in coordinates that start at the window's own top-left corner. It also
 * gives the smallest size for tracking and hands out the one shared theme object.
 */
#include "desk/theme/pm_theme.h"

namespace desk {

namespace {

// A minimised window: its icon over a line of its title.
constexpr int kIconSize = 32;

} // namespace

FrameParts PmTheme::parts(const Window& w) const
{
    FrameParts parts;
    int width = w.rect.width(), height = w.rect.height();
    if (minimizedFrame(w)) {
        parts.titleBar = {0, 0, width, height};
        // Centred across the window: at width 100 the icon spans 34 to 66, and the title line
        // starts at y = 36.
        parts.icon = Rect::fromSize((width - kIconSize) / 2, 2, kIconSize, kIconSize);
        parts.caption = {0, parts.icon.bottom + 2, width, height};
        return parts;
    }
    int b = frameBorder(w);
    parts.border = b;
    if (w.flags & kCaption) {
        // Each part present takes a square off one end, and the title bar gets what is left
        // between them. Maximize is placed first, so minimize moves to the right edge when there
        // is no maximize box.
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
    parts.menuBar = menuBarPart(w);
    return parts;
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
