/*
 * Tidies names, and keeps the list of people in step with the count of slot pairs in use. Adding
 * picks a pair from the counts and raises its count; removing reads the pair back from the record
 * and lowers the same count. The list and the usage passed in must therefore belong together.
 */
#include "core/people.h"

#include <algorithm>
#include <cstring>

#include "core/allocation.h"

namespace core {

namespace {

char upperInitial(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

// "  ann   lee smith" loses its leading spaces, then the gap shrinks to one space, and the cut at
// the next space leaves "Ann Lee".
std::optional<std::string> normalizeName(std::string_view text)
{
    std::string name(text);
    if (!name.empty() && name.front() == ' ') {
        const std::size_t start = name.find_first_not_of(' ');
        if (start == std::string::npos)
            return std::nullopt;
        name.erase(0, start);
    }
    if (name.empty())
        return name;
    name.front() = upperInitial(name.front());

    const std::size_t space = name.find(' ');
    if (space == std::string::npos)
        return name;
    const std::size_t second = name.find_first_not_of(' ', space);
    // Only spaces follow the first word, so they are cut off with it.
    if (second == std::string::npos) {
        name.resize(space);
        return name;
    }
    name[second] = upperInitial(name[second]);
    name.erase(space + 1, second - space - 1);
    const std::size_t third = name.find(' ', space + 1);
    if (third != std::string::npos)
        name.resize(third);
    return name;
}

std::string personInitials(std::string_view name)
{
    std::string initials(name.substr(0, 1));
    const std::size_t space = name.find(' ');
    if (space != std::string_view::npos && space + 1 < name.size())
        initials += name[space + 1];
    return initials;
}

SlotPair chooseSlot(const SlotUsage& usage)
{
    SlotPair best{0, 0};
    for (std::int32_t style = 0; style < 4; ++style) {
        for (std::int32_t colour = 0; colour < 4; ++colour) {
            const std::int32_t count = usage.counts[style][colour];
            // No count can be lower than zero, so the first free pair ends the scan.
            if (count == 0)
                return {style, colour};
            // Strictly less, so the earlier pair wins a tie: with all sixteen at 1, the next
            // person gets (0, 0).
            if (count < usage.counts[best.styleSlot][best.colourSlot])
                best = {style, colour};
        }
    }
    return best;
}

bool addPerson(PersonList& list, SlotUsage& usage, std::string_view name, CalendarDate birthDate,
               std::size_t maxNameLength)
{
    const std::size_t length = std::min(name.size(), maxNameLength);
    // Both blocks are obtained before the list or the usage changes, so a failure has only the
    // record to give back.
    Person* person = allocateRecord<Person>();
    char* copy = person ? allocateArray<char>(length + 1) : nullptr;
    if (!copy) {
        releaseRecord(person);
        return false;
    }
    std::memcpy(copy, name.data(), length);
    copy[length] = '\0';

    const SlotPair slot = chooseSlot(usage);
    ++usage.counts[slot.styleSlot][slot.colourSlot];
    *person = {copy, birthDate, slot.colourSlot, slot.styleSlot, list.first};
    list.first = person;
    return true;
}

void removePerson(PersonList& list, SlotUsage& usage, std::string_view name)
{
    // `link` addresses the pointer that leads to the person, so unlinking the head needs no case
    // of its own.
    for (Person** link = &list.first; *link; link = &(*link)->next) {
        Person* person = *link;
        if (std::string_view(person->name) != name)
            continue;
        *link = person->next;
        --usage.counts[person->styleSlot][person->colourSlot];
        releaseArray(person->name);
        releaseRecord(person);
        return;
    }
}

void clearPeople(PersonList& list)
{
    Person* person = list.first;
    while (person) {
        // Read before the release, since the record holding the link goes with it.
        Person* next = person->next;
        releaseArray(person->name);
        releaseRecord(person);
        person = next;
    }
    list.first = nullptr;
}

} // namespace core
