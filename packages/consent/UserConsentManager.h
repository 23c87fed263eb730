#pragma once

#include "packages/consent/ATTManagerAuthorizationStatus.h"
#include "packages/consent/UserConsentContext.h"
#include "packages/consent/UserConsentLocalization.h"
#include "packages/consent/UserConsentSettings.h"
#include "platform/tasks/Task.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Prefs;
}

namespace UCM {

namespace Steps {
class CmpStep;
class GdprStep;
}  // namespace Steps

/// Asks the player for consent at start and shows the consent screens again on request.
/// One per application; the steps reach it through Instance().
class UserConsentManager {
public:
    static constexpr const char* ManagerVersion = "5.4.3";
    static constexpr const char* GdprLocalizationFileName = "UserConsentLocalization";
    static constexpr const char* LogPrefix = "[Ostrel User Consent Manager] ";
    static constexpr const char* LogChannel = "consent";

    /// Throws when the settings are missing or lack a GDPR or a CMP step.
    UserConsentManager(std::shared_ptr<UserConsentSettings> userConsentSettings,
                       std::shared_ptr<UserConsentLocalization> userConsentLocalization,
                       std::shared_ptr<sdk::IConsentPlatform> platform, engine::Prefs* prefs = nullptr);
    ~UserConsentManager();
    UserConsentManager(const UserConsentManager&) = delete;
    UserConsentManager& operator=(const UserConsentManager&) = delete;

    static UserConsentManager* Instance() { return _instance; }

    /// Starts the steps and returns at once; `onFlowFinished` is called once at the end.
    /// A step that throws is logged and the flow goes on.
    void StartFlow(std::function<void()> onFlowFinished = {});
    bool GdprConsent() const { return _userConsentContext.GdprConsent(); }
    bool NeedShowCmpButton() const;
    tasks::Task<void> ShowCmpFromSettings();
    /// Completes once the window was closed by its accept button.
    tasks::Task<void> ShowGdprWindow(bool fromSettings, std::string languageCode);
    tasks::Task<void> TryShowCmpIfNeverShown();
    tasks::Task<void> ShowAtt();
    void CheckATTStatus(const std::function<void(ATTManagerAuthorizationStatus)>& statusCallback) const;
    void RemoveConsent();
    bool CmpIsReadyButNotShown() const;
    bool IsIosAttVersion() const { return false; }

    UserConsentContext& Context() { return _userConsentContext; }
    UserConsentLocalization& Localization() { return *_userConsentLocalization; }

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    static std::string PlatformName();

private:
    tasks::Task<void> Flow(std::function<void()> onFlowFinished);
    void CheckSteps();

    static inline UserConsentManager* _instance = nullptr;
    std::shared_ptr<UserConsentSettings> _userConsentSettings;
    std::shared_ptr<UserConsentLocalization> _userConsentLocalization;
    std::shared_ptr<sdk::IConsentPlatform> _platform;
    UserConsentContext _userConsentContext;
    std::shared_ptr<Steps::GdprStep> _gdprUcmStep;
    std::shared_ptr<Steps::CmpStep> _cmpUcmStep;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace UCM
