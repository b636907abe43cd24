/*
 * Keeps pixels in one vector, row after row without padding, so the pixel below another lies
 * width() places further on. Access by row or coordinate has no range check, so callers must clip
 * to bounds() first.
 */
#pragma once
// A 32-bit raster: the screen, a window's backing store, an icon.

#include <cstdint>
#include <vector>

#include "desk/raster/geometry.h"

namespace desk {

// 0x00RRGGBB.
using Pixel = std::uint32_t;

constexpr Pixel rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    // The top byte stays zero: rgb(0x12, 0x34, 0x56) gives 0x00123456.
    return (Pixel(r) << 16) | (Pixel(g) << 8) | Pixel(b);
}
constexpr std::uint8_t redOf(Pixel p)
{
    return std::uint8_t(p >> 16);
}
constexpr std::uint8_t greenOf(Pixel p)
{
    return std::uint8_t(p >> 8);
}
constexpr std::uint8_t blueOf(Pixel p)
{
    return std::uint8_t(p);
}

class Bitmap {
public:
    Bitmap() = default;
    // Both sizes are widened before the multiplication, so a large area does not overflow int;
    // neither may be negative.
    Bitmap(int width, int height, Pixel fill = 0)
        : width_(width), height_(height), pixels_(std::size_t(width) * std::size_t(height), fill)
    {}

    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, width_, height_}; }

    Pixel* row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const Pixel* row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    Pixel at(int x, int y) const { return row(y)[x]; }
    void set(int x, int y, Pixel p) { row(y)[x] = p; }

    const std::vector<Pixel>& pixels() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

// An image with transparency: icons, pointers, toolbar images.
struct Image {
    Bitmap pixels;
    std::vector<bool> opaque; // one per pixel, row by row
    Point hotSpot;

    // In an image 10 wide, (3, 2) is flag 23; the flags must cover the whole bitmap.
    bool isOpaque(int x, int y) const { return opaque[std::size_t(y) * pixels.width() + x]; }
};

} // namespace desk
