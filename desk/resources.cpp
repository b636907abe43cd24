/*
 * Keeps the resource tables that programs register under their modules and answers lookups by
 * module and number. Every lookup walks the module's tables in the order they were added and takes
 * the first match, so an earlier table hides the same number in a later one. Strings, menus,
 * accelerators and dialogs come back as pointers into the registered data, while images are built
 * from their art on first request and cached.
 */
#include "desk/resources.h"

#include <cstdlib>
#include <string>

namespace desk {

namespace {
template <typename T>
const T* lookup(std::span<const T> list, int number)
{
    for (const T& entry : list)
        if (entry.number == number)
            return &entry;
    return nullptr;
}
} // namespace

void Resources::add(ModuleId module, const ResourceTable& table)
{
    // A module may be added more than once: the multimap keeps equal keys in insertion order,
    // which the lookups rely on.
    tables_.emplace(module, table);
}

const std::string_view* Resources::string(ModuleId module, int number) const
{
    auto [from, to] = tables_.equal_range(module);
    for (auto it = from; it != to; ++it)
        if (const StringResource* s = lookup(it->second.strings, number))
            return &s->text;
    return nullptr;
}

const MenuResource* Resources::menu(ModuleId module, int number) const
{
    auto [from, to] = tables_.equal_range(module);
    for (auto it = from; it != to; ++it)
        if (const MenuResource* m = lookup(it->second.menus, number))
            return m;
    return nullptr;
}

const AcceleratorResource* Resources::accelerators(ModuleId module, int number) const
{
    auto [from, to] = tables_.equal_range(module);
    for (auto it = from; it != to; ++it)
        if (const AcceleratorResource* a = lookup(it->second.accelerators, number))
            return a;
    return nullptr;
}

const DialogTemplate* Resources::dialog(ModuleId module, int number) const
{
    auto [from, to] = tables_.equal_range(module);
    for (auto it = from; it != to; ++it)
        if (const DialogResource* d = lookup(it->second.dialogs, number))
            return d->dialog;
    return nullptr;
}

const Image* Resources::image(ImageKind kind, ModuleId module, int number)
{
    auto key = std::make_tuple(kind, module, number);
    // A failed lookup is not cached, so a table added later can still supply the image.
    if (auto it = images_.find(key); it != images_.end())
        return it->second.get();
    auto [from, to] = tables_.equal_range(module);
    for (auto it = from; it != to; ++it) {
        const ResourceTable& t = it->second;
        std::span<const ImageResource> list = kind == ImageKind::Pointer ? t.pointers
                                              : kind == ImageKind::Icon  ? t.icons
                                                                         : t.bitmaps;
        // An entry without art is passed over and the search goes on to the module's next table.
        if (const ImageResource* r = lookup(list, number); r != nullptr && r->art != nullptr) {
            auto image = std::make_unique<Image>(imageFromArt(*r->art));
            // Taken before the move empties the unique_ptr; the image stays at this address while
            // the cache owns it.
            const Image* made = image.get();
            images_[key] = std::move(image);
            return made;
        }
    }
    return nullptr;
}

const Image* Resources::image(ImageKind kind, ModuleId module, std::string_view name)
{
    // Text without leading digits reads as 0 and so asks for image number 0.
    if (name.starts_with('#'))
        name.remove_prefix(1);
    // Read as the C library reads a number, so "103" and "103 " name the same image.
    return image(kind, module, std::atoi(std::string(name).c_str()));
}

} // namespace desk
