/*
 * Shows a modal box with an optional icon, wrapped text and a row of buttons, and returns the
 * answer it was ended with. The sizes are worked out first, in pixels, from the text, the caption
 * and the number of buttons; then createDialog makes an empty frame of that size, addParts fills
 * it, and the modal loop runs. Buttons and the cancel command both finish through endDialog. The
 * callbacks and the frame refer to the box and the dialog record, so both have to last as long as
 * the loop. A box that cannot be made gives 0.
 */
#include "desk/dialog/message_box.h"

#include <algorithm>
#include <vector>

#include "desk/desk.h"
#include "desk/dialog/dialog.h"
#include "desk/dialog/modal_loop.h"
#include "desk/frame.h"
#include "desk/widgets/binding.h"
#include "desk/widgets/button.h"
#include "desk/widgets/static_text.h"

namespace desk {

namespace {

// Also the mark by which messageBoxText recognises a box, so the two uses must keep the same name.
constexpr char kBoxClass[] = "MessageBox";
constexpr char kPartClass[] = "desk:messagebox-part";
constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kMaximumTextWidth = 420;
constexpr Size kButton{75, 23};
constexpr int kButtonGap = 6;
// Buttons are numbered from here by position: 100, 101, 102. The first number also marks the start
// of their group.
constexpr int kFirstButtonId = 100; // none of them is the dialog manager's OK or Cancel

// What layout() computes and addParts() places. The text is kept whole beside its wrapped lines
// because messageBoxText hands it out unwrapped.
struct Box {
    std::string text;
    BoxIcon icon = BoxIcon::None;
    std::vector<std::u32string> lines;
    Rect textArea; // client coordinates
    Rect buttons;  // the row of them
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
    // With `<=`, an empty text still gives one empty line, and a final newline gives an empty last
    // line: "a\n" becomes "a" and "".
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
            // Repeated spaces give empty words, which add their space to a line already begun but
            // leave an empty line empty, so spaces at the start of a line are dropped.
            std::u32string candidate =
                line.empty() ? std::u32string(word) : line + U' ' + std::u32string(word);
            if (font.textWidth(candidate) <= width) {
                line = candidate;
            } else if (!line.empty()) {
                lines.push_back(line);
                line.clear();
                continue; // the word again, on a line of its own
            } else {
                // At least one character is taken even if it is too wide, since otherwise `i`
                // would not advance and the loop would never end. At 4 pixels a character and a
                // width of 10, a word of five characters is cut into 2 and 2, and the last one
                // begins a line the next word may join.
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

// Lays the box out: icon, text, buttons; the client size it needs.
Size layout(Box& box, std::string_view caption, std::size_t buttons)
{
    const Font& font = boxFont();
    // The text starts at 12 + 32 + 12 = 56 beside an icon, and at 12 without one.
    int textLeft = kMargin + (box.icon != BoxIcon::None ? kIconSize + kMargin : 0);
    box.lines = wrap(decodeUtf8(box.text), kMaximumTextWidth, font);
    int textWidth = 0;
    for (const std::u32string& line : box.lines)
        textWidth = std::max(textWidth, font.textWidth(line));
    int textHeight = int(box.lines.size()) * font.height;
    int iconHeight = box.icon != BoxIcon::None ? kIconSize : 0;
    // Text lower than the icon is centred against it: one line of 16 pixels starts at 12 + (32 -
    // 16) / 2 = 20. Taller text starts at the margin.
    int textTop = kMargin + std::max(0, (iconHeight - textHeight) / 2);
    box.textArea = Rect::fromSize(textLeft, textTop, textWidth, textHeight);
    int n = int(std::max<std::size_t>(buttons, 1));
    int row = n * kButton.width + (n - 1) * kButtonGap;
    // The widest need decides: the text, the row of buttons or the caption. Three buttons make a
    // row of 3 * 75 + 2 * 6 = 237, or 261 with its margins.
    int width = std::max({textLeft + textWidth + kMargin, row + 2 * kMargin,
                          systemFont().textWidth(decodeUtf8(caption)) + 48});
    // The buttons go below whichever reaches further down, the text or the icon.
    int buttonTop = std::max(box.textArea.bottom, kMargin + iconHeight) + kMargin;
    box.buttons = Rect::fromSize((width - row) / 2, buttonTop, row, kButton.height);
    return {width, box.buttons.bottom + kMargin};
}

// A part of the box: the icon, a line of the text or a button, with its widget.
template <class Widget>
WindowId addPart(Desk& desk, dialog::Dialog& dialog, std::shared_ptr<Widget> widget, const Rect& at,
                 const std::string& text, WindowFlags flags, int controlId)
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
    p.controlId = controlId;
    WindowId part = createWindow(desk, p);
    if (part == 0)
        return 0;
    widgets::bindWidget(desk, part, std::move(widget));
    // The buttons are the tab stops, and one group the arrows move through.
    bool button = controlId != 0;
    // The icon and the text lines come with id 0, so Tab and the arrows pass them by. Items follow
    // the order of the calls, which puts the buttons in tab order from left to right.
    dialog.items.push_back({part, controlId, button, button && controlId == kFirstButtonId});
    return part;
}

// The icon and the lines pass the mouse to the box; each button ends it with its answer. The
// default button's window, 0 when a part could not be made.
WindowId addParts(Desk& desk, dialog::Dialog& dialog, const Box& box, const BoxChoice& choice)
{
    const Image* icon = frameTheme(desk).messageBoxIcon(box.icon);
    if (icon != nullptr) {
        widgets::StaticOptions o;
        o.kind = widgets::StaticKind::Icon;
        o.icon = icon;
        auto part = std::make_shared<widgets::StaticText>(o, widgets::ControlHost{});
        if (addPart(desk, dialog, part, Rect::fromSize(kMargin, kMargin, kIconSize, kIconSize), "",
                    kInputTransparent, 0) == 0)
            return 0;
    }
    const Font& font = boxFont();
    // The lines are stacked one font height apart, matching the text height layout() reckoned
    // with.
    int y = box.textArea.top;
    for (const std::u32string& line : box.lines) {
        widgets::StaticOptions o;
        o.prefixes = false; // the text is shown as it is written
        auto part = std::make_shared<widgets::StaticText>(o, widgets::ControlHost{});
        Rect at = Rect::fromSize(box.textArea.left, y, box.textArea.width(), font.height);
        if (addPart(desk, dialog, part, at, encodeUtf8(line), kInputTransparent, 0) == 0)
            return 0;
        y += font.height;
    }
    WindowId chosen = 0;
    for (std::size_t i = 0; i < choice.buttons.size(); ++i) {
        bool isDefault = i == choice.defaultButton;
        widgets::ButtonOptions o;
        o.kind = isDefault ? widgets::ButtonKind::DefaultPush : widgets::ButtonKind::Push;
        int answer = choice.buttons[i].answer;
        // The callback outlives this turn of the loop, so the answer is captured by value. The
        // dialog is captured by reference and belongs to the record that runMessageBox holds until
        // the modal loop has returned.
        widgets::Notifier pressed = [&dialog, answer](WindowId, widgets::Notification what, int,
                                                      int) {
            if (what == widgets::Notification::Clicked)
                dialog::endDialog(current(), dialog, answer);
            return std::intptr_t(0);
        };
        auto button = std::make_shared<widgets::Button>(o, widgets::ControlHost{pressed, {}});
        Rect at = Rect::fromSize(box.buttons.left + int(i) * (kButton.width + kButtonGap),
                                 box.buttons.top, kButton.width, kButton.height);
        WindowId made =
            addPart(desk, dialog, button, at, choice.buttons[i].text, 0, kFirstButtonId + int(i));
        if (made == 0)
            return 0;
        // The first button stands in until the default one is made. With three buttons and default
        // 1, `chosen` is button 0, then button 1, and the third leaves it alone.
        if (isDefault || chosen == 0)
            chosen = made;
    }
    return chosen;
}

} // namespace

int runMessageBox(Desk& desk, WindowId owner, std::string_view text, std::string_view caption,
                  BoxIcon icon, const BoxChoice& choice)
{
    // Checked before any window is made: the focus needs a button to start on, and the default
    // must be one of them, 0 to 2 for three buttons.
    if (choice.buttons.empty() || choice.defaultButton >= choice.buttons.size())
        return 0;
    // A child given as owner is replaced by its top-level window. One that no longer exists counts
    // as none, and the box is then centred on the screen.
    WindowId top = owner != 0 && desk.windows.exists(owner) ? desk.windows.topLevelOf(owner) : 0;
    Box box;
    box.text = std::string(text);
    box.icon = icon;
    Size client = layout(box, caption, choice.buttons.size());

    // createDialog registers only the frame's class, so the class of the parts has to be
    // registered before addParts.
    widgets::registerOwnClass(desk, kPartClass);
    dialog::Layout l;
    l.frameClass = kBoxClass;
    l.caption = std::string(caption);
    l.inPixels = true;
    l.placement = dialog::Placement::OverOwner;
    l.width = client.width;
    l.height = client.height;
    // The record's procedure stays empty, so the frame's messages go straight to the dialog
    // manager's defaults.
    auto record = std::make_shared<dialog::DialogRecord>();
    WindowId frame = dialog::createDialog(desk, record, l, top);
    if (frame == 0)
        return 0;
    dialog::Dialog& dialog = record->dialog;
    // Escape and the close box: the escape answer, if the box has one.
    int escape = choice.escapeAnswer;
    // An escape answer of 0 means there is none: the command is then ignored and the box stays up
    // until a button is pressed.
    dialog.command = [&desk, &dialog, escape](int id, WindowId) {
        if (id == dialog::kCancelId && escape != 0)
            dialog::endDialog(desk, dialog, escape);
    };
    WindowId focused = addParts(desk, dialog, box, choice);
    if (focused == 0) {
        destroyWindow(desk, frame);
        return 0;
    }
    Window* w = desk.windows.find(frame);
    // Points at this call's local variable, which lasts for the whole modal loop; messageBoxText
    // reads the text through it.
    w->userData = reinterpret_cast<std::intptr_t>(&box);
    // The focus starts on the default button, as the dialog's activation takes it back to it.
    w->lastFocus = focused;
    // The result is the answer given to endDialog, which started as an int, so narrowing it back
    // loses nothing.
    return int(dialog::runModal(desk, dialog, top));
}

int runMessageBox(Desk& desk, WindowId owner, std::string_view text, std::string_view caption,
                  BoxIcon icon)
{
    // The single button is the default and answers 1, and Escape and the close box give the same
    // 1.
    return runMessageBox(desk, owner, text, caption, icon, {{{"OK", 1}}, 0, 1});
}

const std::string* messageBoxText(const Desk& desk, WindowId id)
{
    const Window* w = desk.windows.find(id);
    // The class is compared before userData is read as a Box, because another kind of window may
    // keep something else there. A box whose pointer is not set yet gives null too.
    if (w == nullptr || w->windowClass->name != kBoxClass || w->userData == 0)
        return nullptr;
    return &reinterpret_cast<const Box*>(w->userData)->text;
}

} // namespace desk
