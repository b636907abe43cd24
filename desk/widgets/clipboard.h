#pragma once
// The desk's clipboard: text cut or copied in one control and pasted in another. It belongs
// to the run, as the UI thread does, so runs never see each other's text.

#include <string>

namespace desk::widgets {

void setClipboardText(std::u32string text);
const std::u32string& clipboardText();

} // namespace desk::widgets
