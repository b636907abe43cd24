// The toolbar and the status bar: desk widgets spoken to in Win32's numbers.

#include "desk/winapi/commctrl.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "desk/desk.h"
#include "desk/inspect/dump.h"
#include "desk/nonclient/default_procedure.h"
#include "desk/widgets/binding.h"
#include "desk/widgets/status_bar.h"
#include "desk/widgets/toolbar.h"
#include "desk/winapi/codepage.h"
#include "desk/winapi/handles.h"
#include "desk/winapi/translate.h"
#include "desk/window_manager.h"

using namespace desk;
using namespace desk::winapi;

namespace {

// Creates toolbars and status bars as child windows and ties each to a desk widget that holds its
// state. Creation registers the classes, makes the window and then binds the widget with a message
// function; from then on a TB_ or SB_ number is turned into calls on that widget, and a number
// neither function knows comes back as nullopt. Tips run the other way, from the toolbar to its
// parent by WM_NOTIFY. The dump reads the bars by sending them the same messages a program would.
constexpr char kToolbarClass[] = "ToolbarWindow32";
constexpr char kStatusClass[] = "msctls_statusbar32";

// Gives 0 when no window could be made, which both callers test. WS_CHILD is added to the
// translated flags and to the raw style alike, so the two agree even if the caller left it out.
WindowId createControl(const char* className, LPCSTR text, DWORD style, const Rect& r, HWND parent,
                       UINT id)
{
    CreateParams p;
    p.className = className;
    p.text = fromAnsi(text ? text : "");
    p.flags = deskFlags(style | WS_CHILD, true);
    p.dialectStyle = style | WS_CHILD;
    p.x = r.left;
    p.y = r.top;
    p.width = r.width();
    p.height = r.height();
    p.parent = toWindow(parent);
    p.controlId = int(id);
    return createWindow(current(), p);
}

// Zeroing the record first matters: dwData, iString and the reserved bytes have no counterpart in
// ToolButton and reach the program as 0.
TBBUTTON toTBBUTTON(const widgets::ToolButton& b)
{
    TBBUTTON out{};
    out.iBitmap = b.image;
    out.idCommand = b.command;
    out.fsState = BYTE((b.enabled ? TBSTATE_ENABLED : 0) | (b.checked ? TBSTATE_CHECKED : 0));
    out.fsStyle = b.kind == widgets::ToolKind::Separator ? TBSTYLE_SEP
                  : b.kind == widgets::ToolKind::Check   ? TBSTYLE_CHECK
                                                         : TBSTYLE_BUTTON;
    return out;
}

std::optional<std::intptr_t> toolbarMessage(Desk& desk, WindowId id, widgets::Toolbar& bar,
                                            const Message& m)
{
    switch (dialectNumber(m.id)) {
    case TB_AUTOSIZE: bar.autosize(desk, id); return 0;
    case TB_CHECKBUTTON:
        // The new check state is the low word of lParam alone; bits above it are ignored.
        return bar.setChecked(desk, id, int(m.first), LOWORD(std::uintptr_t(m.second)) != 0);
    case TB_ISBUTTONCHECKED: {
        const widgets::ToolButton* b = bar.find(int(m.first));
        // Three answers: -1 when no button has this command, else 1 or 0 for the check state.
        return b == nullptr ? -1 : b->checked ? 1 : 0;
    }
    case TB_BUTTONCOUNT: return std::intptr_t(bar.buttons().size());
    case TB_GETBUTTON: {
        auto* out = reinterpret_cast<TBBUTTON*>(m.second);
        // The index is checked before the record is touched: with 3 buttons, index 2 is the last
        // one answered and 3 gives FALSE, leaving the program's record as it was.
        if (out == nullptr || m.first >= bar.buttons().size())
            return FALSE;
        *out = toTBBUTTON(bar.buttons()[std::size_t(m.first)]);
        return TRUE;
    }
    case TB_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(m.second);
        if (rect == nullptr || m.first >= bar.buttons().size())
            return FALSE;
        *rect = toRECT(bar.buttonRect(std::size_t(m.first)));
        return TRUE;
    }
    default: return std::nullopt;
    }
}

