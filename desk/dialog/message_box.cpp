#include "desk/dialog/message_box.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "desk/compositor.h"
#include "desk/default_procedure.h"
#include "desk/event_loop.h"
#include "desk/frame.h"
#include "desk/theme/windows_look.h"
#include "desk/update.h"
#include "desk/window_manager.h"

namespace desk {

namespace {

constexpr const char* kBoxClass = "MessageBox";
constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kMaximumTextWidth = 420;
constexpr Size kButton{75, 23};

struct Box {
    std::string text;
    BoxIcon icon = BoxIcon::None;
    std::vector<std::u32string> lines;
    Rect textArea; // client coordinates
    Rect button;
    bool pressed = false; // the button is held down
    bool hot = false;     // ... with the pointer over it
    bool done = false;
};

const Font& boxFont()
{
    return dialogFont();
}

// Words wrapped to `width`; a word wider than that is broken where it must be.
std::vector<std::u32string> wrap(std::u32string_view text, int width, const Font& font)
{
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(U'\n', start);
        std::u32string_view paragraph = text.substr(
            start, end == std::u32string_view::npos ? std::u32string_view::npos : end - start);
        std::u32string line;
        std::size_t i = 0;
        while (i < paragraph.size()) {
            std::size_t space = paragraph.find(U' ', i);
            std::u32string_view word = paragraph.substr(
                i, space == std::u32string_view::npos ? std::u32string_view::npos : space - i);
            std::u32string candidate =
                line.empty() ? std::u32string(word) : line + U' ' + std::u32string(word);
            if (font.textWidth(candidate) <= width) {
                line = candidate;
            } else if (!line.empty()) {
                lines.push_back(line);
                line.clear();
                continue; // the word again, on a line of its own
            } else {
                std::size_t fits = 1;
                while (fits < word.size() && font.textWidth(word.substr(0, fits + 1)) <= width)
                    ++fits;
                lines.emplace_back(word.substr(0, fits));
                i += fits;
                continue;
            }
            i += word.size();
            if (space != std::u32string_view::npos)
                ++i;
        }
        lines.push_back(line);
        if (end == std::u32string_view::npos)
            break;
        start = end + 1;
    }
    return lines;
}

void drawIcon(Painter& p, BoxIcon icon, Point at)
{
    const Pixel black = look::kDarkShadow, white = look::kHighlight;
    auto disc = [&](Pixel fill, double radius) {
        for (int y = 0; y < kIconSize; ++y)
            for (int x = 0; x < kIconSize; ++x)
                if (std::hypot(x - 15.5, y - 15.5) <= radius)
                    p.fillRect(Rect::fromSize(at.x + x, at.y + y, 1, 1), fill);
    };
    switch (icon) {
    case BoxIcon::None: return;
    case BoxIcon::Error:
        disc(black, 15.5);
        disc(rgb(255, 0, 0), 14.5);
        for (int i = 0; i < 12; ++i) {
            p.fillRect(Rect::fromSize(at.x + 10 + i, at.y + 10 + i, 2, 2), white);
            p.fillRect(Rect::fromSize(at.x + 21 - i, at.y + 10 + i, 2, 2), white);
        }
        return;
    case BoxIcon::Warning:
        for (int y = 2; y < 30; ++y) {
            int half = (y - 2) / 2 + 1;
            p.fillRect({at.x + 16 - half - 1, at.y + y, at.x + 16 + half + 1, at.y + y + 1}, black);
            p.fillRect({at.x + 16 - half, at.y + y, at.x + 16 + half, at.y + y + 1},
                       rgb(255, 255, 0));
        }
        p.fillRect({at.x + 2, at.y + 29, at.x + 30, at.y + 30}, black);
        p.fillRect({at.x + 15, at.y + 11, at.x + 17, at.y + 22}, black);
        p.fillRect({at.x + 15, at.y + 24, at.x + 17, at.y + 26}, black);
        return;
    case BoxIcon::Information:
    case BoxIcon::Question:
        disc(black, 15.5);
        disc(white, 14.5);
        if (icon == BoxIcon::Information) {
            p.fillRect({at.x + 14, at.y + 7, at.x + 18, at.y + 11}, rgb(0, 0, 255));
            p.fillRect({at.x + 14, at.y + 13, at.x + 18, at.y + 25}, rgb(0, 0, 255));
            p.fillRect({at.x + 12, at.y + 24, at.x + 20, at.y + 26}, rgb(0, 0, 255));
        } else {
            const Font& font = systemFont();
            p.text({at.x + 16 - font.glyph(U'?').advance / 2, at.y + 8}, U"?", font, rgb(0, 0, 255),
                   nullptr);
        }
        return;
    }
}

void drawBox(Desk& desk, WindowId id, const Box& box)
{
    WindowId top = desk.windows.topLevelOf(id);
    Window* store = desk.windows.find(top);
    Region clip = desk.windows.visibleRegion(id, true);
    Painter p(store->store, desk.windows.clientStoreOffset(id), clip);
    const Font& font = boxFont();
    Rect client = clientArea(desk, *desk.windows.find(id));
    p.fillRect({0, 0, client.width(), client.height()}, look::kFace);
    drawIcon(p, box.icon, {kMargin, kMargin});
    int y = box.textArea.top;
    for (const std::u32string& line : box.lines) {
        p.text({box.textArea.left, y}, line, font, look::kText, nullptr);
        y += font.height;
    }
    // The default button: a black outline, the face, and the focus's dotted frame.
    const Rect& b = box.button;
    bool down = box.pressed && box.hot;
    look::frameRect(p, b, look::kDarkShadow);
    look::buttonFace(p, {b.left + 1, b.top + 1, b.right - 1, b.bottom - 1}, down);
    std::u32string ok = U"OK";
    int shift = down ? 1 : 0;
    p.text({b.left + (b.width() - font.textWidth(ok)) / 2 + shift,
            b.top + (b.height() - font.height) / 2 + shift},
           ok, font, look::kText, nullptr);
    Rect focus{b.left + 4 + shift, b.top + 4 + shift, b.right - 4 + shift, b.bottom - 4 + shift};
    for (int x = focus.left; x < focus.right; x += 2) {
        p.fillRect(Rect::fromSize(x, focus.top, 1, 1), look::kDarkShadow);
        p.fillRect(Rect::fromSize(x, focus.bottom - 1, 1, 1), look::kDarkShadow);
    }
    for (int yy = focus.top; yy < focus.bottom; yy += 2) {
        p.fillRect(Rect::fromSize(focus.left, yy, 1, 1), look::kDarkShadow);
        p.fillRect(Rect::fromSize(focus.right - 1, yy, 1, 1), look::kDarkShadow);
    }
    markStoreDirty(desk, top, clip);
}

std::intptr_t boxProcedure(Box& box, WindowId id, const Message& m)
{
    Desk& desk = current();
    switch (m.id) {
    case MessageId::Paint:
        validate(desk, id, nullptr);
        drawBox(desk, id, box);
        return 0;
    case MessageId::EraseBackground: return 1;
    case MessageId::KeyDown:
        if (Key k = Key(m.first); k == Key::Enter || k == Key::Space || k == Key::Escape)
            box.done = true;
        return 0;
    case MessageId::LeftButtonDown:
    case MessageId::LeftButtonDoubleClick:
        if (box.button.contains(unpackPoint(m.second))) {
            box.pressed = box.hot = true;
            setCapture(desk, id);
            drawBox(desk, id, box);
        }
        return 0;
    case MessageId::MouseMove:
        if (box.pressed) {
            bool hot = box.button.contains(unpackPoint(m.second));
            if (hot != box.hot) {
                box.hot = hot;
                drawBox(desk, id, box);
            }
        }
        return 0;
    case MessageId::LeftButtonUp:
        if (box.pressed) {
            box.pressed = false;
            releaseCapture(desk);
            box.done = box.button.contains(unpackPoint(m.second));
            drawBox(desk, id, box);
        }
        return 0;
    case MessageId::Close: box.done = true; return 0; // the close box means OK too
    default: return defaultProcedure(desk, id, m);
    }
}

void ensureBoxClass(Desk& desk)
{
    if (findClass(desk, kBoxClass) != nullptr)
        return;
    WindowClass c;
    c.name = kBoxClass;
    c.procedure = [](WindowId id, const Message& m) { return defaultProcedure(current(), id, m); };
    c.pointer = 0;
    registerClass(desk, std::move(c));
}

// Lays the box out: icon, text, button; the client size it needs.
Size layout(Box& box, std::string_view caption)
{
    const Font& font = boxFont();
    int textLeft = kMargin + (box.icon != BoxIcon::None ? kIconSize + kMargin : 0);
    box.lines = wrap(decodeUtf8(box.text), kMaximumTextWidth, font);
    int textWidth = 0;
    for (const std::u32string& line : box.lines)
        textWidth = std::max(textWidth, font.textWidth(line));
    int textHeight = int(box.lines.size()) * font.height;
    int iconHeight = box.icon != BoxIcon::None ? kIconSize : 0;
    int textTop = kMargin + std::max(0, (iconHeight - textHeight) / 2);
    box.textArea = Rect::fromSize(textLeft, textTop, textWidth, textHeight);
    int width = std::max({textLeft + textWidth + kMargin, kButton.width + 2 * kMargin,
                          systemFont().textWidth(decodeUtf8(caption)) + 48});
    int buttonTop = std::max(box.textArea.bottom, kMargin + iconHeight) + kMargin;
    box.button =
        Rect::fromSize((width - kButton.width) / 2, buttonTop, kButton.width, kButton.height);
    return {width, box.button.bottom + kMargin};
}

} // namespace

