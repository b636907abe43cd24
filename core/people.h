#pragma once
// The people whose curves the chart draws: a singly linked list, newest first, that the main
// window owns with every record and name in it. Records and names come from the allocation
// seam and go back to it through removePerson and clearPeople.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/calendar.h"

namespace core {

struct Person {
    char* name;              // owned, nul-terminated: the tidied name
    CalendarDate birthDate;  // valid, weekday set
    std::int32_t colourSlot; // index into kCurveColours
    std::int32_t styleSlot;  // index into kCurveStyles
    Person* next;            // the person added before this one, or null
};

// A link to the newest person; null when the list is empty. Readers walk `next`.
struct PersonList {
    Person* first = nullptr;
};

// How many people in the list hold each slot pair, by [styleSlot][colourSlot]. One per run of
// a program, owned by whoever owns the list; changed only by addPerson and removePerson.
struct SlotUsage {
    std::int32_t counts[4][4] = {};
};

struct SlotPair {
    std::int32_t styleSlot;
    std::int32_t colourSlot;
};

struct RgbColour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// By colourSlot: the colour of a person's three curves and legend line in each build.
struct CurveColour {
    RgbColour windows;
    std::int32_t pmColourIndex;
};
inline constexpr std::array<CurveColour, 4> kCurveColours{{
    {{0, 255, 0}, 4},   // green
    {{255, 0, 255}, 3}, // magenta; PM pink
    {{0, 0, 255}, 1},   // blue
    {{0, 255, 255}, 5}, // cyan
}};

// By styleSlot: the line of a person's curves in each build.
struct CurveStyle {
    std::int32_t windowsPenStyle;
    std::int32_t pmLineType;
};
inline constexpr std::array<CurveStyle, 4> kCurveStyles{{
    {0, 0}, // solid
    {1, 5}, // dashed; PM long dash
    {3, 4}, // dash-dot; PM double dot
    {4, 2}, // dash-dot-dot; PM short dash
}};

// The longest name a build keeps: the Windows builds have a 30-byte name buffer, the OS/2
// build keeps the whole name.
inline constexpr std::size_t kWindowsNameLength = 29;
inline constexpr std::size_t kWholeName = std::numeric_limits<std::size_t>::max();

// What a front end shows when addPerson runs out of memory (the caption's spelling is the
// program's own).
inline constexpr char kAddPersonNoMemoryText[] = "Not enough memory to add a person.";
inline constexpr char kAddPersonNoMemoryCaption[] = "Wavelore - Low memeory";

// Tidies a typed name: leading spaces go, the initials of the first two words are upper-cased
// (a to z only), the words are joined by one space and a third word is dropped. Nothing when
// the text is spaces only; the empty text stays empty.
std::optional<std::string> normalizeName(std::string_view text);

// The first character of the name and, when it has a space, the character after it.
std::string personInitials(std::string_view name);

// The first pair, in the order (0, 0), (0, 1) ... (3, 3), among those held least often.
SlotPair chooseSlot(const SlotUsage& usage);

// Puts a new person first in the list with its own copy of at most maxNameLength characters
// of the name, and the pair chooseSlot gives. False when memory runs out; the list and the
// usage are then unchanged and the caller shows kAddPersonNoMemoryText.
bool addPerson(PersonList& list, SlotUsage& usage, std::string_view name, CalendarDate birthDate,
               std::size_t maxNameLength);

// Unlinks and frees the first person from the head whose name equals the text exactly, giving
// its slot pair back; nothing when there is none.
void removePerson(PersonList& list, SlotUsage& usage, std::string_view name);

// Frees every person and name and empties the list; the usage stays as it was.
void clearPeople(PersonList& list);

} // namespace core
