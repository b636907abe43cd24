#include "desk/frame.h"

#include <utility>

#include "desk/nonclient/frame_parts.h"

namespace desk {

Insets frameInsets(const Window& w)
{
    Insets in;
    int border = 0;
    if (w.flags & kSizingFrame)
        border = kSizingBorder;
    else if (w.flags & kDialogFrame)
        border = kDialogBorder;
    else if (w.flags & kBorder)
        border = 1;
    in = {border, border, border, border};
    if (w.flags & kCaption)
        in.top += kCaptionHeight;
    if (w.menu != 0 && !(w.flags & kChild))
        in.top += kMenuBarHeight;
    return in;
}

Rect clientArea(const Window& w)
{
    if (w.showState == ShowState::Minimized && !(w.flags & kChild))
        return {}; // a minimised window is all frame
    Insets in = frameInsets(w);
    Rect r{in.left, in.top, w.rect.width() - in.right, w.rect.height() - in.bottom};
    if (r.right < r.left)
        r.right = r.left;
    if (r.bottom < r.top)
        r.bottom = r.top;
    return r;
}

HitCode frameHitTest(const Window& w, Point at)
{
    Rect whole{0, 0, w.rect.width(), w.rect.height()};
    if (!whole.contains(at))
        return HitCode::Nowhere;
    if (w.showState == ShowState::Minimized && !(w.flags & kChild))
        return HitCode::Caption;
    if (clientArea(w).contains(at))
        return HitCode::Client;
    Insets in = frameInsets(w);
    int border = (w.flags & kCaption) ? in.top - kCaptionHeight : in.top;
    if (w.menu != 0 && !(w.flags & kChild))
        border -= kMenuBarHeight;
    if (w.flags & kSizingFrame) {
        bool left = at.x < border, right = at.x >= whole.right - border;
        bool top = at.y < border, bottom = at.y >= whole.bottom - border;
        if (top && left)
            return HitCode::TopLeft;
        if (top && right)
            return HitCode::TopRight;
        if (bottom && left)
            return HitCode::BottomLeft;
        if (bottom && right)
            return HitCode::BottomRight;
        if (left)
            return HitCode::Left;
        if (right)
            return HitCode::Right;
        if (top)
            return HitCode::Top;
        if (bottom)
            return HitCode::Bottom;
    }
    FrameParts parts = frameParts(w);
    constexpr std::pair<Rect FrameParts::*, HitCode> kBoxes[] = {
        {&FrameParts::icon, HitCode::SystemMenu},
        {&FrameParts::minimize, HitCode::MinimizeButton},
        {&FrameParts::maximize, HitCode::MaximizeButton},
        {&FrameParts::close, HitCode::CloseButton},
    };
    for (auto [part, code] : kBoxes)
        if ((parts.*part).contains(at))
            return code;
    if (w.flags & kCaption) {
        Rect caption{border, border, whole.right - border, border + kCaptionHeight};
        if (caption.contains(at))
            return HitCode::Caption;
    }
    if (parts.menuBar.contains(at))
        return HitCode::Menu;
    return HitCode::Border;
}

} // namespace desk
