// The help file beside the programs has a topic, with a title and some text, for every context
// the Windows programs open, and keeps to its plain-text format.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

// What is kept of one help topic. Only non-empty text lines are counted, so a topic that has just
// its heading stays at 0.
struct Topic {
    std::string title;
    int lines = 0;
};

// Reads "wavelore.hlp" as the help viewer does: comments skipped, one contents line first.
std::map<int, Topic> readTopics(std::string& contents)
{
    // The relative name is looked up in the working directory. If opening fails, the loop reads
    // nothing and the map comes back empty.
    std::ifstream file("wavelore.hlp");
    EXPECT_TRUE(file) << "wavelore.hlp is not beside the programs";
    std::map<int, Topic> topics;
    Topic* current = nullptr;
    std::string line;
    while (std::getline(file, line)) {
        // Runs before comments are skipped, so they must be plain ASCII too; a tab fails as well.
        // With a signed char, bytes from 0x80 up would be negative.
        for (unsigned char c : line)
            EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "not plain ASCII: " << line;
        if (line.starts_with("#"))
            continue;
        if (line.starts_with("@contents ")) {
            EXPECT_TRUE(contents.empty() && topics.empty()) << "contents line out of place";
            contents = line.substr(10);
        } else if (line.starts_with("@topic ")) {
            std::istringstream words(line.substr(7));
            int number = 0;
            std::string title;
            // Drops the blanks before the title, so "@topic 40018 General Help" gives 40018 and
            // "General Help".
            words >> number >> std::ws;
            std::getline(words, title);
            EXPECT_FALSE(title.empty()) << line;
            EXPECT_FALSE(topics.contains(number)) << "topic " << number << " twice";
            // A std::map does not move its elements, so this pointer stays good while more topics
            // are added.
            current = &topics[number];
            current->title = title;
        } else if (!line.empty()) {
            // EXPECT_NE does not stop the function, so the pointer is tested again before use.
            EXPECT_NE(current, nullptr) << "text before the first topic: " << line;
            if (current)
                ++current->lines;
        }
    }
    return topics;
}

TEST(HelpFile, EveryContextTheProgramOpensHasATopic)
{
    std::string contents;
    const std::map<int, Topic> topics = readTopics(contents);
    EXPECT_EQ(contents, "Wavelore Help Topics");

    const int contexts[] = {3001, 3002,  3003,  3004, 3005, 3006, 3007, 3008, 109,  111, 112,
                            113,  40018, 40019, 1022, 1028, 1029, 1031, 1032, 1034, 1035};
    for (int context : contexts) {
        const auto topic = topics.find(context);
        // Must end the test, because the next line reads through the iterator.
        ASSERT_NE(topic, topics.end()) << "no topic " << context;
        EXPECT_GT(topic->second.lines, 0) << "topic " << context << " is empty";
    }
    // at() throws for a missing key, but the loop has already made sure of both topics.
    EXPECT_EQ(topics.at(40018).title, "General Help");
    EXPECT_EQ(topics.at(40019).title, "Keys Help");
}

} // namespace
