#include "desk/widgets/control.h"

#include "desk/default_procedure.h"
#include "desk/frame.h"
#include "desk/raster/painter.h"
#include "desk/window_manager.h"

namespace desk::widgets {

void installProcedure(Desk& desk, WindowId id, Procedure procedure)
{
    if (Window* w = desk.windows.find(id))
        w->procedure = std::move(procedure);
}

void registerOwnClass(Desk& desk, const char* name)
{
    if (findClass(desk, name) != nullptr)
        return;
    WindowClass c;
    c.name = name;
    c.procedure = [](WindowId id, const Message& m) { return defaultProcedure(current(), id, m); };
    registerClass(desk, std::move(c));
}

std::intptr_t describeItems(const Message& m, const char* kind,
                            const std::vector<std::string>& items, int selection)
{
    auto* d = reinterpret_cast<ControlDescription*>(m.second);
    d->kind = kind;
    d->hasItems = true;
    d->items = items;
    d->selection = selection;
    return 1;
}

Size clientSize(Desk& desk, WindowId id)
{
    const Window* w = desk.windows.find(id);
    if (w == nullptr)
        return {};
    Rect c = clientArea(*w);
    return {c.width(), c.height()};
}

Mnemonic parseMnemonic(std::string_view utf8, char32_t marker)
{
    std::u32string text = decodeUtf8(utf8);
    if (marker == 0)
        return {text, -1};
    Mnemonic m;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == marker && i + 1 < text.size()) {
            ++i;
            if (text[i] != marker && m.underlined < 0)
                m.underlined = int(m.shown.size());
        }
        m.shown.push_back(text[i]);
    }
    return m;
}

char32_t mnemonicOf(std::string_view utf8, char32_t marker)
{
    Mnemonic m = parseMnemonic(utf8, marker);
    if (m.underlined < 0)
        return 0;
    char32_t c = m.shown[std::size_t(m.underlined)];
    return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

} // namespace desk::widgets
