// The core's hot paths: a person searched over the longest span, the common merge of many
// people, and the date arithmetic that every paint does.

#include <benchmark/benchmark.h>

#include <vector>

#include "core/calendar.h"
#include "core/search.h"

using namespace core;

namespace {

// Times the search for one person, the merge of several people's results and two date functions.
// searchedTable builds the input of the merges: one table row per person, each searched before
// searchCommon combines them. The merged result is read from the row after the people,
// entries[kPeople]. Tables are set up outside the timed loops, while results are released inside
// them.
constexpr CalendarDate kStart{26, 4, 1996, 5};
constexpr int kPeople = 16;

CalendarDate birthOf(int person)
{
    // The offsets are whole multiples of 23 days plus 0 to 2, so the births nearly agree modulo
    // 23: person 4 is born 3680 + 1 = 3681 days after person 0.
    return addDays({1, 1, 1950, 7}, person * 23 * 40 + person % 3);
}

// Sixteen people, each with the longest result there is: one cycle queried over 999 months.
SearchTable* searchedTable()
{
    SearchTable* table = createSearchTable(kPeople);
    for (int row = 0; row < kPeople; ++row) {
        table->entries[row].birth = birthOf(row);
        table->entries[row].criteria = {SearchCriterion::High, SearchCriterion::NotQueried,
                                        SearchCriterion::NotQueried};
        searchPerson(*table, row, kStart, 999, 4);
    }
    return table;
}

void searchPersonAllCycles999Months(benchmark::State& state)
{
    SearchTable* table = createSearchTable(1);
    table->entries[0].birth = birthOf(0);
    for (auto _ : state) {
        searchPerson(*table, 0, kStart, 999, 4);
        benchmark::DoNotOptimize(table->entries[0].result.offsets);
        releasePersonResult(*table, 0);
    }
    releaseTable(table);
}
BENCHMARK(searchPersonAllCycles999Months);

void searchCommon16People(benchmark::State& state)
{
    SearchTable* table = searchedTable();
    for (auto _ : state) {
        searchCommon(*table, 4);
        benchmark::DoNotOptimize(table->entries[kPeople].result.offsets);
        // The count has to be read before the release below. Each pass overwrites the counter, so
        // the last pass's count is the one reported.
        state.counters["dates"] =
            static_cast<double>(offsetsOf(table->entries[kPeople].result).size());
        releaseOffsets(table->entries[kPeople].result);
    }
    releaseTable(table);
}
BENCHMARK(searchCommon16People);

// The goal as a whole: one 999-month three-cycle search, then the common merge of 16.
void searchPersonThenCommonOf16(benchmark::State& state)
{
    SearchTable* table = searchedTable();
    // Drops the one-cycle result left by searchedTable, since the loop searches row 0 afresh from
    // its first pass.
    releaseOffsets(table->entries[0].result);
    table->entries[0].criteria = {SearchCriterion::High, SearchCriterion::High,
                                  SearchCriterion::High};
    for (auto _ : state) {
        searchPerson(*table, 0, kStart, 999, 4);
        searchCommon(*table, 4);
        benchmark::DoNotOptimize(table->entries[kPeople].result.offsets);
        state.counters["dates"] =
            static_cast<double>(offsetsOf(table->entries[kPeople].result).size());
        releasePersonResult(*table, 0);
    }
    releaseTable(table);
}
BENCHMARK(searchPersonThenCommonOf16);

void dayNumberOfDates(benchmark::State& state)
{
    std::vector<CalendarDate> dates;
    // The offsets run up to 1023 * 3571 = 3653133 days, so the dates spread over about ten
    // thousand years.
    for (int i = 0; i < 1024; ++i)
        dates.push_back(addDays({1, 1, 1, 1}, i * 3571));
    for (auto _ : state) {
        for (CalendarDate date : dates)
            benchmark::DoNotOptimize(dayNumber(date));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(dates.size()));
}
BENCHMARK(dayNumberOfDates);

void addDays365(benchmark::State& state)
{
    CalendarDate date = kStart;
    for (auto _ : state) {
        date = addDays(date, 365);
        // Each call starts from the date the last one gave; going back to kStart after about seven
        // thousand passes keeps the year bounded.
        if (date.year > 9000)
            date = kStart;
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(addDays365);

} // namespace
