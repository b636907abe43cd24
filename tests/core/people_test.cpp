/*
 * Checks how typed names are tidied and reduced to initials, and how people enter and leave a
 * linked list. The fixture owns the list and the slot counts, which addPerson and removePerson
 * change together: an addition raises the count of the style and colour pair it takes, a removal
 * lowers it. Memory failures are staged through the allocation switch, which outlives a single
 * test, so the fixture resets it before and after each one.
 */
#include "core/people.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/allocation.h"
#include "tests/core/support.h"

using namespace core;
using coretest::date;

// At most two words survive, and only a word's first letter is raised: mcDonald keeps its inner
// capital and van der berg loses its third word. A digit or a byte outside ASCII at the start of a
// word stays as it is.
TEST(NormalizeName, TidiesWhatWasTyped)
{
    struct Case {
        const char* typed;
        const char* name;
    } cases[] = {
        {"  john   smith  jr", "John Smith"},
        {"anna", "Anna"},
        {"anna  ", "Anna"},
        {"", ""},
        {"mcDonald", "McDonald"},
        {"van der berg", "Van Der"},
        {" 1st place", "1st Place"},
        {"x y", "X Y"},
        {"\xe9lan vital", "\xe9lan Vital"},
    };
    for (const Case& c : cases) {
        const auto name = normalizeName(c.typed);
        ASSERT_TRUE(name.has_value()) << "'" << c.typed << "'";
        EXPECT_EQ(*name, c.name) << "'" << c.typed << "'";
    }
    // Spaces alone give no value at all, unlike the empty string in the table, which yields an
    // empty name.
    EXPECT_FALSE(normalizeName("   ").has_value());
    EXPECT_FALSE(normalizeName(" ").has_value());
}

TEST(PersonInitials, AreTheFirstLettersOfTheTwoWords)
{
    EXPECT_EQ(personInitials("John Smith"), "JS");
    EXPECT_EQ(personInitials("Anna"), "A");
    EXPECT_EQ(personInitials(""), "");
}

class People : public ::testing::Test {
protected:
    PersonList list;
    SlotUsage usage;

    void SetUp() override { resetAllocationSwitch(); }
    void TearDown() override
    {
        clearPeople(list);
        resetAllocationSwitch();
    }

    // A failed ASSERT_TRUE leaves only this helper, so the calling test goes on after it.
    void add(const char* name, std::size_t limit = kWindowsNameLength)
    {
        ASSERT_TRUE(addPerson(list, usage, name, date(1, 1, 1996, 1), limit));
    }
    // Finds the first match from the front, which is the newest bearer of a shared name.
    // ADD_FAILURE with a dummy pair is used because the ASSERT macros cannot stand in a function
    // that returns a value.
    SlotPair slotOf(const char* name) const
    {
        for (const Person* p = list.first; p; p = p->next) {
            if (std::string(p->name) == name)
                return {p->styleSlot, p->colourSlot};
        }
        ADD_FAILURE() << name << " is not in the list";
        return {-1, -1};
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const Person* p = list.first; p; p = p->next)
            result.emplace_back(p->name);
        return result;
    }
    void expectSlot(const char* name, int style, int colour) const
    {
        const SlotPair slot = slotOf(name);
        EXPECT_EQ(slot.styleSlot, style) << name;
        EXPECT_EQ(slot.colourSlot, colour) << name;
    }
};

TEST_F(People, NewestComesFirstWithTheNextFreeSlotPair)
{
    for (const char* name : {"A", "B", "C", "D", "E"})
        add(name);
    EXPECT_EQ(names(), (std::vector<std::string>{"E", "D", "C", "B", "A"}));
    expectSlot("A", 0, 0);
    expectSlot("B", 0, 1);
    expectSlot("C", 0, 2);
    expectSlot("D", 0, 3);
    // Colour runs fastest: person n, counted from 0, gets style n / 4 and colour n % 4, so E with
    // n = 4 lands on (1, 0).
    expectSlot("E", 1, 0);
    EXPECT_EQ(list.first->birthDate.weekday, 1);

    removePerson(list, usage, "B");
    EXPECT_EQ(usage.counts[0][1], 0);
    add("F");
    expectSlot("F", 0, 1);
}

