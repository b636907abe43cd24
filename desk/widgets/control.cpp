/*
 * Small helpers the controls share; they look windows and classes up in the desk, and a window not
 * found is skipped or measured as empty.
 */
#include "desk/widgets/control.h"

#include "desk/desk.h"
#include "desk/frame.h"
#include "desk/nonclient/default_procedure.h"
#include "desk/raster/painter.h"
#include "desk/window_manager.h"

namespace desk::widgets {

void installProcedure(Desk& desk, WindowId id, Procedure procedure)
{
    if (Window* w = desk.windows.find(id))
        w->procedure = std::move(procedure);
}

void registerOwnClass(Desk& desk, const char* name, PointerShape pointer)
{
    // A name already registered is left as it is, so ComboBox::open can ask at every opening.
    if (findClass(desk, name) != nullptr)
        return;
    WindowClass c;
    c.name = name;
    c.pointer = pointer;
    c.procedure = [](WindowId id, const Message& m) { return defaultProcedure(current(), id, m); };
    registerClass(desk, std::move(c));
}

std::intptr_t describeItems(const Message& m, const char* kind,
                            const std::vector<std::string>& items, int selection)
{
    // The sender provides the description to fill; the items are copied into it, so later changes
    // to the list do not reach it.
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
    Rect c = clientArea(desk, *w);
    return {c.width(), c.height()};
}

} // namespace desk::widgets
