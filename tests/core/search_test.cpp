/*
 * Drives the search for important dates from a single cycle's hit list up to the text line of a
 * found date. A birth and a start date give one list of day offsets per queried cycle; these are
 * merged pairwise into the person's result, and the people's results, merged again from left to
 * right, go into the table row after the last person. Offsets count from the start date, so a list
 * means nothing without the start it was made for. The fixture's tests share one table, which
 * makeTable replaces, and a switch that makes a chosen allocation fail; it is armed only once the
 * table stands, since making the table allocates too.
 */
#include "core/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/allocation.h"
#include "core/people.h"
#include "tests/core/support.h"

using namespace core;
using coretest::date;
using coretest::OwnedList;
using coretest::values;

namespace {

constexpr SearchCriterion kHigh = SearchCriterion::High;
constexpr SearchCriterion kLow = SearchCriterion::Low;
constexpr SearchCriterion kNone = SearchCriterion::NotQueried;

// Cycles 0, 1 and 2 are Physical, Emotional and Intellectual, with periods of 23, 28 and 33 days.
// The outcome is checked with EXPECT because a fatal ASSERT cannot stand in a function that
// returns a value.
std::vector<int> hitList(int cycle, SearchCriterion criterion, int daysSinceBirth, int hits)
{
    OwnedList list;
    EXPECT_EQ(buildHitList(cycle, criterion, daysSinceBirth, hits, list.list), SearchOutcome::Done);
    return values(list.list);
}

// The block has one element more than the values, for the end mark that takes the place of a
// stored length. No values give a list without a block, and the caller owns what comes back.
DayOffsetList buildList(const std::vector<int>& offsets)
{
    DayOffsetList list;
    if (offsets.empty())
        return list;
    list.offsets = allocateArray<std::uint16_t>(offsets.size() + 1);
    std::copy(offsets.begin(), offsets.end(), list.offsets);
    list.offsets[offsets.size()] = kOffsetEnd;
    return list;
}

std::vector<int> merged(const OwnedList& first, const OwnedList& second, int range)
{
    OwnedList result;
    EXPECT_EQ(mergeHotSpots(first.list, second.list, range, result.list), SearchOutcome::Done);
    return values(result.list);
}

// A table whose people the test names by birth date and criteria, released at the end.
class Search : public ::testing::Test {
protected:
    // For n people the rows 0 to n-1 are theirs and row n holds the dates common to all, so
    // entries[4] is the common row in a table of four.
    SearchTable* table = nullptr;

    void SetUp() override { resetAllocationSwitch(); }
    // Putting the switch back here matters for a test that ends with a failure armed, which would
    // otherwise hit an allocation of the next one.
    void TearDown() override
    {
        releaseTable(table);
        resetAllocationSwitch();
    }

    // Replaces the table of an earlier call, so a test can search the same row again without a
    // result left over from before. On the first call the pointer released is still null. A failed
    // ASSERT in here ends only this function, not the test that called it.
    void makeTable(std::vector<CalendarDate> births)
    {
        releaseTable(table);
        table = createSearchTable(static_cast<std::int32_t>(births.size()));
        ASSERT_NE(table, nullptr);
        for (std::size_t i = 0; i < births.size(); ++i)
            table->entries[i].birth = births[i];
    }
    // The three criteria go in cycle order: Physical, Emotional, Intellectual. A row not set here
    // keeps High for all three, the state of a new table.
    void setCriteria(int row, SearchCriterion p, SearchCriterion e, SearchCriterion i)
    {
        table->entries[row].criteria = {p, e, i};
    }
    std::vector<int> result(int row) const { return values(table->entries[row].result); }
};

} // namespace

// Zero months still ask for one hit. For 12 months there are 16: at 23 days apart the last lies 15
// * 23 = 345 days after the first.
TEST(HitCount, GrowsWithTheMonths)
{
    const std::pair<int, int> cases[] = {{0, 1}, {12, 16}, {200, 262}, {999, 1304}};
    for (auto [months, hits] : cases)
        EXPECT_EQ(hitCountForMonths(static_cast<std::int16_t>(months)), hits) << months;
}

