// The parts of the viewer around its page: the buttons of the button bar and the title.

#include <string>

#include "desk/default_procedure.h"
#include "desk/event_loop.h"
#include "desk/help/viewer_drawing.h"
#include "desk/help/viewer_state.h"
#include "desk/update.h"
#include "desk/window_manager.h"

namespace desk::help {

namespace {

// A button's state in its window's user data.
constexpr std::intptr_t kTracking = 1; // the mouse went down on it and is held
constexpr std::intptr_t kPressed = 2;  // drawn pushed in: held, and the pointer over it

struct Label {
    std::u32string text;
    std::size_t mnemonic = std::u32string::npos; // the character after '&'
};

Label labelOf(const std::string& utf8)
{
    Label label;
    for (char32_t c : decodeUtf8(utf8)) {
        if (c == U'&' && label.mnemonic == std::u32string::npos)
            label.mnemonic = label.text.size();
        else
            label.text += c;
    }
    return label;
}

void drawLabel(Painter& painter, const Label& label, Point at, Pixel ink)
{
    const Font& font = dialogFont();
    painter.text(at, label.text, font, ink, nullptr);
    if (label.mnemonic < label.text.size()) {
        int x = at.x + font.textWidth(std::u32string_view(label.text).substr(0, label.mnemonic));
        int width = font.glyph(label.text[label.mnemonic]).advance - 1;
        painter.fillRect(Rect::fromSize(x, at.y + font.ascent + 1, width, 1), ink);
    }
}

void paintButton(Desk& desk, WindowId id)
{
    const Window* w = desk.windows.find(id);
    const bool pressed = (w->userData & kPressed) != 0;
    const bool enabled = desk.windows.isEnabled(id);
    const Label label = labelOf(w->text);
    paintWindow(desk, id, [&](Painter& painter, Size size) {
        drawButtonFace(painter, {0, 0, size.width, size.height}, pressed);
        const Font& font = dialogFont();
        Point at{(size.width - font.textWidth(label.text)) / 2, (size.height - font.height) / 2};
        if (pressed)
            at = {at.x + 1, at.y + 1};
        if (enabled) {
            drawLabel(painter, label, at, kInk);
            return;
        }
        drawLabel(painter, label, {at.x + 1, at.y + 1}, kHighlight);
        drawLabel(painter, label, at, kShadow);
    });
}

void setState(Desk& desk, WindowId id, std::intptr_t state)
{
    Window* w = desk.windows.find(id);
    if (w == nullptr || w->userData == state)
        return;
    bool redraw = (w->userData & kPressed) != (state & kPressed);
    w->userData = state;
    if (redraw)
        invalidate(desk, id, nullptr, false);
}

bool inside(Desk& desk, WindowId id, const Message& m)
{
    Rect client = desk.windows.clientScreenRect(id);
    return Rect{0, 0, client.width(), client.height()}.contains(unpackPoint(m.second));
}

} // namespace

std::intptr_t buttonProcedure(Desk& desk, Viewer&, WindowId id, const Message& m)
{
    const Window* w = desk.windows.find(id);
    switch (m.id) {
    case MessageId::Paint: paintButton(desk, id); return 0;
    case MessageId::Enable: invalidate(desk, id, nullptr, false); return 0;
    case MessageId::LeftButtonDown:
    case MessageId::LeftButtonDoubleClick:
        setCapture(desk, id);
        setState(desk, id, kTracking | kPressed);
        return 0;
    case MessageId::MouseMove:
        if (w->userData & kTracking)
            setState(desk, id, kTracking | (inside(desk, id, m) ? kPressed : 0));
        return 0;
    case MessageId::LeftButtonUp: {
        bool chosen = (w->userData & kTracking) && inside(desk, id, m);
        setState(desk, id, 0);
        if (desk.capture == id)
            releaseCapture(desk);
        if (chosen)
            sendMessage(desk, w->parent, MessageId::Command,
                        std::uintptr_t(packWords(w->controlId, 0)), std::intptr_t(id));
        return 0;
    }
    case MessageId::CaptureChanged: setState(desk, id, 0); return 0;
    default: return defaultProcedure(desk, id, m);
    }
}

std::intptr_t titleProcedure(Desk& desk, Viewer&, WindowId id, const Message& m)
{
    if (m.id != MessageId::Paint)
        return defaultProcedure(desk, id, m);
    const std::u32string title = decodeUtf8(desk.windows.find(id)->text);
    paintWindow(desk, id, [&](Painter& painter, Size size) {
        painter.fillRect({0, 0, size.width, size.height - 1}, kPaper);
        painter.fillRect({0, size.height - 1, size.width, size.height}, kShadow);
        const Font& font = systemFont();
        Point at{10, (size.height - font.height) / 2};
        // Drawn twice, a pixel apart, for a bold title in a font that has no bold.
        painter.text(at, title, font, kTitleInk, nullptr);
        painter.text({at.x + 1, at.y}, title, font, kTitleInk, nullptr);
    });
    return 0;
}

} // namespace desk::help
