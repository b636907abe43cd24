#pragma once
// A group box: an etched frame around related controls, its title in the top line. It takes
// neither the focus nor the mouse, and leaves its inside to the controls it frames.

#include "desk/widgets/control.h"
#include "desk/widgets/look.h"

namespace desk::widgets {

class GroupBox {
public:
    explicit GroupBox(ControlHost host) : host_(std::move(host)) {}
    std::intptr_t handle(Desk& desk, WindowId id, const Message& m);

private:
    void paint(Desk& desk, WindowId id);
    ControlHost host_;
    const Font* font_ = &dialogFont();
};

} // namespace desk::widgets
