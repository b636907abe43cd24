#pragma once
// A program's resource tables, registered under its module and looked up by number. The
// tables are the program's own constant data; the desk keeps pointers to them. Texts are
// UTF-8. Where a record holds the program's platform numbers (accelerator keys, control
// classes and styles), the facade of that platform reads them.

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <tuple>

#include "desk/menu/menu.h"
#include "desk/raster/bitmap.h"
#include "desk/raster/pixel_art.h"
#include "desk/window.h"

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

enum class ImageKind : std::uint8_t { Pointer, Icon, Bitmap };

class Resources {
public:
    void add(ModuleId module, const ResourceTable& table);

    const std::string_view* string(ModuleId module, int number) const;
    const MenuResource* menu(ModuleId module, int number) const;
    const AcceleratorResource* accelerators(ModuleId module, int number) const;
    const DialogTemplate* dialog(ModuleId module, int number) const;
    // The image made from a pointer, icon or bitmap resource, made once and kept.
    const Image* image(ImageKind kind, ModuleId module, int number);
    // The same, named by a control's text: "#103" or "103".
    const Image* image(ImageKind kind, ModuleId module, std::string_view name);

private:
    std::multimap<ModuleId, ResourceTable> tables_;
    std::map<std::tuple<ImageKind, ModuleId, int>, std::unique_ptr<Image>> images_;
};

} // namespace desk
