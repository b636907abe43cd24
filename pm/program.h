#pragma once
// The entry point of the PM program.

namespace pm {

int waveloreMain();

} // namespace pm
