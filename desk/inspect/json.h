#pragma once
// The dump's JSON: members keep the order they were added in, which is the order the dump
// lists them in.

#include <nlohmann/json_fwd.hpp>

namespace desk::inspect {

using Json = nlohmann::ordered_json;

} // namespace desk::inspect
