#pragma once

#include <nlohmann/json.hpp>

namespace Analytics::Commands {

/// The parameters an event starts with.
class IPayload {
public:
    virtual ~IPayload() = default;
    /// A new parameter object on every call.
    virtual nlohmann::ordered_json Get() = 0;
};

}  // namespace Analytics::Commands
