#pragma once
// How a window comes to hold a widget, the one way for every facade: the widget is made for
// the window and lives in its procedure, and goes with it. Messages in the facade's own
// numbers (isDialect) are offered to the facade's speaker first, which answers them in the
// widget's terms or leaves them to the widget; every other message goes to the widget.
//
//     bindWidget(desk, id, std::make_shared<Toolbar>(options, buttons), toolbarMessage);
//
// A class whose windows are all widgets of one kind makes each when its window is created:
//
//     registerWidgetClass<Edit>(desk, editClass, makeEdit, speakEdit);

#include <functional>
#include <memory>
#include <optional>

#include "desk/nonclient/default_procedure.h"
#include "desk/widgets/control.h"
#include "desk/window_manager.h"

namespace desk::widgets {

// The facade's words for a widget: an answer, or none to leave the message to the widget.
template <class Widget>
using Speaker =
    std::function<std::optional<std::intptr_t>(Desk&, WindowId, Widget&, const Message&)>;

template <class Widget>
Procedure widgetProcedure(std::shared_ptr<Widget> widget, Speaker<Widget> speak = {})
{
    return [widget, speak](WindowId id, const Message& m) -> std::intptr_t {
        Desk& desk = current();
        if (speak && isDialect(m.id))
            if (std::optional<std::intptr_t> answer = speak(desk, id, *widget, m))
                return *answer;
        return widget->handle(desk, id, m);
    };
}

// Gives a window that exists its widget.
template <class Widget>
void bindWidget(Desk& desk, WindowId id, std::shared_ptr<Widget> widget, Speaker<Widget> speak = {})
{
    installProcedure(desk, id, widgetProcedure(std::move(widget), std::move(speak)));
}

// Makes a window's widget from the window as it is created: its text, its style in the
// facade's numbers; it may change the window's flags to suit the widget.
template <class Widget>
using WidgetMaker = std::function<std::shared_ptr<Widget>(Window&)>;

// The procedure of a class whose windows get their widget from `make` when they are created.
template <class Widget>
Procedure widgetClassProcedure(WidgetMaker<Widget> make, Speaker<Widget> speak = {})
{
    return [make, speak](WindowId id, const Message& m) -> std::intptr_t {
        Desk& desk = current();
        Window* w = desk.windows.find(id);
        if (m.id != MessageId::Create || w == nullptr)
            return defaultProcedure(desk, id, m);
        Procedure procedure = widgetProcedure(make(*w), speak);
        installProcedure(desk, id, procedure);
        return procedure(id, m);
    };
}

// Registers `windowClass` with that procedure. False when the name is taken.
template <class Widget>
bool registerWidgetClass(Desk& desk, WindowClass windowClass, WidgetMaker<Widget> make,
                         Speaker<Widget> speak = {})
{
    windowClass.procedure = widgetClassProcedure(std::move(make), std::move(speak));
    return registerClass(desk, std::move(windowClass));
}

} // namespace desk::widgets