// Counted from birth, High falls on day 6, 7 or 9 of the cycle. With 100 days lived, Physical
// stands at 100 mod 23 = 8, past its day 6, so the first hit is the next top: 6 + 23 - 8 = 21.
// Emotional stands at 100 mod 28 = 16 and its Low on day 21 is still ahead, 5 days off.
TEST(HitList, StartsAtTheFirstDayOnOrAfterTheStartAndStepsByThePeriod)
{
    EXPECT_EQ(hitList(0, kHigh, 0, 3), (std::vector<int>{6, 29, 52}));
    EXPECT_EQ(hitList(1, kHigh, 0, 3), (std::vector<int>{7, 35, 63}));
    EXPECT_EQ(hitList(2, kHigh, 0, 3), (std::vector<int>{9, 42, 75}));
    EXPECT_EQ(hitList(0, kHigh, 100, 2), (std::vector<int>{21, 44}));
    EXPECT_EQ(hitList(1, kLow, 100, 2), (std::vector<int>{5, 33}));
    // A start that falls on the wanted day is itself a hit: 33 days are one whole Intellectual
    // period, so the offset is 0.
    EXPECT_EQ(hitList(2, SearchCriterion::LowToHigh, 33, 2), (std::vector<int>{0, 33}));
    EXPECT_EQ(hitList(0, SearchCriterion::HighToLow, 12, 1), (std::vector<int>{0}));

    // The longest list the month count can ask for: its last offset, 25 + 42999 = 43024, still
    // fits the 16 bits of an offset.
    const std::vector<int> longest = hitList(2, kLow, 0, 1304);
    ASSERT_EQ(longest.size(), 1304u);
    EXPECT_EQ(longest.back(), 25 + 33 * 1303);
}

// A cycle left out answers Done with a null list, so callers tell it from a lack of memory by the
// outcome and not by the pointer.
TEST(HitList, ACycleNotQueriedHasNoList)
{
    for (int cycle = 0; cycle < 3; ++cycle) {
        for (int days : {0, 5, 22, 32}) {
            DayOffsetList list;
            EXPECT_EQ(buildHitList(cycle, kNone, days, 16, list), SearchOutcome::Done);
            EXPECT_EQ(list.offsets, nullptr);
        }
    }
}

TEST(MergeHotSpots, KeepsMidpointsOfDaysWithinRange)
{
    // A pair counts when its days lie at most the range apart, and the midpoint is rounded down.
    // With range 1, days 1 and 2 give 1, while 9 finds only 5 and 12 and is dropped. Days 10 and
    // 20 are one too far apart for range 9.
    struct Case {
        std::vector<int> first, second;
        int range;
        std::vector<int> expected;
    } cases[] = {
        {{10}, {8, 10}, 3, {9}},                     // the lower neighbour wins
        {{5, 10}, {3, 8}, 4, {4}},                   // the walk ends at 10: nothing at or above it
        {{1, 5, 9, 12}, {2, 5, 12, 20}, 0, {5, 12}}, // range 0: days in both
        {{1, 5, 9, 12}, {2, 5, 12, 20}, 1, {1, 5, 12}},
        {{2, 5, 12, 20}, {1, 5, 9, 12}, 1, {1, 5, 12}},
        {{10, 30}, {20}, 9, {}},
        {{0}, {0}, 0, {0}},
    };
    for (const Case& c : cases) {
        OwnedList first(std::initializer_list<int>{}), second(std::initializer_list<int>{});
        // Writes the block by hand, end mark included, after releasing the one the list held;
        // without that release each case would leak a block.
        auto fill = [](OwnedList& list, const std::vector<int>& v) {
            releaseOffsets(list.list);
            list.list.offsets = allocateArray<std::uint16_t>(v.size() + 1);
            for (std::size_t i = 0; i < v.size(); ++i)
                list.list.offsets[i] = static_cast<std::uint16_t>(v[i]);
            list.list.offsets[v.size()] = kOffsetEnd;
        };
        fill(first, c.first);
        fill(second, c.second);
        EXPECT_EQ(merged(first, second, c.range), c.expected) << "range " << c.range;
    }
}

