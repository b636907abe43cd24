#pragma once
// The desk's clipboard: text cut or copied in one control and pasted in another. It belongs
// to the run, so runs never see each other's text; where the host has a clipboard, it is that.

#include <string>

namespace desk::widgets {

void setClipboardText(std::u32string text);
const std::u32string& clipboardText();

} // namespace desk::widgets
