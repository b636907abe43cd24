#pragma once
// A static control: a label (left, centred or right, broken at spaces), a black frame, or an
// icon; any of them may sit in a sunken edge.

#include "desk/widgets/control.h"
#include "desk/widgets/look.h"

namespace desk::widgets {

enum class StaticKind : std::uint8_t { Text, BlackFrame, Icon };

struct StaticOptions {
    StaticKind kind = StaticKind::Text;
    Align align = Align::Left;
    bool sunken = false;
    bool prefixes = true; // the mnemonic marker underlines the next character
    const Image* icon = nullptr;
};

class StaticText {
public:
    StaticText(StaticOptions options, ControlHost host) : options_(options), host_(std::move(host))
    {}
    std::intptr_t handle(Desk& desk, WindowId id, const Message& m);

private:
    void paint(Desk& desk, WindowId id);
    StaticOptions options_;
    ControlHost host_;
    const Font* font_ = &dialogFont();
};

} // namespace desk::widgets
