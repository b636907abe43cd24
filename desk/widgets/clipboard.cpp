/*
 * Reads and replaces the current desk's text, counting each write, even of the same text.
 */
#include "desk/widgets/clipboard.h"

#include "desk/desk.h"

namespace desk::widgets {

void setClipboardText(std::u32string text)
{
    Desk& desk = current();
    desk.clipboard = std::move(text);
    ++desk.clipboardChanges;
}
const std::u32string& clipboardText()
{
    return current().clipboard;
}

} // namespace desk::widgets
