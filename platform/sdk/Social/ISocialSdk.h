#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

namespace sdk {

/// The social network's SDK: initialised asynchronously, then logs app activations and
/// app events with their parameters.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    /// Starts the initialisation; `onInitComplete` runs on a later frame, whether it
    /// succeeded or not (read IsInitialized then).
    virtual void Init(std::function<void()> onInitComplete) = 0;
    /// Throws std::logic_error before the SDK is initialised.
    virtual void ActivateApp() = 0;
    /// Throws std::logic_error before the SDK is initialised.
    virtual void LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                             const nlohmann::ordered_json& parameters) = 0;
};

}  // namespace sdk
