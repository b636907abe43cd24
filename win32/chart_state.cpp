/*
 * Publishes a thread's chart record through a pointer that ChartScope sets and later clears to
 * null.
 */
#include "win32/chart_state.h"

namespace win32 {

namespace {
thread_local ChartState* tChart = nullptr;
} // namespace

ChartState& chart()
{
    return *tChart;
}

ChartScope::ChartScope(ChartState& state)
{
    tChart = &state;
}

ChartScope::~ChartScope()
{
    tChart = nullptr;
}

} // namespace win32
