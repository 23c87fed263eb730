#pragma once

#include <nlohmann/json.hpp>

namespace SaveSystem {

/// Saved files keep the order in which members are written.
using Json = nlohmann::ordered_json;

}  // namespace SaveSystem
