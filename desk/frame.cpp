#include "desk/frame.h"

#include "desk/raster/painter.h"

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
    if (w.flags & kCaption) {
        Rect caption{border, border, whole.right - border, border + kCaptionHeight};
        if (caption.contains(at))
            return HitCode::Caption;
        if (w.menu != 0 && at.y >= caption.bottom && at.y < caption.bottom + kMenuBarHeight)
            return HitCode::Menu;
    }
    return HitCode::Border;
}

void paintFrame(const Window& w, Bitmap& store, Point origin, const Region& clip, bool active)
{
    Insets in = frameInsets(w);
    if (in.left == 0 && in.top == 0)
        return;
    Painter painter(store, origin, clip);
    Rect whole{0, 0, w.rect.width(), w.rect.height()};
    const Pixel grey = rgb(192, 192, 192), dark = rgb(128, 128, 128);
    Rect client = clientArea(w);
    // Everything outside the client area, drawn as four bands around it.
    painter.fillRect({0, 0, whole.right, client.top}, grey);
    painter.fillRect({0, client.bottom, whole.right, whole.bottom}, grey);
    painter.fillRect({0, client.top, client.left, client.bottom}, grey);
    painter.fillRect({client.right, client.top, whole.right, client.bottom}, grey);
    Pen edge{PenKind::Cosmetic, LineStyle::Solid, 1,
             (w.flags & kBorder) && !(w.flags & kCaption) ? rgb(0, 0, 0) : dark};
    Point corners[] = {{0, 0},
                       {whole.right - 1, 0},
                       {whole.right - 1, whole.bottom - 1},
                       {0, whole.bottom - 1},
                       {0, 0}};
    painter.polyline(corners, edge);
    if (w.flags & kCaption) {
        int border = in.left;
        Rect caption{border, border, whole.right - border, border + kCaptionHeight - 1};
        painter.fillRect(caption, active ? rgb(0, 0, 128) : dark);
        std::u32string title = decodeUtf8(w.text);
        const Font& font = systemFont();
        painter.text({caption.left + 4, caption.top + (caption.height() - font.height) / 2}, title,
                     font, rgb(255, 255, 255), nullptr);
    }
}

} // namespace desk
