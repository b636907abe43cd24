/*
 * Keeps one chart pointer per thread, valid for chart() only while a ChartScope lives.
 */
#include "pm/chart_state.h"

namespace pm {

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

} // namespace pm
