#pragma once
// The date search: the days on which chosen cycles stand at a chosen point of their wave, and
// the hot spots where such days of several cycles, or of several people, fall together within
// a few days. Everything is counted in whole days from a start date.
//
// The search state of one dialog is one SearchTable: a row per person and a last row for
// "Common of all". Every result is a DayOffsetList block that its row owns.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/calendar.h"
#include "core/people.h"

namespace core {

// Which point of one cycle's wave is wanted; the values index kSearchCriterionTexts, and the
// dialogs step through them in this order, once along the wave from its top.
enum class SearchCriterion : std::int16_t {
    High = 0,
    HighToLow = 1,
    Low = 2,
    LowToHigh = 3,
    NotQueried = 4,
};

inline constexpr std::array<const char*, 5> kSearchCriterionTexts{"High", "High->Low", "Low",
                                                                  "Low->High", "Not Queried"};

// By cycle (kCycles order) and criterion: the position within the cycle at which the criterion
// holds, position 0 being the upward zero crossing on the day of birth. A quarter, half and
// three quarters of the period, rounded up; -34, below minus every period, marks a cycle that
// is not queried.
using PhaseOffsetTable = std::array<std::array<std::int16_t, 5>, 3>;
inline constexpr PhaseOffsetTable kPhaseOffsets{{
    {6, 12, 18, 0, -34},
    {7, 14, 21, 0, -34},
    {9, 17, 25, 0, -34},
}};

// Closes every DayOffsetList; never an offset itself.
inline constexpr std::uint16_t kOffsetEnd = 0xFFFF;

// Day offsets from the search start date (0 is the start date), in the order they were
// produced, closed by kOffsetEnd. Absent (null) means no dates; a present list is never empty.
// The block comes from the allocation seam and is released whole by releaseOffsets.
struct DayOffsetList {
    std::uint16_t* offsets = nullptr;
};

// The offsets of a list, without the terminator; empty when the list is absent.
std::span<const std::uint16_t> offsetsOf(DayOffsetList list);
void releaseOffsets(DayOffsetList& list);

struct SearchEntry {
    CalendarDate birth;                      // a copy of the person's birth date
    std::array<SearchCriterion, 3> criteria; // by cycle
    DayOffsetList result;                    // absent until a search produces one
};

// count people in rows 0 to count - 1 (PersonList order) and "Common of all" in row count,
// whose birth and criteria are not used. Every present result counts from startDate.
struct SearchTable {
    std::int32_t count;
    SearchEntry* entries;
    CalendarDate startDate;
};

enum class SearchOutcome {
    Done,
    StartBeforeBirth,
    OutOfMemory,
};

// The last row's name in the dialogs' person lists.
inline constexpr char kCommonOfAllName[] = "Common of all";

// What the dialogs show for the outcomes of a search and for a table they could not get.
inline constexpr char kStartBeforeBirthText[] =
    "Start date cannot be earlier than birthday, please try again.";
inline constexpr char kSearchNoMemoryText[] =
    "Not enough memory for search. Please close some applications and try again";
inline constexpr char kSearchNoMemoryCaption[] = "Wavelore - Low memory";
inline constexpr char kSearchTableNoMemoryText[] = "Not enough memory to search for dates!";

// A table of count + 1 zero-filled rows (criteria "High", results absent), or null when
// memory runs out.
SearchTable* createSearchTable(std::int32_t count);
// The same with the people's birth dates copied in list order.
SearchTable* buildSearchTable(const PersonList& people);

// Hits per cycle for a span of months (0 to 999): 30 (months + 1) / 23.
int hitCountForMonths(std::int16_t months);

// hitCount offsets, one period apart, of the days on which the cycle meets the criterion,
// counted from a day that lies daysSinceBirth (0 or more) after the birth. The list stays
// absent for "Not Queried" (and for a hit count below 1); OutOfMemory leaves it absent.
SearchOutcome buildHitList(int cycle, SearchCriterion criterion, std::int32_t daysSinceBirth,
                           int hitCount, DayOffsetList& list);

// For each offset of first, the midpoint with its nearest neighbour in second within range
// days, the lower neighbour first, into merged. Absent when either input is absent or nothing
// falls together. When memory runs out, merged stays absent and the merge says so: a list with
// dates left out would pass for the answer. The inputs are neither changed nor released.
SearchOutcome mergeHotSpots(DayOffsetList first, DayOffsetList second, int range,
                            DayOffsetList& merged);

// Searches the person of the row (whose result is absent; a present result is left alone)
// from a valid start date, for months 0 to 999 and a range of 0 or more: stores the start
// date in the table and the merged hit lists of the queried cycles in the row. The span ends
// at kLastDate at the latest, so no date past 31 December 9999 is found. OutOfMemory leaves
// the row's result absent.
SearchOutcome searchPerson(SearchTable& table, int row, CalendarDate startDate, std::int16_t months,
                           int range);

// Stores in the last row the merge of the people's present results, left to right. Needs two
// people or more; with fewer, or with a common result already present, nothing happens.
// OutOfMemory leaves the common result absent.
SearchOutcome searchCommon(SearchTable& table, int range);

// Releases the row's result and the common one.
void releasePersonResult(SearchTable& table, int row);
// Releases every result, the common one included.
void releaseAllResults(SearchTable& table);
// Releases every result and the table; null is allowed.
void releaseTable(SearchTable* table);

// "MM/DD/YYYY  Www" for the day offset days after start: the day at position 3, the year at 6
// and the weekday name always at 12, so a five-digit year leaves one space before it.
std::string formatResultDate(CalendarDate start, std::uint16_t offset);

// The date and weekday that a line of formatResultDate shows. A line whose text from position
// 12 is no weekday name gives weekday 0.
CalendarDate parseResultDate(std::string_view line);

} // namespace core
