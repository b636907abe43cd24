#pragma once
// Screenshots: a bitmap written as an 8-bit RGB PNG file; icons: an image with its
// transparency, as 8-bit RGBA.

#include <string>
#include <vector>

#include "desk/raster/bitmap.h"

namespace desk {

// False when the file cannot be written, with the reason in `why` for a message after the
// file's name: the system's own where the system refused (no such folder, permission, a full
// disk). Nothing is left half-written under `path` then, and what stood there is still there.
// Only a regular file that may be written is replaced (through a link to one, the file it
// points to): a folder, a device, a pipe, a read-only file or a link to nothing is refused.
bool writePng(const Bitmap& bitmap, const std::string& path, std::string& why);
bool writePng(const Image& image, const std::string& path, std::string& why);

// For a caller that has no use for the reason.
inline bool writePng(const Bitmap& bitmap, const std::string& path)
{
    std::string why;
    return writePng(bitmap, path, why);
}

// The bytes of the PNG file writePng writes, for a stream such as the standard output; empty
// when they cannot be made.
std::vector<unsigned char> encodePng(const Bitmap& bitmap);

// The `area` of a picture of few colours, such as a chart: with a palette of as few bits a
// pixel as its colours need when it has at most 256 of them, else as writePng writes it.
bool writeFewColourPng(const Bitmap& bitmap, const Rect& area, const std::string& path,
                       std::string& why);
std::vector<unsigned char> encodeFewColourPng(const Bitmap& bitmap, const Rect& area);

} // namespace desk
