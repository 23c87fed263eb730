#pragma once

#include "platform/sdk/Consent/IConsentPlatform.h"

#include <memory>
#include <optional>
#include <string>

namespace sdk {

/// Behaves like the consent platform without a network: initialisation answers on a later
/// frame with the scripted ready status (by default: consent need not be collected here,
/// one service listed), an error, or never; the first layer answers "ACCEPT_ALL" with every
/// listed service granted on the next frame.
class StandInConsentPlatform final : public IConsentPlatform {
public:
    enum class InitOutcome { Ready, Error, Never };

    StandInConsentPlatform();
    ~StandInConsentPlatform() override;

    void SetRulesetId(const std::string& rulesetId) override { _rulesetId = rulesetId; }
    void SetTimeouts(int initializationTimeoutMs, int requestTimeoutMs) override;
    void SetDebugMode(bool debug) override { _debug = debug; }
    void SetConsentMediation(bool enabled) override { _mediation = enabled; }
    void SetDisableSystemBackButton(bool disabled) override { _backButtonDisabled = disabled; }
    void SetHostObjectName(const std::string& name) override { _hostName = name; }
    void SetConsentMediationHandler(std::function<void(const std::vector<MediatedConsent>&)> handler) override {
        _mediationHandler = std::move(handler);
    }
    void Initialize(std::function<void(const ConsentReadyStatus&)> onReady,
                    std::function<void(const std::string&)> onError) override;
    bool IsInitialized() const override { return _initialized; }
    void ShowFirstLayer(std::function<void(const ConsentResponse&)> onResponse) override;
    void ClearUserSession(std::function<void()> onSuccess, std::function<void(const std::string&)> onError) override;

    /// What the next initialisation answers.
    void ScriptInit(InitOutcome outcome, ConsentReadyStatus status = DefaultStatus(), std::string error = {});
    static ConsentReadyStatus DefaultStatus();

    const std::string& RulesetId() const { return _rulesetId; }
    const std::string& HostObjectName() const { return _hostName; }
    bool ConsentMediation() const { return _mediation; }
    bool SystemBackButtonDisabled() const { return _backButtonDisabled; }
    int InitializationTimeoutMs() const { return _initTimeoutMs; }
    int Initializations() const { return _initializations; }
    int FirstLayersShown() const { return _firstLayers; }

private:
    std::string _rulesetId;
    std::string _hostName;
    bool _debug = false;
    bool _mediation = false;
    bool _backButtonDisabled = false;
    int _initTimeoutMs = 0;
    int _requestTimeoutMs = 0;
    bool _initialized = false;
    int _initializations = 0;
    int _firstLayers = 0;
    InitOutcome _outcome = InitOutcome::Ready;
    ConsentReadyStatus _status;
    std::string _error;
    std::function<void(const std::vector<MediatedConsent>&)> _mediationHandler;
    // Lets an answer scheduled for a later frame know the platform is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace sdk
