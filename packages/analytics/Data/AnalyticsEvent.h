#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Analytics::Data {

/// One statistics event as the game hands it to the statistics service.
struct AnalyticsEvent {
    std::string Name;
    /// A JSON object: parameter key -> value, in the order the event defines.
    nlohmann::ordered_json Parameters = nlohmann::ordered_json::object();
    /// Kept in the networks' buffers until they start (session, level finish, tutorial).
    bool SendBuffer = false;
};

}  // namespace Analytics::Data
