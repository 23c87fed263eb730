#pragma once

#include <cstdint>
#include <string>

namespace engine {
class DataAsset;
}

namespace Analytics::Configs {

/// Session counting tuning, a data asset ("configs/SessionsConfig").
class SessionsConfig {
public:
    static constexpr const char* AssetPath = "configs/SessionsConfig";

    SessionsConfig() = default;
    /// Throws std::invalid_argument for a negative delay.
    explicit SessionsConfig(int32_t newSessionDelayTime);

    /// Seconds out of focus after which coming back counts as a new session.
    int32_t NewSessionDelayTime() const { return _newSessionDelayTime; }

    /// Reads the asset; a missing member keeps the default. Throws engine::DataAssetError
    /// naming the file and the JSON pointer of the bad value.
    static SessionsConfig FromAsset(const engine::DataAsset& asset);
    /// FromAsset of the asset at `path` (a resource path under assets/).
    static SessionsConfig Load(const std::string& path = AssetPath);

private:
    int32_t _newSessionDelayTime = 120;
};

}  // namespace Analytics::Configs
