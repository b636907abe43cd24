#pragma once
// What a window does with a message it leaves to the desk.

#include "desk/window.h"

namespace desk {

struct Desk;

std::intptr_t defaultProcedure(Desk& desk, WindowId window, const Message& message);

} // namespace desk