// An absent list is no error: the merge answers Done and finds nothing, rather than passing the
// other list through. With both present, 4 and 5 give 4, and 8 and 9 give 8.
TEST(MergeHotSpots, AnAbsentInputGivesNoDatesAndInputsStayAsTheyWere)
{
    OwnedList some{4, 8}, none;
    EXPECT_EQ(merged(some, none, 4), std::vector<int>{});
    EXPECT_EQ(merged(none, some, 4), std::vector<int>{});
    OwnedList other{5, 9};
    EXPECT_EQ(merged(some, other, 1), (std::vector<int>{4, 8}));
    EXPECT_EQ(values(some.list), (std::vector<int>{4, 8}));
    EXPECT_EQ(values(other.list), (std::vector<int>{5, 9}));
}

// A merge short of memory gives no list rather than one with dates left out, which would
// pass for the answer.
TEST(MergeHotSpots, NoRoomForTheValuesOrTheResultIsOutOfMemoryAndKeepsNothing)
{
    resetAllocationSwitch();
    OwnedList first{10, 20, 30}, second{10, 20, 30};
    // Counted once both inputs exist, so an equal count after a failed merge means that neither
    // the kept values nor a half-made result stayed behind.
    const long live = liveBlockCount();

    for (long failing : {1, 2}) { // the values kept, then the result block
        SCOPED_TRACE(failing);
        failNthAllocation(failing);
        OwnedList result;
        EXPECT_EQ(mergeHotSpots(first.list, second.list, 0, result.list),
                  SearchOutcome::OutOfMemory);
        EXPECT_EQ(result.list.offsets, nullptr);
        EXPECT_EQ(liveBlockCount(), live);
    }
    // The same inputs merge normally after the failures, which shows that a failed merge did not
    // damage them.
    EXPECT_EQ(merged(first, second, 0), (std::vector<int>{10, 20, 30}));
    resetAllocationSwitch();
}

TEST_F(Search, BirthOnTheStartDateAllHighOverAYear)
{
    const CalendarDate birth = date(1, 1, 1996, 1);
    makeTable({birth});
    // The hit lists and their first merge, as searchPerson makes them.
    OwnedList hits[3];
    for (int cycle = 0; cycle < 3; ++cycle)
        ASSERT_EQ(buildHitList(cycle, kHigh, 0, 16, hits[cycle].list), SearchOutcome::Done);
    // Physical tops on 6, 121, 144 and 259 and Emotional on 7, 119, 147 and 259. Each pair is at
    // most 3 days apart, and the midpoints are 6, 120, 145 and 259.
    EXPECT_EQ(merged(hits[0], hits[1], 3), (std::vector<int>{6, 120, 145, 259}));

    // The first merge meets the Intellectual days 9, 42, 75, 108, 141 and so on. Only 6 and 9 are
    // within 3 days, giving 7; 145 and 141 miss by one.
    EXPECT_EQ(searchPerson(*table, 0, birth, 12, 3), SearchOutcome::Done);
    EXPECT_EQ(result(0), std::vector<int>{7});
    // A search that succeeds writes its start into the table, where the offsets need it to become
    // dates again.
    EXPECT_EQ(dayNumber(table->startDate), dayNumber(birth));
}

TEST_F(Search, TwoCyclesWithOneLeftOut)
{
    const CalendarDate birth = date(1, 1, 1996, 1);
    makeTable({birth});
    setCriteria(0, kHigh, kLow, kNone);
    // From day 100, Physical is High at 21, 44, 67 and 90, and Emotional Low at 5, 33, 61 and 89.
    // Only 90 and 89 are within 2 days, and their midpoint rounds down to 89.
    EXPECT_EQ(searchPerson(*table, 0, addDays(birth, 100), 6, 2), SearchOutcome::Done);
    EXPECT_EQ(result(0), std::vector<int>{89});

    // Leaving out one cycle merges the next one with the one after it, in a circle.
    const std::pair<int, std::pair<int, int>> leftOut[] = {{0, {1, 2}}, {1, {2, 0}}, {2, {0, 1}}};
    for (auto [out, order] : leftOut) {
        // A new table for each round: a row that still had its result would not be searched again,
        // and the second round would compare the first one's dates.
        makeTable({birth});
        std::array<SearchCriterion, 3> criteria{kHigh, kHigh, kHigh};
        criteria[out] = kNone;
        table->entries[0].criteria = criteria;
        ASSERT_EQ(searchPerson(*table, 0, addDays(birth, 17), 40, 4), SearchOutcome::Done);
        OwnedList a, b;
        buildHitList(order.first, kHigh, 17, hitCountForMonths(40), a.list);
        buildHitList(order.second, kHigh, 17, hitCountForMonths(40), b.list);
        EXPECT_EQ(result(0), merged(a, b, 4)) << "left out " << out;
        // Two empty lists would also compare equal, so the range and length of the search must
        // give at least one date.
        EXPECT_FALSE(result(0).empty());
    }
}

