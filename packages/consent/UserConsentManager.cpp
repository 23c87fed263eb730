/*
 * Runs the consent steps at application start and reopens single screens later on request.
 * StartFlow launches Flow, which awaits the init step and then the listed steps one after another,
 * all working on the same settings, localization and context. The methods for showing a screen
 * again hand the same three objects to a step of the settings or build the window directly.
 * Callbacks that can arrive late hold a weak pointer to `_alive`, so they leave the context alone
 * once the manager is gone.
 */
#include "packages/consent/UserConsentManager.h"

#include "packages/consent/GDPRWindowController.h"
#include "packages/consent/Steps/CmpStep.h"
#include "packages/consent/Steps/GdprStep.h"
#include "packages/consent/Steps/InitStep.h"
#include "packages/consent/Steps/PrewarmedAttStep.h"
#include "packages/consent/Steps/SettingsCmpStep.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/sdk/Consent/IConsentPlatform.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Waits.h"

#include <exception>
#include <stdexcept>

namespace UCM {

namespace {

const std::string Prefix = UserConsentManager::LogPrefix;

}  // namespace

// `platform` must not be null, since the context takes a reference to it while the members are
// being built. That works because `_platform` is declared, and so initialized, before the context.
UserConsentManager::UserConsentManager(std::shared_ptr<UserConsentSettings> userConsentSettings,
                                       std::shared_ptr<UserConsentLocalization> userConsentLocalization,
                                       std::shared_ptr<sdk::IConsentPlatform> platform, engine::Prefs* prefs)
    : _userConsentSettings(std::move(userConsentSettings)),
      _userConsentLocalization(std::move(userConsentLocalization)), _platform(std::move(platform)),
      _userConsentContext(ManagerVersion, *_platform, prefs) {
    if (!_userConsentSettings)
        throw std::runtime_error(Prefix + "Can't find User Consent Settings under Resources folder!");
    CheckSteps();
    Log(std::string(ManagerVersion) + " version initialized!");
    // Logs only whether an id is present, not the id itself.
    Log("CMP ruleset id is " + std::string(_userConsentSettings->CmpRulesetId().empty() ? "missing" : "set"));
    // Set last: if a check above throws, the destructor does not run and nothing would clear the
    // pointer again.
    _instance = this;
}

UserConsentManager::~UserConsentManager() {
    *_alive = false;
    // A manager created later may have taken the place, and its pointer must survive this
    // destructor.
    if (_instance == this) _instance = nullptr;
}

// Remembers the first step of each kind in list order. The cast also accepts classes derived from
// them.
void UserConsentManager::CheckSteps() {
    for (const auto& step : _userConsentSettings->Steps()) {
        if (!_gdprUcmStep)
            if (auto gdpr = std::dynamic_pointer_cast<Steps::GdprStep>(step)) _gdprUcmStep = gdpr;
        if (!_cmpUcmStep)
            if (auto cmp = std::dynamic_pointer_cast<Steps::CmpStep>(step)) _cmpUcmStep = cmp;
    }
    if (!_gdprUcmStep || !_cmpUcmStep)
        throw std::runtime_error(Prefix + "Can't find GDPR or CMP step in User Consent Settings! They are necessary!");
}

void UserConsentManager::StartFlow(std::function<void()> onFlowFinished) { Flow(std::move(onFlowFinished)).Forget(); }

// The callback is taken by value so that the coroutine owns it across its suspensions.
tasks::Task<void> UserConsentManager::Flow(std::function<void()> onFlowFinished) {
    auto& settings = *_userConsentSettings;
    auto& localization = *_userConsentLocalization;
    auto& context = _userConsentContext;
    std::vector<std::shared_ptr<Steps::BaseStep>> steps;
    if (settings.InitUcmStep()) steps.push_back(settings.InitUcmStep());
    // The index of the first listed step: 1 with an init step in front, otherwise 0. Entries
    // before it run without being asked whether they are ready.
    const size_t listed = steps.size();
    for (const auto& step : settings.Steps()) steps.push_back(step);
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto& step = steps[i];
        // Asked just before the step's turn, so what earlier steps left in the context counts.
        if (i >= listed && !step->IsStepReadyToDo(context)) {
            Log(step->Name() + " is skipped!");
            continue;
        }
        // A failing step must not keep the game from starting: the flow goes on.
        std::string failure;
        try {
            auto body = step->DoStep(settings, localization, context);
            // Each step finishes before the next one starts.
            co_await body;
        } catch (const tasks::OperationCanceled&) {
            // A cancellation is not a step failure: it ends the whole flow, and `onFlowFinished`
            // is not called.
            throw;
        } catch (const std::exception& e) {
            failure = e.what();
        }
        if (!failure.empty()) LogError(step->Name() + " failed: " + failure);
    }
    Log("UCM flow finished!");
    if (onFlowFinished) onFlowFinished();
}

// Needs a ready status with at least one consent and a CMP that was shown before.
// CmpIsReadyButNotShown covers the opposite case, so for the same stored answer the two are never
// true together.
bool UserConsentManager::NeedShowCmpButton() const {
    const auto& status = _userConsentContext.CmpReadyStatus;
    return status && !status->consents.empty() && _userConsentContext.CmpEverShown();
}

