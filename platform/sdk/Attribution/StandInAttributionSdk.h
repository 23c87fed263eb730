#pragma once

#include "platform/sdk/Attribution/IAttributionSdk.h"

#include <string>

namespace sdk {

/// Behaves like the attribution SDK without a network: it starts, keeps its customer user
/// id and sends nothing anywhere.
class StandInAttributionSdk final : public IAttributionSdk {
public:
    void SetCustomerUserId(const std::string& id) override { _customerUserId = id; }
    void Initialize(const AttributionSettings& settings, const std::function<void()>& preInit,
                    const std::function<void()>& postInit) override;
    bool IsStarted() const override { return _started; }

    const std::string& CustomerUserId() const { return _customerUserId; }
    const AttributionSettings& Settings() const { return _settings; }
    /// The customer user id as it was when the SDK started.
    const std::string& CustomerUserIdAtStart() const { return _idAtStart; }
    int Starts() const { return _starts; }

private:
    std::string _customerUserId;
    std::string _idAtStart;
    AttributionSettings _settings;
    bool _started = false;
    int _starts = 0;
};

}  // namespace sdk
