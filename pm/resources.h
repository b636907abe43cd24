#pragma once
// The PM program's resource tables, registered under its own module at start-up.

namespace pm {

void registerChartResources();

} // namespace pm