// With one cycle there is nothing to merge, so the range plays no part and the hit list is the
// result. With none, the search still answers Done, but the row keeps a null list.
TEST_F(Search, OneCycleGivesItsWholeHitListAndNoneGivesNoDates)
{
    const CalendarDate birth = date(12, 8, 1971, 4);
    makeTable({birth, birth});
    setCriteria(0, kNone, kLow, kNone);
    setCriteria(1, kNone, kNone, kNone);
    ASSERT_EQ(searchPerson(*table, 0, date(3, 3, 2003, 1), 0, 0), SearchOutcome::Done);
    ASSERT_EQ(searchPerson(*table, 1, date(3, 3, 2003, 1), 12, 4), SearchOutcome::Done);
    const int days = dayNumber(date(3, 3, 2003)) - dayNumber(birth);
    EXPECT_EQ(result(0), hitList(1, kLow, days, 1));
    EXPECT_EQ(table->entries[1].result.offsets, nullptr);
}

TEST_F(Search, AStartBeforeTheBirthIsRefusedAndTheBirthItselfIsFine)
{
    const CalendarDate birth = date(26, 4, 1996, 5);
    makeTable({birth});
    // One day before the birth is refused before anything is stored: the row has no list, and the
    // table's start date keeps the year 0 it had when new.
    EXPECT_EQ(searchPerson(*table, 0, addDays(birth, -1), 12, 3), SearchOutcome::StartBeforeBirth);
    EXPECT_EQ(table->entries[0].result.offsets, nullptr);
    EXPECT_EQ(table->startDate.year, 0);
    EXPECT_EQ(searchPerson(*table, 0, birth, 12, 3), SearchOutcome::Done);
}

TEST_F(Search, TheSpanEndsOnTheLastDayOfTheYear9999)
{
    // Every date of a long search from near the end lies on or before 31 December 9999, and
    // the search finds what the hit lists cut at that day give.
    const CalendarDate birth = date(3, 6, 1971, 4);
    const CalendarDate start = date(1, 1, 9990, 1);
    // The ten years from 9990 hold 3652 days, two of the years being leap years, so the last
    // offset allowed is 3651. The 1304 hits of 999 months would run on to nearly 30000.
    const int lastOffset = dayNumber(kLastDate) - dayNumber(start);
    const int days = dayNumber(start) - dayNumber(birth);
    makeTable({birth});
    setCriteria(0, kHigh, kLow, kNone);
    ASSERT_EQ(searchPerson(*table, 0, start, 999, 4), SearchOutcome::Done);
    ASSERT_FALSE(result(0).empty());
    EXPECT_LE(result(0).back(), lastOffset);
    // The hit list for the same days without the limit, with everything past the last day taken
    // out, serves as the expected input of the merge.
    auto cut = [&](int cycle, SearchCriterion criterion) {
        std::vector<int> hits = hitList(cycle, criterion, days, hitCountForMonths(999));
        std::erase_if(hits, [&](int offset) { return offset > lastOffset; });
        return hits;
    };
    const std::vector<int> physical = cut(0, kHigh), emotional = cut(1, kLow);
    OwnedList first(buildList(physical)), second(buildList(emotional));
    EXPECT_EQ(result(0), merged(first, second, 4));

    // One cycle alone: its hits up to the last day, which ends the last line.
    makeTable({birth});
    setCriteria(0, kHigh, kNone, kNone);
    ASSERT_EQ(searchPerson(*table, 0, start, 999, 4), SearchOutcome::Done);
    // An offset equal to the last day would be kept; only later ones go.
    EXPECT_EQ(result(0), physical);
    EXPECT_EQ(formatResultDate(start, static_cast<std::uint16_t>(physical.back())).substr(6, 4),
              "9999");
}

