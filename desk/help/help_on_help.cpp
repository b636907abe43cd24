// The viewer's own page on using help, for programs that ask for it without a file.

#include "desk/help/viewer_state.h"

namespace desk::help {

namespace {

// Written in the format of a help file: paragraph lines are joined and wrapped to the page, and
// the rows of keys keep their shape by their two leading spaces. The @topic line must stay, since
// text before a topic is dropped and helpOnHelpTopic takes the first topic without checking for
// one.
constexpr std::string_view kHelpOnHelp = R"(@topic 0 How to Use Help
Help shows the pages a program has written about itself. Each page is a topic; the title of
the topic you are reading stands at the top of the window, under the buttons.

The Contents button (Alt+C) lists all the topics of the program's help. Click a topic to
read it, or move to it with the Up and Down keys and press Enter.

The Back button (Alt+B) returns to the page you read before, as often as you like. Backspace
does the same; Esc goes to the contents.

When a topic is longer than the window, scroll it with the scroll bar on the right or with
the keys:

  Up, Down             one line
  Page Up, Page Down   one window
  Home, End            the start or the end of the topic

In many programs, F1 opens help about the menu or the dialog field you are in; in this window
it shows this page. The help window stays open beside the program until you close it; asking
for help again brings it to the front with the new topic.
)";

} // namespace

const HelpTopic& helpOnHelpTopic()
{
    // Parsed on the first call and copied out of the temporary file, so the reference stays good
    // afterwards.
    static const HelpTopic kTopic = parseHelpFile(kHelpOnHelp).topics.front();
    return kTopic;
}

} // namespace desk::help
