/*
 * Draws a titled frame and stays out of the way of input: hit tests report it as transparent and
 * its traits refuse the focus. The title lives in the window's text, which paint reads afresh each
 * time.
 */
#include "desk/widgets/group_box.h"

#include "desk/desk.h"
#include "desk/nonclient/default_procedure.h"

namespace desk::widgets {

std::intptr_t GroupBox::handle(Desk& desk, WindowId id, const Message& m)
{
    switch (m.id) {
    case MessageId::Paint: paint(desk, id); return 0;
    case MessageId::EraseBackground: return 1;
    case MessageId::HitTest: return std::intptr_t(HitCode::Transparent);
    case MessageId::SetText: {
        // The default procedure runs first, so the repaint is asked for after the new title has
        // been handled, and its result is passed back.
        std::intptr_t r = defaultProcedure(desk, id, m);
        invalidate(desk, id, nullptr, true);
        return r;
    }
    default: break;
    }
    switch (ControlMessage(std::uint32_t(m.id))) {
    case ControlMessage::Traits: return kNeverFocused;
    case ControlMessage::SetFont: font_ = reinterpret_cast<const Font*>(m.second); return 0;
    case ControlMessage::Describe:
        reinterpret_cast<ControlDescription*>(m.second)->kind = "group";
        return 1;
    default: return defaultProcedure(desk, id, m);
    }
}

void GroupBox::paint(Desk& desk, WindowId id)
{
    Canvas c(desk, id);
    const Window* w = desk.windows.find(id);
    // The frame's top line runs through the middle of the title.
    int top = font_->height / 2;
    Rect r = c.bounds();
    etchedFrame(c, {r.left, r.top + top, r.right, r.bottom});
    if (w->text.empty())
        return;
    // The strip behind the title is filled after the frame, to break the line there. It is
    // measured on the text as shown and runs from 8 to width + 12, which leaves 2 pixels on each
    // side of a text starting at 10.
    Mnemonic m = parseMnemonic(w->text, mnemonicMarker(desk));
    int width = font_->textWidth(m.shown);
    Rect title{8, 0, 8 + width + 4, font_->height};
    if (std::optional<Pixel> colour = c.askColours(host_, id, c.palette().face))
        c.fill(title, *colour);
    drawLabel(c, *font_, {10, 0, r.right, font_->height}, w->text, Align::Left, c.text(),
              !desk.windows.isEnabled(id), mnemonicMarker(desk));
}

} // namespace desk::widgets
