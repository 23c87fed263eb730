#pragma once

#include <cstdint>
#include <string>

namespace Analytics::Configs {

/// Session counting tuning, a data asset ("assets/configs/SessionsConfig.json").
class SessionsConfig {
public:
    static constexpr const char* DefaultPath = "assets/configs/SessionsConfig.json";

    SessionsConfig() = default;
    explicit SessionsConfig(int32_t newSessionDelayTime);

    /// Seconds out of focus after which coming back counts as a new session.
    int32_t NewSessionDelayTime() const { return _newSessionDelayTime; }

    /// Reads the asset. Throws std::runtime_error naming the path and the JSON pointer
    /// of the bad value for a missing, malformed or out-of-range file.
    static SessionsConfig Load(const std::string& path);
    /// Parses asset text as if read from `path`.
    static SessionsConfig Parse(const std::string& path, const std::string& text);
    /// The default asset, looked up from the working folder and then from the source tree.
    static SessionsConfig LoadDefault();

private:
    int32_t _newSessionDelayTime = 120;
};

}  // namespace Analytics::Configs
