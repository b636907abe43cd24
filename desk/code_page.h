#pragma once
// The single-byte code pages a facade's texts are written in, to and from the engine's UTF-8:
// Windows-1252 for the Win32 programs, 437 for the PM ones.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace desk {

struct CodePage {
    std::string_view name;
    std::array<char32_t, 256> characters; // by byte; kNoCharacter where the page has a hole
};

constexpr char32_t kNoCharacter = 0xFFFF;

extern const CodePage kWindows1252;
// The control bytes are its pictures (0x18 the up arrow, 0x19 the down arrow), but for the
// tab, the line feed and the carriage return, which texts use as such.
extern const CodePage kCodePage437;

// A byte's character; '?' for a hole.
char32_t characterOf(const CodePage& page, unsigned char byte);
// A character's byte; -1 when the page has no such character.
int byteOf(const CodePage& page, char32_t c);

std::string fromCodePage(const CodePage& page, std::string_view bytes); // to UTF-8
std::string toCodePage(const CodePage& page, std::string_view utf8);    // '?' for what it lacks
// A text into a program's buffer of `size` bytes, in the page: at most size - 1 bytes and a
// terminating zero, nothing at all for a size of 0; the bytes before the zero.
std::size_t toCodePageBuffer(const CodePage& page, std::string_view utf8, char* buffer,
                             std::size_t size);

} // namespace desk
