#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Analytics::Services {

/// One statistics network behind the service.
class IAnalyticsNetwork {
public:
    virtual ~IAnalyticsNetwork() = default;
    /// Starts the network with the application identity.
    virtual void Init(const std::string& appId) = 0;
    virtual void Init() = 0;
    virtual void Track(const std::string& eventName, const nlohmann::ordered_json& parameters, bool sendBuffer) = 0;
    virtual void OnAppPause(bool isPaused) = 0;
};

}  // namespace Analytics::Services
