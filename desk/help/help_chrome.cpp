// The parts of the viewer around its page: the buttons of the button bar and the title.

#include <string>

#include "desk/desk.h"
#include "desk/help/viewer_state.h"
#include "desk/message_sending.h"
#include "desk/nonclient/default_procedure.h"
#include "desk/widgets/binding.h"
#include "desk/widgets/button.h"
#include "desk/window_manager.h"

namespace desk::help {

namespace {

constexpr Pixel kTitleInk = rgb(0, 0, 128);

// A button tells the viewer's frame as a menu item would: with a command.
std::intptr_t clicked(WindowId button, widgets::Notification what, int, int)
{
    Desk& desk = current();
    const Window* w = desk.windows.find(button);
    if (what == widgets::Notification::Clicked && w != nullptr)
        sendMessage(desk, w->parent, MessageId::Command, std::uintptr_t(packWords(w->controlId, 0)),
                    std::intptr_t(button));
    return 0;
}

} // namespace

void makeButton(Desk& desk, WindowId id)
{
    auto button = std::make_shared<widgets::Button>(widgets::ButtonOptions{},
                                                    widgets::ControlHost{clicked, nullptr});
    widgets::bindWidget(desk, id, button);
}

std::intptr_t titleProcedure(Desk& desk, Viewer&, WindowId id, const Message& m)
{
    if (m.id != MessageId::Paint)
        return defaultProcedure(desk, id, m);
    const std::u32string title = decodeUtf8(desk.windows.find(id)->text);
    widgets::Canvas canvas(desk, id);
    const Size size = canvas.size();
    canvas.fill({0, 0, size.width, size.height - 1}, canvas.palette().window);
    canvas.fill({0, size.height - 1, size.width, size.height}, canvas.palette().shadow);
    const Font& font = systemFont();
    const Point at{kTextMargin, (size.height - font.height) / 2};
    // Drawn twice, a pixel apart, for a bold title in a font that has no bold.
    canvas.painter().text(at, title, font, kTitleInk, nullptr);
    canvas.painter().text({at.x + 1, at.y}, title, font, kTitleInk, nullptr);
    return 0;
}

} // namespace desk::help