std::optional<std::intptr_t> statusMessage(Desk& desk, WindowId id, widgets::StatusBar& bar,
                                           const Message& m)
{
    // The part is the low byte of wParam; Win32 puts drawing style bits above it. So 0x0101 means
    // part 1, and 0xFF is the line of the simple mode.
    int part = int(m.first & 0xFF);
    switch (dialectNumber(m.id)) {
    case SB_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(m.second);
        std::string utf8 = fromAnsi(text ? text : "");
        if (UINT(part) == SB_SIMPLEID) {
            bar.setSimpleText(desk, id, std::move(utf8));
            return TRUE;
        }
        return bar.setText(desk, id, part, std::move(utf8)) ? TRUE : FALSE;
    }
    case SB_GETTEXT:
    case SB_GETTEXTLENGTH: {
        bool simple = UINT(part) == SB_SIMPLEID;
        // A part that does not exist answers length 0 and writes nothing, not even a terminator.
        if (!simple && std::size_t(part) >= bar.texts().size())
            return 0;
        // Converted before measuring, because the length is promised in ANSI bytes: an accented
        // letter is two bytes in UTF-8 but one in 1252.
        std::string text = toAnsi(simple ? bar.simpleText() : bar.texts()[std::size_t(part)]);
        // The message carries no buffer size, so the program must have room for the length
        // SB_GETTEXTLENGTH gives plus one for the terminator.
        if (dialectNumber(m.id) == SB_GETTEXT && m.second != 0)
            std::memcpy(reinterpret_cast<char*>(m.second), text.c_str(), text.size() + 1);
        return MAKELONG(WORD(text.size()), 0);
    }
    case SB_SETPARTS: {
        const int* edges = reinterpret_cast<const int*>(m.second);
        // The count is bounded to 1..256 before it is used as a pointer offset into the program's
        // array.
        if (edges == nullptr || m.first == 0 || m.first > 256)
            return FALSE;
        bar.setParts(desk, id, std::vector<int>(edges, edges + m.first));
        return TRUE;
    }
    case SB_SIMPLE: bar.setSimple(desk, id, m.first != 0); return 0;
    case SB_ISSIMPLE: return bar.isSimple() ? TRUE : FALSE;
    case SB_GETPARTS: {
        const std::vector<int>& edges = bar.parts();
        auto* out = reinterpret_cast<int*>(m.second);
        // Writes the smaller of the room offered and the parts there are, yet the answer is the
        // full count. With 3 parts and room for 2, two edges are written and 3 is returned; a null
        // buffer just asks for the count.
        for (std::size_t i = 0; out != nullptr && i < edges.size() && i < m.first; ++i)
            out[i] = edges[i];
        return std::intptr_t(edges.size());
    }
    default: return std::nullopt;
    }
}

// A button's tooltip, asked of the toolbar's parent: a text of its own, or a string by number.
std::string askTip(WindowId toolbar, int command)
{
    HWND bar = toHWND(toolbar);
    TOOLTIPTEXT request{};
    request.hdr.hwndFrom = bar;
    request.hdr.idFrom = UINT_PTR(command);
    request.hdr.code = TTN_NEEDTEXT;
    // Preset to the record's own buffer, so a parent that only fills szText need not set the
    // pointer.
    request.lpszText = request.szText;
    SendMessage(GetParent(bar), WM_NOTIFY, WPARAM(GetWindowLong(bar, GWL_ID)),
                reinterpret_cast<LPARAM>(&request));
    if (request.lpszText == nullptr)
        return {};
    // This test has to come before any reading through lpszText: after MAKEINTRESOURCE the pointer
    // is a small string number, not an address.
    if (IS_INTRESOURCE(request.lpszText)) {
        char text[256];
        LoadString(request.hinst, UINT(resourceNumber(request.lpszText)), text, int(sizeof text));
        return fromAnsi(text);
    }
    // The parent may fill all 80 bytes and leave no terminator, so the length is bounded here. A
    // text elsewhere is read up to its terminator.
    if (request.lpszText == request.szText)
        return fromAnsi({request.szText, strnlen(request.szText, sizeof request.szText)});
    return fromAnsi(request.lpszText);
}

// What the bars show, for the dump, read as the program reads them: a toolbar's buttons in
// order, a status bar's parts with their right edges and texts (and its one line while it is
// in its simple mode).
void addToolbarFields(HWND bar, inspect::Json& entry)
{
    inspect::Json buttons = inspect::Json::array();
    auto count = int(SendMessage(bar, TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        TBBUTTON b{};
        SendMessage(bar, TB_GETBUTTON, WPARAM(i), reinterpret_cast<LPARAM>(&b));
        if (b.fsStyle & TBSTYLE_SEP)
            buttons.push_back({{"separator", true}});
        else
            buttons.push_back({{"id", b.idCommand},
                               {"checked", (b.fsState & TBSTATE_CHECKED) != 0},
                               {"enabled", (b.fsState & TBSTATE_ENABLED) != 0}});
    }
    entry["buttons"] = std::move(buttons);
}

std::string statusText(HWND bar, UINT part)
{
    // One byte more than the length, for the terminator SB_GETTEXT writes: a text of 5 takes 6.
    // The vector starts zeroed, so a part that answers nothing reads as an empty text.
    std::vector<char> buffer(LOWORD(SendMessage(bar, SB_GETTEXTLENGTH, part, 0)) + 1U);
    SendMessage(bar, SB_GETTEXT, part, reinterpret_cast<LPARAM>(buffer.data()));
    return fromAnsi(buffer.data());
}

void addStatusFields(HWND bar, inspect::Json& entry)
{
    // Asked twice: with no buffer for the count, then with a buffer of just that size.
    std::vector<int> edges(std::size_t(SendMessage(bar, SB_GETPARTS, 0, 0)));
    SendMessage(bar, SB_GETPARTS, WPARAM(edges.size()), reinterpret_cast<LPARAM>(edges.data()));
    inspect::Json parts = inspect::Json::array();
    for (std::size_t i = 0; i < edges.size(); ++i)
        parts.push_back({{"right", edges[i]}, {"text", statusText(bar, UINT(i))}});
    entry["parts"] = std::move(parts);
    if (SendMessage(bar, SB_ISSIMPLE, 0, 0))
        entry["simple"] = statusText(bar, SB_SIMPLEID);
}

// Called for windows of other classes too; their entries are left unchanged.
void describeBar(Desk& desk, WindowId id, inspect::Json& entry)
{
    const Window* w = desk.windows.find(id);
    if (w == nullptr)
        return;
    if (w->windowClass->name == kToolbarClass)
        addToolbarFields(toHWND(id), entry);
    if (w->windowClass->name == kStatusClass)
        addStatusFields(toHWND(id), entry);
}

// The separator bit wins: a style of 0x03, with both bits set, is a separator and not a check
// button.
widgets::ToolKind toolKind(BYTE style)
{
    if (style & TBSTYLE_SEP)
        return widgets::ToolKind::Separator;
    return (style & TBSTYLE_CHECK) ? widgets::ToolKind::Check : widgets::ToolKind::Button;
}

} // namespace

