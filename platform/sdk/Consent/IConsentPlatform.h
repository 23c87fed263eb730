#pragma once

#include "platform/sdk/Consent/ConsentTypes.h"

#include <functional>
#include <string>
#include <vector>

namespace sdk {

/// The consent-management platform: configured, then initialised once; it tells whether
/// consent must be collected where the player is and shows its first layer on request.
/// Every handler is called on a later frame, never inside the call.
class IConsentPlatform {
public:
    virtual ~IConsentPlatform() = default;

    virtual void SetRulesetId(const std::string& rulesetId) = 0;
    virtual void SetTimeouts(int initializationTimeoutMs, int requestTimeoutMs) = 0;
    virtual void SetDebugMode(bool debug) = 0;
    virtual void SetConsentMediation(bool enabled) = 0;
    /// Android only: the system back button does nothing while the platform's screens show.
    virtual void SetDisableSystemBackButton(bool disabled) = 0;
    virtual void SetHostObjectName(const std::string& name) = 0;
    virtual void SetConsentMediationHandler(std::function<void(const std::vector<MediatedConsent>&)> handler) = 0;

    /// Exactly one of the handlers is called, unless the platform never answers.
    virtual void Initialize(std::function<void(const ConsentReadyStatus&)> onReady,
                            std::function<void(const std::string&)> onError) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ShowFirstLayer(std::function<void(const ConsentResponse&)> onResponse) = 0;
    virtual void ClearUserSession(std::function<void()> onSuccess, std::function<void(const std::string&)> onError) = 0;
};

}  // namespace sdk