tasks::Task<void> UserConsentManager::ShowCmpFromSettings() {
    return _userConsentSettings->SettingsCmpStep()->DoStep(*_userConsentSettings, *_userConsentLocalization,
                                                           _userConsentContext);
}

// Both arguments matter beyond this call: `languageCode` changes the shared localization and stays
// in force afterwards, unless it is empty or unknown. With `fromSettings` the window is only shown
// for reading, and accepting it records nothing.
tasks::Task<void> UserConsentManager::ShowGdprWindow(bool fromSettings, std::string languageCode) {
    auto& settings = *_userConsentSettings;
    auto& localization = *_userConsentLocalization;
    if (!languageCode.empty()) localization.SetLanguage(languageCode);
    if (!settings.GetPopupTemplate()) throw std::runtime_error(Prefix + "No GDPR window template!");
    engine::GameObject* window = settings.GetPopupTemplate()();
    auto* controller = window ? window->GetComponent<GDPRWindowController>() : nullptr;
    if (!controller) throw std::runtime_error(Prefix + "The GDPR window template has no GDPRWindowController!");
    // Shared by the accept callback and the wait below, so the flag stays valid whichever of them
    // lives longer.
    auto confirmed = std::make_shared<bool>(false);
    engine::Handle<engine::GameObject> windowHandle(window);
    UserConsentContext* context = &_userConsentContext;
    std::weak_ptr<bool> alive = _alive;
    auto onAccept = [confirmed, fromSettings, windowHandle, context, alive] {
        // A second press must not record the consent or destroy the window again.
        if (*confirmed) return;
        *confirmed = true;
        // `context` is a plain pointer into the manager, so it may be used only while `_alive`
        // still exists.
        if (!fromSettings && !alive.expired()) {
            context->SetGdprConsent();
            Log("GDPR consent received!");
        }
        if (windowHandle) engine::Object::Destroy(windowHandle.Get());
    };
    controller->Initialize(onAccept, localization.GetGDPRHeaderLocalized(fromSettings),
                           localization.GetGDPRDescriptionLocalized(settings.CompanyName(), fromSettings),
                           localization.GetGDPRTermsButtonTextLocalized(false),
                           localization.GetGDPRPrivacyButtonTextLocalized(false), settings.TermsLink(),
                           settings.PrivacyLink(), localization.GetAcceptText(fromSettings), localization.GetIsHindi(),
                           localization.IsOverflowRequired(), localization.GetIsThai(), settings.CompanyName(),
                           settings.CompanyLogo(), settings.SecondLogo(), localization.GetLanguageIso());
    if (!fromSettings) Log("GDPR window is shown! Wait for confirmation");
    // The player's own time: no limit.
    auto wait = tasks::WaitUntil([confirmed] { return *confirmed; });
    // Resumes only after the accept callback has set the flag, which in turn holds up a flow that
    // awaits this window.
    co_await wait;
}

bool UserConsentManager::CmpIsReadyButNotShown() const {
    const auto& context = _userConsentContext;
    return context.CmpReadyStatus && !context.CmpInitializationError && !context.CmpReadyStatus->consents.empty() &&
           !context.CmpEverShown();
}

// Completes without showing anything when the CMP is not ready, failed to initialize, has no
// consents or was shown before.
tasks::Task<void> UserConsentManager::TryShowCmpIfNeverShown() {
    if (CmpIsReadyButNotShown()) {
        Log("Showing CMP if it wasn't ever shown before called. Seems like it wasn't shown and ready!");
        auto shown = ShowCmpFromSettings();
        co_await shown;
        co_return;
    }
    Log("Showing CMP if it wasn't ever shown before called. Seems like it was shown or not ready, or not necessary!");
}

tasks::Task<void> UserConsentManager::ShowAtt() {
    return _userConsentSettings->PrewarmedAttUcmStep()->DoStep(*_userConsentSettings, *_userConsentLocalization,
                                                               _userConsentContext);
}

// Reports Authorised before returning, without asking the system; an empty callback is ignored.
void UserConsentManager::CheckATTStatus(
    const std::function<void(ATTManagerAuthorizationStatus)>& statusCallback) const {
    if (statusCallback) statusCallback(ATTManagerAuthorizationStatus::Authorised);
}

// The GDPR answer goes at once, but the CMP answer is reset only when the platform reports its
// session cleared. On an error it stays as it was, and the details are logged.
void UserConsentManager::RemoveConsent() {
    _userConsentContext.RemoveGdprConsent();
    UserConsentContext* context = &_userConsentContext;
    std::weak_ptr<bool> alive = _alive;
    _platform->ClearUserSession(
        [context, alive] {
            // The platform may answer after the manager has been destroyed.
            if (!alive.expired()) context->ResetCmpAnswered();
        },
        [](const std::string& error) { Log("Something got wrong while removing CMP consent. Details: " + error); });
}

void UserConsentManager::Log(const std::string& message) {
    core::Log(core::LogLevel::Info, LogChannel, Prefix + message);
}
void UserConsentManager::LogWarning(const std::string& message) {
    core::Log(core::LogLevel::Warning, LogChannel, Prefix + message);
}
void UserConsentManager::LogError(const std::string& message) {
    core::Log(core::LogLevel::Error, LogChannel, Prefix + message);
}

std::string UserConsentManager::PlatformName() { return "LinuxPlayer"; }

}  // namespace UCM