TEST_F(Search, ACycleWithNoDayLeftBeforeTheEndFindsNothingInsteadOfDroppingOut)
{
    // Born six days before the last day: from that day Physical tops at once, Emotional only
    // a day later, past the end. The two together have no date; Physical alone has the one.
    const CalendarDate birth = date(25, 12, 9999, 6);
    // An empty hit list still takes part in the merge. If Emotional, queried but without a day
    // left, were treated as a cycle not queried, the first case would give {0} like the last one.
    struct Case {
        SearchCriterion p, e, i;
        std::vector<int> dates;
    } cases[] = {
        {kHigh, kHigh, kNone, {}},
        {kHigh, kHigh, kHigh, {}},
        {kNone, kHigh, kNone, {}},
        {kHigh, kNone, kNone, {0}},
    };
    for (const Case& c : cases) {
        makeTable({birth});
        setCriteria(0, c.p, c.e, c.i);
        EXPECT_EQ(searchPerson(*table, 0, kLastDate, 999, 4), SearchOutcome::Done);
        EXPECT_EQ(result(0), c.dates) << int(c.p) << int(c.e) << int(c.i);
    }
}

// Day 0 of the calendar's first date is its own birth, so the top on day 6 is 7 January. The year
// 1 is padded to four places to keep the columns.
TEST_F(Search, TheFirstYearIsSearchedFromItsFirstDay)
{
    makeTable({kFirstDate});
    setCriteria(0, kHigh, kNone, kNone);
    ASSERT_EQ(searchPerson(*table, 0, kFirstDate, 0, 0), SearchOutcome::Done);
    ASSERT_EQ(result(0), std::vector<int>{6});
    EXPECT_EQ(formatResultDate(kFirstDate, 6), "01/07/   1  Sun");
}

// A second search of a row that has a result answers Done but ignores its start, months and range:
// the block is the same and the start date stays on the 1st instead of the 6th. Changed settings
// take effect only after the old result is released.
TEST_F(Search, APresentResultIsNotSearchedAgain)
{
    const CalendarDate birth = date(1, 1, 1996, 1);
    makeTable({birth});
    setCriteria(0, kHigh, kNone, kNone);
    ASSERT_EQ(searchPerson(*table, 0, birth, 12, 3), SearchOutcome::Done);
    const std::uint16_t* before = table->entries[0].result.offsets;
    EXPECT_EQ(searchPerson(*table, 0, addDays(birth, 5), 12, 3), SearchOutcome::Done);
    EXPECT_EQ(table->entries[0].result.offsets, before);
    EXPECT_EQ(table->startDate.day, 1);
}

TEST_F(Search, EveryFailedAllocationLeavesOnlyTheStoredResult)
{
    const CalendarDate birth = date(1, 1, 1996, 1);
    makeTable({birth});
    resetAllocationSwitch();
    ASSERT_EQ(searchPerson(*table, 0, birth, 12, 3), SearchOutcome::Done);
    const long requests = allocationCount();
    EXPECT_EQ(requests, 7); // three hit lists, then the kept values and a result per merge

    for (long failing = 1; failing <= requests; ++failing) {
        makeTable({birth});
        // The count is taken and the failure armed after the new table is made, so that the
        // table's own allocation is neither the one that fails nor counted as a leak. The hit
        // lists and the first merge must all be gone again when a later request fails.
        const long live = liveBlockCount();
        resetAllocationSwitch();
        failNthAllocation(failing);
        EXPECT_EQ(searchPerson(*table, 0, birth, 12, 3), SearchOutcome::OutOfMemory)
            << "request " << failing;
        EXPECT_EQ(table->entries[0].result.offsets, nullptr) << "request " << failing;
        EXPECT_EQ(liveBlockCount(), live) << "request " << failing;
    }
    EXPECT_EQ(std::string(kSearchNoMemoryText),
              "Not enough memory for search. Please close some applications and try again");
    EXPECT_EQ(std::string(kSearchNoMemoryCaption), "Wavelore - Low memory");
    EXPECT_EQ(std::string(kStartBeforeBirthText),
              "Start date cannot be earlier than birthday, please try again.");
}

