#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Analytics::Data {

/// An event waiting in a network's buffer.
struct HolderItem {
    std::string EventName;
    nlohmann::ordered_json Parameters;
};

}  // namespace Analytics::Data
