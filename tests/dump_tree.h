#pragma once
// The dump as the tests read it: parsed with the library that writes it, so that a check names
// the window it means instead of finding a text anywhere in the tree.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace dump_test {

using Json = nlohmann::json;

inline Json parse(const std::string& text)
{
    return Json::parse(text);
}

// The first window of the dump, from the top, that `test` takes; null when there is none.
template <class Test>
const Json* findWindow(const Json& dump, Test test)
{
    for (const Json& w : dump.at("windows"))
        if (test(w))
            return &w;
    return nullptr;
}

// The first window of class `windowClass`, with `text` when it is given.
inline const Json* windowOf(const Json& dump, std::string_view windowClass,
                            std::optional<std::string_view> text = std::nullopt)
{
    return findWindow(dump, [&](const Json& w) {
        return w.at("class") == windowClass && (!text || w.at("text") == *text);
    });
}

// The window the desk knows by `handle`.
inline const Json* windowWithHandle(const Json& dump, std::uintptr_t handle)
{
    return findWindow(dump, [&](const Json& w) { return w.at("handle") == handle; });
}

// The control with the id `id`.
inline const Json* control(const Json& dump, int id)
{
    return findWindow(dump,
                      [&](const Json& w) { return w.at("id") == id && w.at("parent") != nullptr; });
}

// The message a message box that is up shows, or none.
inline std::optional<std::string> message(const Json& dump)
{
    const Json* box = findWindow(dump, [](const Json& w) { return w.contains("message"); });
    return box ? std::optional(box->at("message").get<std::string>()) : std::nullopt;
}

} // namespace dump_test
