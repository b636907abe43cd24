#pragma once
// A program's resource tables: its own constant data, which it registers through its facade.
// Texts are UTF-8. Where a record holds the program's platform numbers (accelerator keys,
// control classes and styles), the facade of that platform reads them.

#include <cstdint>
#include <span>
#include <string_view>

#include "desk/menu/menu.h"
#include "desk/raster/pixel_art.h"

namespace desk {

struct StringResource {
    int number = 0;
    std::string_view text;
};

struct MenuResource {
    int number = 0;
    std::span<const MenuItemTemplate> items; // the bar
};

// One accelerator: flags and key in the program's platform numbers.
struct AcceleratorTemplate {
    std::uint16_t flags = 0;
    std::uint16_t key = 0;
    std::uint16_t command = 0;
};

struct AcceleratorResource {
    int number = 0;
    std::span<const AcceleratorTemplate> entries;
};

// A dialog in dialog units, its controls in tab order.
struct DialogItemTemplate {
    std::string_view className; // the platform's class name
    std::string_view text;
    int id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    std::uint32_t style = 0; // the platform's style bits
    std::uint32_t extendedStyle = 0;
};

struct DialogTemplate {
    std::string_view caption;
    std::string_view fontFace;
    int pointSize = 0;
    std::uint32_t style = 0;
    std::uint32_t extendedStyle = 0;
    int x = 0, y = 0, width = 0, height = 0;
    std::span<const DialogItemTemplate> items;
};

struct DialogResource {
    int number = 0;
    const DialogTemplate* dialog = nullptr;
};

struct ImageResource {
    int number = 0;
    const PixelArt* art = nullptr;
};

struct ResourceTable {
    std::span<const StringResource> strings;
    std::span<const MenuResource> menus;
    std::span<const AcceleratorResource> accelerators;
    std::span<const DialogResource> dialogs;
    std::span<const ImageResource> pointers;
    std::span<const ImageResource> icons;
    std::span<const ImageResource> bitmaps;
};

} // namespace desk
