#pragma once

#include "platform/sdk/EventLog/EventLogFile.h"
#include "platform/sdk/Social/ISocialSdk.h"

#include <memory>
#include <string>
#include <vector>

namespace sdk {

/// Behaves like the social SDK without a network: the initialisation ends on the next
/// frame with the scripted outcome (success by default); each logged event is appended
/// to the event log as {"network":"social","event":...,"parameters":...}.
class StandInSocialSdk final : public ISocialSdk {
public:
    StandInSocialSdk();
    explicit StandInSocialSdk(EventLogFile log);
    ~StandInSocialSdk() override;

    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                     const nlohmann::ordered_json& parameters) override;

    void SetInitOutcome(bool succeeds) { _initSucceeds = succeeds; }
    int InitRequests() const { return _initRequests; }
    int Activations() const { return _activations; }
    const std::vector<std::string>& Sent() const { return _sent; }

private:
    EventLogFile _log;
    bool _initialized = false;
    bool _initSucceeds = true;
    int _initRequests = 0;
    int _activations = 0;
    std::vector<std::string> _sent;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace sdk
