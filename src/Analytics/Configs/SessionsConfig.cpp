/*
 * Turns a data asset into a checked session setting; the constructor and FromAsset both reject
 * negative delays, each with its own kind of error.
 */
#include "Analytics/Configs/SessionsConfig.h"

#include "platform/engine/DataAsset.h"

#include <stdexcept>

namespace Analytics::Configs {

SessionsConfig::SessionsConfig(int32_t newSessionDelayTime) : _newSessionDelayTime(newSessionDelayTime) {
    if (newSessionDelayTime < 0) throw std::invalid_argument("newSessionDelayTime must not be negative");
}

SessionsConfig SessionsConfig::FromAsset(const engine::DataAsset& asset) {
    const auto root = asset.Root();
    if (!root.IsObject()) root.Fail("expected an object");
    // Starts from the default of 120 seconds, which an empty object leaves in force.
    SessionsConfig config;
    for (const auto& [key, node] : root.Members()) {
        // A misspelt key would silently leave the default in place.
        if (key != "newSessionDelayTime") node.Fail("unknown member");
        const int seconds = node.Int();
        // Checked here and not through the constructor, so the error points at the offending node.
        if (seconds < 0) node.Fail("expected 0 or more seconds");
        config._newSessionDelayTime = seconds;
    }
    return config;
}

SessionsConfig SessionsConfig::Load(const std::string& path) { return FromAsset(engine::DataAsset::Read(path)); }

}  // namespace Analytics::Configs
