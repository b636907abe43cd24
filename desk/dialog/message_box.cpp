#include "desk/dialog/message_box.h"

#include <algorithm>
#include <vector>

#include "desk/dialog/dialog.h"
#include "desk/dialog/modal_loop.h"
#include "desk/frame.h"
#include "desk/widgets/binding.h"
#include "desk/widgets/button.h"
#include "desk/widgets/static_text.h"

namespace desk {

namespace {

constexpr char kBoxClass[] = "MessageBox";
constexpr char kPartClass[] = "desk:messagebox-part";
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

// A part of the box: the icon, a line of the text or the button, with its widget.
template <class Widget>
WindowId addPart(Desk& desk, dialog::Dialog& dialog, std::shared_ptr<Widget> widget, const Rect& at,
                 const std::string& text, WindowFlags flags, bool tabStop)
{
    CreateParams p;
    p.className = kPartClass;
    p.text = text;
    p.flags = kChild | kVisible | flags;
    p.x = at.left;
    p.y = at.top;
    p.width = at.width();
    p.height = at.height();
    p.parent = dialog.window;
    p.controlId = tabStop ? dialog::kOkId : 0;
    WindowId part = createWindow(desk, p);
    if (part == 0)
        return 0;
    widgets::bindWidget(desk, part, std::move(widget));
    dialog.items.push_back({part, p.controlId, tabStop, tabStop});
    return part;
}

// The icon and the lines pass the mouse to the box; the OK button ends it, as every way of
// closing the box does.
bool addParts(Desk& desk, dialog::Dialog& dialog, const Box& box)
{
    const Image* icon = frameTheme(desk).messageBoxIcon(box.icon);
    if (icon != nullptr) {
        widgets::StaticOptions o;
        o.kind = widgets::StaticKind::Icon;
        o.icon = icon;
        auto part = std::make_shared<widgets::StaticText>(o, widgets::ControlHost{});
        if (addPart(desk, dialog, part, Rect::fromSize(kMargin, kMargin, kIconSize, kIconSize), "",
                    kInputTransparent, false) == 0)
            return false;
    }
    const Font& font = boxFont();
    int y = box.textArea.top;
    for (const std::u32string& line : box.lines) {
        widgets::StaticOptions o;
        o.prefixes = false; // the text is shown as it is written
        auto part = std::make_shared<widgets::StaticText>(o, widgets::ControlHost{});
        Rect at = Rect::fromSize(box.textArea.left, y, box.textArea.width(), font.height);
        if (addPart(desk, dialog, part, at, encodeUtf8(line), kInputTransparent, false) == 0)
            return false;
        y += font.height;
    }
    widgets::ButtonOptions o;
    o.kind = widgets::ButtonKind::DefaultPush;
    widgets::Notifier ok = [&dialog](WindowId, widgets::Notification what, int, int) {
        if (what == widgets::Notification::Clicked)
            dialog::endDialog(current(), dialog, 1);
        return std::intptr_t(0);
    };
    auto button = std::make_shared<widgets::Button>(o, widgets::ControlHost{ok, {}});
    return addPart(desk, dialog, button, box.button, "OK", 0, true) != 0;
}

} // namespace

int runMessageBox(Desk& desk, WindowId owner, std::string_view text, std::string_view caption,
                  BoxIcon icon)
{
    WindowId top = owner != 0 && desk.windows.exists(owner) ? desk.windows.topLevelOf(owner) : 0;
    Box box;
    box.text = std::string(text);
    box.icon = icon;
    Size client = layout(box, caption);

    widgets::registerOwnClass(desk, kPartClass);
    dialog::Layout l;
    l.frameClass = kBoxClass;
    l.caption = std::string(caption);
    l.inPixels = true;
    l.placement = dialog::Placement::OverOwner;
    l.width = client.width;
    l.height = client.height;
    auto record = std::make_shared<dialog::DialogRecord>();
    WindowId frame = dialog::createDialog(desk, record, l, top);
    if (frame == 0)
        return 0;
    dialog::Dialog& dialog = record->dialog;
    // Enter, Space, Escape, a click on OK and the close box all mean OK.
    dialog.command = [&desk, &dialog](int, WindowId) { dialog::endDialog(desk, dialog, 1); };
    if (!addParts(desk, dialog, box)) {
        destroyWindow(desk, frame);
        return 0;
    }
    desk.windows.find(frame)->userData = reinterpret_cast<std::intptr_t>(&box);
    return int(dialog::runModal(desk, dialog, top));
}

const std::string* messageBoxText(const Desk& desk, WindowId id)
{
    const Window* w = desk.windows.find(id);
    if (w == nullptr || w->windowClass->name != kBoxClass || w->userData == 0)
        return nullptr;
    return &reinterpret_cast<const Box*>(w->userData)->text;
}

} // namespace desk
