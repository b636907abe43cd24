#include "desk/widgets/clipboard.h"

namespace desk::widgets {

namespace {
// Each run has a UI thread of its own.
thread_local std::u32string clipboard;
} // namespace

void setClipboardText(std::u32string text)
{
    clipboard = std::move(text);
}
const std::u32string& clipboardText()
{
    return clipboard;
}

} // namespace desk::widgets
