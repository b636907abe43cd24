#include "core/search.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "core/allocation.h"
#include "core/cycles.h"

namespace core {

namespace {

std::size_t offsetCount(const std::uint16_t* offsets)
{
    std::size_t count = 0;
    while (offsets[count] != kOffsetEnd)
        ++count;
    return count;
}

// A present list of `count` offsets with room for its terminator, or absent.
DayOffsetList allocateOffsets(std::size_t count)
{
    DayOffsetList list;
    list.offsets = allocateArray<std::uint16_t>(count + 1);
    if (list.offsets)
        list.offsets[count] = kOffsetEnd;
    return list;
}

// The values a merge emits, kept until it knows how many there are. They never outnumber
// the offsets of its first input, so the room is taken at that size when the first value
// comes.
struct KeptValues {
    std::uint16_t* values = nullptr;
    std::size_t count = 0;
};

// False when there was no room for the first value.
bool keep(KeptValues& kept, std::size_t room, std::uint16_t value)
{
    if (!kept.values) {
        kept.values = allocateArray<std::uint16_t>(room);
        if (!kept.values)
            return false;
    }
    kept.values[kept.count++] = value;
    return true;
}

// The search's span ends with the last day a date may have, 31 December 9999: a hit list keeps
// the days up to it and is absent when none is left.
void endAtLastDay(DayOffsetList& list, std::int32_t lastOffset)
{
    if (!list.offsets || lastOffset >= kOffsetEnd)
        return;
    std::uint16_t* past = list.offsets;
    while (*past != kOffsetEnd && *past <= lastOffset)
        ++past;
    if (past == list.offsets)
        releaseOffsets(list);
    else
        *past = kOffsetEnd;
}

std::uint16_t midpoint(int a, int b)
{
    return static_cast<std::uint16_t>((a + b) / 2);
}

// Reads the decimal number at pos, spaces before it skipped, as far as its digits go.
unsigned numberAt(std::string_view line, std::size_t pos)
{
    while (pos < line.size() && line[pos] == ' ')
        ++pos;
    unsigned value = 0;
    for (; pos < line.size() && line[pos] >= '0' && line[pos] <= '9'; ++pos) {
        if (value < 100000000)
            value = value * 10 + static_cast<unsigned>(line[pos] - '0');
    }
    return value;
}

} // namespace

std::span<const std::uint16_t> offsetsOf(DayOffsetList list)
{
    if (!list.offsets)
        return {};
    return {list.offsets, offsetCount(list.offsets)};
}

void releaseOffsets(DayOffsetList& list)
{
    releaseArray(list.offsets);
    list.offsets = nullptr;
}

SearchTable* createSearchTable(std::int32_t count)
{
    if (count < 0)
        return nullptr;
    // One block: the table record with its rows right behind it.
    static_assert(sizeof(SearchTable) % alignof(SearchEntry) == 0);
    const std::size_t rows = static_cast<std::size_t>(count) + 1;
    void* block = allocateBlock(sizeof(SearchTable) + rows * sizeof(SearchEntry));
    if (!block)
        return nullptr;
    auto* entries = new (static_cast<char*>(block) + sizeof(SearchTable)) SearchEntry[rows]();
    return new (block) SearchTable{count, entries, {}};
}

SearchTable* buildSearchTable(const PersonList& people)
{
    std::int32_t count = 0;
    for (const Person* person = people.first; person; person = person->next)
        ++count;
    SearchTable* table = createSearchTable(count);
    if (!table)
        return nullptr;
    SearchEntry* entry = table->entries;
    for (const Person* person = people.first; person; person = person->next)
        (entry++)->birth = person->birthDate;
    return table;
}

int hitCountForMonths(std::int16_t months)
{
    return 30 * (months + 1) / 23;
}

SearchOutcome buildHitList(int cycle, SearchCriterion criterion, std::int32_t daysSinceBirth,
                           int hitCount, DayOffsetList& list)
{
    list = {};
    const int period = kCycles[cycle].period;
    int first = kPhaseOffsets[cycle][static_cast<int>(criterion)] - daysSinceBirth % period;
    if (first < 0)
        first += period;
    if (first < 0 || hitCount < 1)
        return SearchOutcome::Done;

    list = allocateOffsets(static_cast<std::size_t>(hitCount));
    if (!list.offsets)
        return SearchOutcome::OutOfMemory;
    for (int j = 0; j < hitCount; ++j)
        list.offsets[j] = static_cast<std::uint16_t>(first + period * j);
    return SearchOutcome::Done;
}

SearchOutcome mergeHotSpots(DayOffsetList first, DayOffsetList second, int range,
                            DayOffsetList& merged)
{
    merged = {};
    if (!first.offsets || !second.offsets)
        return SearchOutcome::Done;

    const std::size_t room = offsetCount(first.offsets);
    KeptValues kept;
    bool roomForAll = true;
    const std::uint16_t* cursor = second.offsets;
    for (const std::uint16_t* a = first.offsets; *a != kOffsetEnd && roomForAll; ++a) {
        while (*cursor < *a && *cursor != kOffsetEnd)
            ++cursor;
        // Nothing at or above a is left in second, so nothing later in first is looked at.
        if (*cursor == kOffsetEnd)
            break;
        // The lower neighbour wins, even when the one at the cursor equals a.
        if (cursor != second.offsets && *a - cursor[-1] <= range)
            roomForAll = keep(kept, room, midpoint(cursor[-1], *a));
        else if (*cursor - *a <= range)
            roomForAll = keep(kept, room, midpoint(*a, *cursor));
    }

    if (roomForAll && kept.count > 0) {
        merged = allocateOffsets(kept.count);
        if (merged.offsets)
            std::copy_n(kept.values, kept.count, merged.offsets);
        else
            roomForAll = false;
    }
    releaseArray(kept.values);
    return roomForAll ? SearchOutcome::Done : SearchOutcome::OutOfMemory;
}

SearchOutcome searchPerson(SearchTable& table, int row, CalendarDate startDate, std::int16_t months,
                           int range)
{
    SearchEntry& entry = table.entries[row];
    if (entry.result.offsets)
        return SearchOutcome::Done;
    const std::int32_t daysSinceBirth = dayNumber(startDate) - dayNumber(entry.birth);
    if (daysSinceBirth < 0)
        return SearchOutcome::StartBeforeBirth;
    table.startDate = startDate;

    const int hitCount = hitCountForMonths(months);
    const std::int32_t lastOffset = dayNumber(kLastDate) - dayNumber(startDate);
    std::array<DayOffsetList, 3> hits;
    auto releaseHits = [&hits] {
        for (DayOffsetList& list : hits)
            releaseOffsets(list);
    };
    int queried = 0;
    for (int cycle = 0; cycle < 3; ++cycle) {
        if (buildHitList(cycle, entry.criteria[cycle], daysSinceBirth, hitCount, hits[cycle]) ==
            SearchOutcome::OutOfMemory) {
            releaseHits();
            return SearchOutcome::OutOfMemory;
        }
        endAtLastDay(hits[cycle], lastOffset);
        // A queried cycle with no day left before the end still takes part: it has no dates.
        if (entry.criteria[cycle] != SearchCriterion::NotQueried)
            ++queried;
    }

    DayOffsetList result;
    SearchOutcome outcome = SearchOutcome::Done;
    switch (queried) {
    case 3: {
        DayOffsetList both;
        outcome = mergeHotSpots(hits[0], hits[1], range, both);
        if (outcome == SearchOutcome::Done)
            outcome = mergeHotSpots(both, hits[2], range, result);
        releaseOffsets(both);
        break;
    }
    case 2: {
        // The cycle after the one left out comes first, in a circle.
        int out = 0;
        while (entry.criteria[out] != SearchCriterion::NotQueried)
            ++out;
        outcome = mergeHotSpots(hits[(out + 1) % 3], hits[(out + 2) % 3], range, result);
        break;
    }
    case 1: {
        int only = 0;
        while (entry.criteria[only] == SearchCriterion::NotQueried)
            ++only;
        std::swap(result, hits[only]); // the hit list itself, with no tolerance applied
        break;
    }
    default: break;
    }
    releaseHits();
    entry.result = result;
    return outcome;
}

SearchOutcome searchCommon(SearchTable& table, int range)
{
    DayOffsetList& common = table.entries[table.count].result;
    if (table.count < 2 || common.offsets)
        return SearchOutcome::Done;
    // The first merge reads row 0's own result, which stays with its row; every later one
    // reads the previous merge, which goes once it has been read.
    DayOffsetList merged = table.entries[0].result;
    for (int row = 1; row < table.count; ++row) {
        DayOffsetList next;
        const SearchOutcome outcome = mergeHotSpots(merged, table.entries[row].result, range, next);
        if (row > 1)
            releaseOffsets(merged);
        merged = next;
        if (outcome != SearchOutcome::Done)
            return outcome;
        if (!merged.offsets)
            break;
    }
    common = merged;
    return SearchOutcome::Done;
}

void releasePersonResult(SearchTable& table, int row)
{
    releaseOffsets(table.entries[row].result);
    releaseOffsets(table.entries[table.count].result);
}

void releaseAllResults(SearchTable& table)
{
    for (int row = 0; row <= table.count; ++row)
        releaseOffsets(table.entries[row].result);
}

void releaseTable(SearchTable* table)
{
    if (!table)
        return;
    releaseAllResults(*table);
    releaseBlock(table);
}

std::string formatResultDate(CalendarDate start, std::uint16_t offset)
{
    const CalendarDate date = addDays(start, offset);
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%4d", date.month, date.day, date.year);
    std::string line(text);
    line.resize(12, ' '); // the weekday name starts at 12 for four and five-digit years alike
    line += kWeekdayNames[date.weekday - 1];
    return line;
}

CalendarDate parseResultDate(std::string_view line)
{
    CalendarDate date{static_cast<std::uint8_t>(numberAt(line, 3)),
                      static_cast<std::uint8_t>(numberAt(line, 0)),
                      static_cast<std::uint16_t>(numberAt(line, 6)), 0};
    const std::string_view name = line.size() > 12 ? line.substr(12) : std::string_view{};
    for (std::size_t i = 0; i < kWeekdayNames.size(); ++i) {
        if (name == kWeekdayNames[i]) {
            date.weekday = static_cast<std::uint8_t>(i + 1);
            break;
        }
    }
    return date;
}

} // namespace core