TEST_F(Search, CommonOfAllIsTheLeftToRightMergeOfThePeoplesResults)
{
    const CalendarDate start = date(1, 6, 2000, 4);
    // Physical tops a day or two apart, so that all four fall together within the range.
    const CalendarDate first = date(3, 2, 1970);
    // Against the first person the tops are shifted by +1, -2 and +3 days. From a top on day h the
    // merges go h and h+1 to h, then with h-2 to h-1, then with h+3 to h+1. The last pair is
    // exactly 4 apart, so a range of 3 would lose it.
    const std::vector<CalendarDate> births = {first, addDays(first, 23 * 100 + 1),
                                              addDays(first, 23 * 50 - 2),
                                              addDays(first, 23 * 30 + 3)};
    makeTable(births);
    for (int row = 0; row < 4; ++row)
        setCriteria(row, kHigh, kNone, kNone);
    for (int row = 0; row < 3; ++row)
        ASSERT_EQ(searchPerson(*table, row, start, 120, 4), SearchOutcome::Done);

    // One missing result is enough to leave the common row empty, since dates common to only some
    // of the people would pass for the answer.
    searchCommon(*table, 4); // row 3 not searched yet
    EXPECT_EQ(table->entries[4].result.offsets, nullptr);

    ASSERT_EQ(searchPerson(*table, 3, start, 120, 4), SearchOutcome::Done);
    // Rounding down at every step makes the order of the merges matter, so the expected list is
    // built row by row in the same order.
    OwnedList expected;
    mergeHotSpots(table->entries[0].result, table->entries[1].result, 4, expected.list);
    for (int row = 2; row < 4; ++row) {
        OwnedList next;
        mergeHotSpots(expected.list, table->entries[row].result, 4, next.list);
        // After the swap the older list sits in next and is released with it at the end of the
        // round.
        std::swap(expected.list, next.list);
    }
    const long live = liveBlockCount();
    for (long failing = 1; failing <= 6; ++failing) { // two requests for each of three merges
        SCOPED_TRACE(failing);
        failNthAllocation(failing);
        EXPECT_EQ(searchCommon(*table, 4), SearchOutcome::OutOfMemory);
        EXPECT_EQ(table->entries[4].result.offsets, nullptr);
        EXPECT_EQ(liveBlockCount(), live);
    }
    resetAllocationSwitch();
    EXPECT_EQ(searchCommon(*table, 4), SearchOutcome::Done);
    EXPECT_EQ(result(4), values(expected.list));
    EXPECT_FALSE(result(4).empty());
    // Success adds a single block, the common result; the lists between the merges are released.
    EXPECT_EQ(liveBlockCount(), live + 1);

    // Releasing one person's result also drops the common one, which was made from it and would no
    // longer hold. The other people keep theirs.
    releasePersonResult(*table, 1);
    EXPECT_EQ(table->entries[1].result.offsets, nullptr);
    EXPECT_EQ(table->entries[4].result.offsets, nullptr);
    EXPECT_NE(table->entries[0].result.offsets, nullptr);
    releaseAllResults(*table);
    for (int row = 0; row <= 4; ++row)
        EXPECT_EQ(table->entries[row].result.offsets, nullptr);
}

// The common row of a one-person table is row 1, and it stays null instead of sharing or copying
// the person's list.
TEST_F(Search, CommonOfOnePersonStaysEmptyAndLeavesTheirResultAlone)
{
    const CalendarDate birth = date(1, 1, 1996, 1);
    makeTable({birth});
    setCriteria(0, kHigh, kNone, kNone);
    ASSERT_EQ(searchPerson(*table, 0, birth, 12, 3), SearchOutcome::Done);
    searchCommon(*table, 3);
    EXPECT_EQ(table->entries[1].result.offsets, nullptr);
    EXPECT_EQ(result(0).size(), 16u);
}

