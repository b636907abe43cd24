/*
 * Paints a static control: a text, an icon or a plain frame, chosen by options_.kind. handle
 * answers the few messages that need their own treatment and passes the rest to defaultProcedure.
 * The control reports itself transparent to hit tests and never focused, and a change of its text
 * or enabled state repaints it.
 */
#include "desk/widgets/static_text.h"

#include "desk/desk.h"
#include "desk/nonclient/default_procedure.h"
#include "desk/window_manager.h"

namespace desk::widgets {

std::intptr_t StaticText::handle(Desk& desk, WindowId id, const Message& m)
{
    switch (m.id) {
    case MessageId::Create:
        // An icon control takes the icon's size, as the platforms do.
        if (options_.kind == StaticKind::Icon && options_.icon != nullptr) {
            const Window* w = desk.windows.find(id);
            Rect r = Rect::fromSize(w->rect.left, w->rect.top, options_.icon->pixels.width(),
                                    options_.icon->pixels.height());
            placeWindow(desk, id, 0, r, kNoMove | kNoZOrder | kNoActivate);
        }
        return 0;
    case MessageId::Paint: paint(desk, id); return 0;
    case MessageId::EraseBackground: return 1;
    case MessageId::HitTest: return std::intptr_t(HitCode::Transparent);
    case MessageId::SetText: {
        // paint reads the window's text, so the default handling runs before the repaint is asked
        // for.
        std::intptr_t r = defaultProcedure(desk, id, m);
        invalidate(desk, id, nullptr, true);
        return r;
    }
    case MessageId::Enable: invalidate(desk, id, nullptr, true); return 0;
    default: break;
    }
    switch (ControlMessage(std::uint32_t(m.id))) {
    case ControlMessage::Traits: return kNeverFocused;
    case ControlMessage::SetFont: font_ = reinterpret_cast<const Font*>(m.second); return 0;
    case ControlMessage::Describe:
        reinterpret_cast<ControlDescription*>(m.second)->kind = "static";
        return 1;
    default: return defaultProcedure(desk, id, m);
    }
}

void StaticText::paint(Desk& desk, WindowId id)
{
    Canvas c(desk, id);
    const Window* w = desk.windows.find(id);
    bool enabled = desk.windows.isEnabled(id);
    Rect r = c.bounds();
    switch (options_.kind) {
    // Only the outline is drawn. EraseBackground already reports the erasing as done, so nothing
    // here clears what lies within the frame.
    case StaticKind::BlackFrame: edge(c, r, c.palette().darkShadow, c.palette().darkShadow); return;
    case StaticKind::Icon:
        c.eraseWith(host_, id, c.palette().face);
        if (options_.icon != nullptr)
            c.painter().drawImage(*options_.icon, {0, 0});
        return;
    case StaticKind::Text: break;
    }
    // Has to run before c.text() is read below, since it is what asks the host for the text
    // colour.
    c.eraseWith(host_, id, c.palette().face);
    if (options_.sunken) {
        edge(c, r, c.palette().shadow, c.palette().highlight);
        // The text area shrinks by the one-pixel edge, so that lines start inside it.
        r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    }
    drawWrapped(c, *font_, r, w->text, options_.align, c.text(), !enabled,
                options_.prefixes ? mnemonicMarker(desk) : 0);
}

} // namespace desk::widgets