void InitCommonControls()
{
    static std::once_flag described;
    // The describer is added once per process, however often this is called, while the classes
    // below are registered with whichever desk is current at each call.
    std::call_once(described, [] { inspect::addWindowDescriber(describeBar); });
    // The arrow over the bars, whatever shape the parent's regions gave the pointer.
    widgets::registerOwnClass(current(), kToolbarClass, 0);
    widgets::registerOwnClass(current(), kStatusClass, 0);
}

HWND CreateToolbarEx(HWND parent, DWORD style, UINT id, int bitmapCount, HINSTANCE bitmapInstance,
                     UINT_PTR bitmapId, LPCTBBUTTON buttons, int buttonCount, int buttonWidth,
                     int buttonHeight, int bitmapWidth, int bitmapHeight, UINT buttonRecordSize)
{
    // The array is indexed as TBBUTTON, so a record of another size would put every entry after
    // the first at the wrong offset. A null array is accepted only with a count of 0.
    if (buttonRecordSize != sizeof(TBBUTTON) || buttonCount < 0 || (buttonCount > 0 && !buttons))
        return nullptr;
    InitCommonControls();
    widgets::ToolbarOptions options;
    options.strip =
        current().resources.image(ImageKind::Bitmap, toModule(bitmapInstance), int(bitmapId));
    // Both sizes must be positive to replace the default; giving just one of them changes nothing.
    if (bitmapWidth > 0 && bitmapHeight > 0)
        options.image = {bitmapWidth, bitmapHeight};
    if (buttonWidth > 0 && buttonHeight > 0)
        options.button = {buttonWidth, buttonHeight};
    options.framed = (style & WS_BORDER) != 0;
    if (style & TBSTYLE_TOOLTIPS)
        options.tipText = askTip;

    std::vector<widgets::ToolButton> list;
    for (int i = 0; i < buttonCount; ++i) {
        const TBBUTTON& b = buttons[i];
        // An image number outside the strip becomes image 0: with 8 images, 7 is kept while 8 and
        // -1 turn into 0.
        bool inStrip = b.iBitmap >= 0 && b.iBitmap < bitmapCount;
        list.push_back({inStrip ? b.iBitmap : 0, b.idCommand, toolKind(b.fsStyle),
                        (b.fsState & TBSTATE_ENABLED) != 0, (b.fsState & TBSTATE_CHECKED) != 0});
    }
    // The widget comes before its window because the window's height is taken from it.
    auto bar = std::make_shared<widgets::Toolbar>(options, std::move(list));
    RECT client{};
    GetClientRect(parent, &client);
    WindowId window =
        createControl(kToolbarClass, "", style, {0, 0, client.right, bar->height()}, parent, id);
    if (window == 0)
        return nullptr;
    widgets::bindWidget(current(), window, bar, {toolbarMessage});
    return toHWND(window);
}

HWND CreateStatusWindow(LONG style, LPCSTR text, HWND parent, UINT id)
{
    InitCommonControls();
    RECT client{};
    GetClientRect(parent, &client);
    int height = widgets::StatusBar::height();
    // The bar takes the bottom of the parent's client area at full width: in a client 300 high, a
    // bar 20 high runs from 280 to 300.
    WindowId window =
        createControl(kStatusClass, text, DWORD(style),
                      {0, client.bottom - height, client.right, client.bottom}, parent, id);
    if (window == 0)
        return nullptr;
    auto bar = std::make_shared<widgets::StatusBar>((DWORD(style) & SBARS_SIZEGRIP) != 0);
    // createControl gave the text to the window, but SB_GETTEXT reads the widget, so part 0 must
    // be set as well.
    bar->setText(current(), window, 0, fromAnsi(text ? text : ""));
    widgets::bindWidget(current(), window, bar, {statusMessage});
    return toHWND(window);
}
