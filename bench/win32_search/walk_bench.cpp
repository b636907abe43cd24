// The longest walk of the search dialog: 1304 lines, each followed by a pump of the queue,
// from the press of Search until the program is idle again.

#include <benchmark/benchmark.h>

#include "tests/win32/search/search_driver.h"
#include "win32/search_dialog.h"

namespace {

using core::SearchCriterion;

void longestWalk(benchmark::State& state)
{
    charttest::Chart chart(1996, 2, 1);
    chart.addPerson("Ann Lee", 1971, 6, 3);
    searchtest::SearchDialog search(chart);
    search.open();
    search.setCriteria(
        {SearchCriterion::High, SearchCriterion::NotQueried, SearchCriterion::NotQueried});
    for (auto _ : state) {
        state.PauseTiming();
        search.type(win32::kSearchMonths, "999"); // the new text lets the result go
        state.ResumeTiming();
        search.click(win32::kSearchButton);
    }
    state.counters["lines"] = double(search.lines().size());
    state.counters["lines/s"] = benchmark::Counter(
        double(search.lines().size()) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(longestWalk)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
