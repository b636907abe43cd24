#pragma once
// A run's resources: the programs' tables, registered under their modules and looked up by
// number, and the images made from them. The desk keeps pointers to the tables.

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>

#include "desk/raster/bitmap.h"
#include "desk/resource_tables.h"
#include "desk/window.h"

namespace desk {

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