TEST_F(People, FromTheSeventeenthOnPairsAreShared)
{
    const std::vector<std::string> sixteen = {"P0", "P1", "P2",  "P3",  "P4",  "P5",  "P6",  "P7",
                                              "P8", "P9", "P10", "P11", "P12", "P13", "P14", "P15"};
    for (const std::string& name : sixteen)
        add(name.c_str());
    for (int style = 0; style < 4; ++style) {
        for (int colour = 0; colour < 4; ++colour)
            EXPECT_EQ(usage.counts[style][colour], 1);
    }
    add("Seventeen");
    expectSlot("Seventeen", 0, 0);
    removePerson(list, usage, "P11"); // holds (2, 3)
    add("Next");
    expectSlot("Next", 2, 3);
    // The least used pair is taken, the lowest first. By now (0, 0) has two users and the other
    // pairs one each, so (0, 1) is next.
    add("After");
    expectSlot("After", 0, 1);
}

TEST_F(People, RemovingASharedNameTakesTheLaterOne)
{
    add("Anna");
    add("Bob");
    add("Anna");
    // The list reads Anna, Bob, Anna from the front, so the later Anna, holder of (0, 2), is met
    // first and goes.
    removePerson(list, usage, "Anna");
    EXPECT_EQ(names(), (std::vector<std::string>{"Bob", "Anna"}));
    expectSlot("Anna", 0, 0);
    EXPECT_EQ(usage.counts[0][2], 0);

    removePerson(list, usage, "anna"); // case counts
    removePerson(list, usage, "Ann");  // so does the whole text
    EXPECT_EQ(names().size(), 2u);
}

TEST_F(People, NamesAreCutToTheBuildsLimit)
{
    const std::string thirty(30, 'x');
    add(thirty.c_str());
    EXPECT_EQ(std::string(list.first->name), std::string(29, 'x'));
    const std::string longName(200, 'y');
    add(longName.c_str(), kWholeName);
    EXPECT_EQ(std::string(list.first->name), longName);
}

TEST_F(People, ClearingFreesEveryoneAndKeepsTheSlotCounts)
{
    const long live = liveBlockCount();
    add("A");
    add("B");
    // Each person takes two blocks, the record and the name, so two people add four.
    EXPECT_EQ(liveBlockCount(), live + 4);
    clearPeople(list);
    EXPECT_EQ(list.first, nullptr);
    EXPECT_EQ(liveBlockCount(), live);
    EXPECT_EQ(usage.counts[0][0], 1);
    EXPECT_EQ(usage.counts[0][1], 1);
}

TEST_F(People, NoMemoryForTheRecordOrTheNameChangesNothing)
{
    add("Anna");
    const SlotUsage before = usage;
    const long live = liveBlockCount();
    // When request 2 fails, one of the two blocks is already held. It has to be given back, or the
    // live count would stay one too high.
    for (long request : {1, 2}) {
        failNthAllocation(request);
        EXPECT_FALSE(addPerson(list, usage, "Bob", date(2, 2, 1990), kWindowsNameLength));
        EXPECT_EQ(names(), std::vector<std::string>{"Anna"}) << "request " << request;
        EXPECT_EQ(liveBlockCount(), live) << "request " << request;
        for (int style = 0; style < 4; ++style) {
            for (int colour = 0; colour < 4; ++colour)
                EXPECT_EQ(usage.counts[style][colour], before.counts[style][colour]);
        }
    }
    EXPECT_EQ(std::string(kAddPersonNoMemoryText), "Not enough memory to add a person.");
    EXPECT_EQ(std::string(kAddPersonNoMemoryCaption), "Wavelore - Low memeory");
}
