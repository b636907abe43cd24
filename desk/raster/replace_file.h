#pragma once
// Files the desk writes for the user (screenshots, window dumps): a new file takes the place of
// the old one only once it is complete.

#include <string>
#include <string_view>

namespace desk {

// Writes `bytes` as the file `path`. False when it cannot, with the reason in `why` for a
// message after the file's name: the system's own where the system refused (no such folder,
// permission, a full disk). Nothing is left half-written under `path` then, and what stood
// there is still there. Only a regular file that may be written is replaced (through a link to
// one, the file it points to): a folder, a device, a pipe, a read-only file or a link to
// nothing is refused, and none of them is opened.
bool replaceFile(const std::string& path, std::string_view bytes, std::string& why);

} // namespace desk