TEST_F(Search, TablesComeZeroFilledWithThePeopleInListOrder)
{
    PersonList people;
    SlotUsage usage;
    ASSERT_TRUE(addPerson(people, usage, "Old", date(1, 1, 1950, 7), kWholeName));
    ASSERT_TRUE(addPerson(people, usage, "New", date(2, 2, 2000, 3), kWholeName));
    table = buildSearchTable(people);
    // The people go before the table is read, so the births must have been copied into it.
    clearPeople(people);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->count, 2);
    // The person added last is in row 0, so the rows follow the list and not the order of adding.
    EXPECT_EQ(table->entries[0].birth.year, 2000);
    EXPECT_EQ(table->entries[1].birth.year, 1950);
    for (int row = 0; row <= 2; ++row) {
        for (SearchCriterion c : table->entries[row].criteria)
            EXPECT_EQ(c, kHigh);
        EXPECT_EQ(table->entries[row].result.offsets, nullptr);
    }
    EXPECT_EQ(table->startDate.year, 0);

    failNthAllocation(1);
    EXPECT_EQ(createSearchTable(3), nullptr);
    EXPECT_EQ(std::string(kSearchTableNoMemoryText), "Not enough memory to search for dates!");
}

// A five-digit year takes one of the two spaces before the weekday, and a shorter one is padded on
// the left, so the weekday starts at column 12 either way. Offset 116 from 1 January 1996 passes
// the 91 days of January to March and lands on 26 April.
TEST(ResultDate, LinesHaveTheDayAtThreeTheYearAtSixAndTheWeekdayAtTwelve)
{
    struct Case {
        CalendarDate start;
        int offset;
        const char* line;
    } cases[] = {
        {date(5, 3, 1996, 2), 0, "03/05/1996  Tue"},
        {date(26, 4, 1996, 5), 7, "05/03/1996  Fri"},
        {date(1, 1, 1996, 1), 116, "04/26/1996  Fri"},
        {date(31, 12, 9999, 5), 1, "01/01/10000 Sat"},
        {date(1, 2, 996, 1), 0, "02/01/ 996  Mon"},
        {date(28, 4, 1996, 0), 0, "04/28/1996  Sun"}, // the clock's Sunday
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatResultDate(c.start, static_cast<std::uint16_t>(c.offset)), c.line);
}

TEST(ResultDate, ReadsBackTheDateAndWeekdayThatWroteIt)
{
    // The fixed seed gives the same dates on every run, so a failure can be repeated.
    std::mt19937 random(26041996);
    std::uniform_int_distribution<int> year(1, 9999), month(1, 12), offset(0, 0xFFFE);
    int fiveDigitYears = 0;
    for (int i = 0; i < 3000; ++i) {
        // Every tenth start lies between 9709 and 9999. An offset reaches up to about 179 years,
        // so a good part of these cross into five-digit years, which evenly drawn years would
        // seldom do.
        const int y = i % 10 == 0 ? 9999 - i % 300 : year(random);
        const int m = month(random);
        CalendarDate start =
            date(std::uniform_int_distribution<int>(1, monthLength(m, y))(random), m, y);
        ASSERT_TRUE(validateDate(start));
        const auto k = static_cast<std::uint16_t>(offset(random));
        const CalendarDate shown = parseResultDate(formatResultDate(start, k));
        const CalendarDate expected = addDays(start, k);
        ASSERT_EQ(shown.day, expected.day);
        ASSERT_EQ(shown.month, expected.month);
        ASSERT_EQ(shown.year, expected.year);
        ASSERT_EQ(shown.weekday, expected.weekday) << formatResultDate(start, k);
        fiveDigitYears += expected.year > 9999 ? 1 : 0;
    }
    // Guards the test itself: if too few dates passed the year 9999, the wider year column would
    // go nearly untried.
    EXPECT_GT(fiveDigitYears, 50);
}

// A field that is missing reads as 0. The weekday must match as a whole: "Monday" begins with a
// known short name but still gives 0, as does an unknown one.
TEST(ResultDate, TextsThatAreNoResultLineDoNotReadPastTheirEnd)
{
    const CalendarDate shortLine = parseResultDate("12/3");
    EXPECT_EQ(shortLine.month, 12);
    EXPECT_EQ(shortLine.day, 3);
    EXPECT_EQ(shortLine.year, 0);
    EXPECT_EQ(parseResultDate("").weekday, 0);
    EXPECT_EQ(parseResultDate("01/02/2003  Xyz").weekday, 0);
    EXPECT_EQ(parseResultDate("01/02/2003  Monday").weekday, 0);
}
