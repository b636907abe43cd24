#pragma once
// Microsoft Video 1, the codec of the classic desktop movie: the picture in 4 x 4 blocks, from
// the bottom row of blocks up, each block one colour, two colours chosen by a bit a pixel, or
// two colours for each quarter of it, or left as the frame before had it. Its colours are
// 15-bit RGB (5 bits a channel) or indices into the stream's palette.

#include <cstdint>
#include <span>
#include <vector>

#include "desk/raster/bitmap.h"

namespace desk::media {

// The codes under which an AVI file names the codec.
bool isVideo1(std::uint32_t codec);

struct Video1Stream {
    bool palettised = false;    // 8 bits a pixel: colours are indices into `palette`
    std::vector<Pixel> palette; // an index past its end is black
};

// The most codes a frame of that size can use: eight colours for every block.
std::size_t mostVideo1Bytes(const Video1Stream& stream, Size size);

// Paints one frame's codes over `picture`, which holds the frame before it (black before the
// first). A frame that ends early leaves the blocks it did not reach as they were; a frame
// whose sides are no multiple of 4 leaves the pixels past its last whole blocks alone.
void decodeVideo1(const Video1Stream& stream, std::span<const std::uint8_t> codes, Bitmap& picture);

} // namespace desk::media