int runMessageBox(Desk& desk, WindowId owner, std::string_view text, std::string_view caption,
                  BoxIcon icon)
{
    ensureBoxClass(desk);
    WindowId top = owner != 0 && desk.windows.exists(owner) ? desk.windows.topLevelOf(owner) : 0;
    Box box;
    box.text = std::string(text);
    box.icon = icon;
    Size client = layout(box, caption);

    CreateParams p;
    p.className = kBoxClass;
    p.text = std::string(caption);
    p.flags = kPopup | kCaption | kDialogFrame | kSystemMenu;
    p.parent = top;
    p.x = p.y = 0; // placed below, once its frame is known
    p.width = client.width;
    p.height = client.height;
    WindowId id = createWindow(desk, p);
    if (id == 0)
        return 0;
    Window* w = desk.windows.find(id);
    w->procedure = [&box](WindowId window, const Message& m) {
        return boxProcedure(box, window, m);
    };
    w->userData = reinterpret_cast<std::intptr_t>(&box);
    Insets in = frameInsets(desk, *w);
    Size outer{client.width + in.left + in.right, client.height + in.top + in.bottom};
    Rect over = top != 0 ? desk.windows.screenRect(top) : Rect{0, 0, kScreenWidth, kScreenHeight};
    Point at{over.left + (over.width() - outer.width) / 2,
             over.top + (over.height() - outer.height) / 2};
    at = {std::clamp(at.x, 0, std::max(0, kScreenWidth - outer.width)),
          std::clamp(at.y, 0, std::max(0, kScreenHeight - outer.height))};
    placeWindow(desk, id, kPlaceTop, Rect::fromSize(at.x, at.y, outer.width, outer.height),
                kNoActivate);

    bool ownerWasEnabled = top != 0 && desk.windows.isEnabled(top);
    if (ownerWasEnabled)
        enableWindow(desk, top, false);
    showWindow(desk, id, ShowCommand::Show);
    setFocus(desk, id);

    ++desk.nestedLoops;
    while (!box.done && desk.windows.exists(id)) {
        Message m;
        if (!getMessage(desk, m)) {
            postQuit(desk, int(m.first)); // for the loop that waits for it
            break;
        }
        if (filterMessage(desk, m, FilterContext::Dialog))
            continue;
        translateMessage(desk, m);
        dispatchMessage(desk, m);
    }
    --desk.nestedLoops;
    // The owner comes back first, so that the activation returns to it.
    if (ownerWasEnabled && desk.windows.exists(top))
        enableWindow(desk, top, true);
    if (desk.windows.exists(id)) {
        desk.windows.find(id)->userData = 0;
        destroyWindow(desk, id);
    }
    return box.done ? 1 : 0;
}

const std::string* messageBoxText(const Desk& desk, WindowId id)
{
    const Window* w = desk.windows.find(id);
    if (w == nullptr || w->windowClass->name != kBoxClass || w->userData == 0)
        return nullptr;
    return &reinterpret_cast<const Box*>(w->userData)->text;
}

} // namespace desk
