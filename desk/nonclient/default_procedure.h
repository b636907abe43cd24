#pragma once
// What a window does with a message it leaves to the desk.

#include "desk/desk.h"

namespace desk {

std::intptr_t defaultProcedure(Desk& desk, WindowId window, const Message& message);

} // namespace desk
