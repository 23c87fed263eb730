/*
 * Configures the consent platform and launches its initialization, whose two callbacks report
 * through the context. CmpStep later polls those fields, so this step ends without knowing the
 * outcome. All settings go in before Initialize, with one frame in between.
 */
#include "packages/consent/Steps/InitStep.h"

#include "packages/consent/UserConsentContext.h"
#include "packages/consent/UserConsentManager.h"
#include "packages/consent/UserConsentSettings.h"
#include "platform/sdk/Consent/IConsentPlatform.h"
#include "platform/tasks/Waits.h"

namespace UCM::Steps {

tasks::Task<void> InitStep::DoStep(UserConsentSettings& settings, UserConsentLocalization&,
                                   UserConsentContext& context) {
    // Without a ruleset id nothing is configured or saved, and neither callback is registered.
    if (settings.CmpRulesetId().empty()) {
        UserConsentManager::LogError("The consent platform's ruleset id is missing from the consent settings!");
        co_return;
    }
    context.SaveVersionOfUcmAsCurrent();
    auto& platform = context.Platform();
    platform.SetRulesetId(settings.CmpRulesetId());
    platform.SetTimeouts(TimeoutMs, TimeoutMs);
    platform.SetDebugMode(settings.DevelopmentBuild());
    platform.SetConsentMediation(true);
    // The handler only logs what was applied; it changes no state.
    platform.SetConsentMediationHandler([](const std::vector<sdk::MediatedConsent>& applied) {
        UserConsentManager::Log("Consent Mediation: here we go!");
        for (const auto& consent : applied)
            UserConsentManager::Log("Applied to: " + consent.name + " with id " + consent.templateId +
                                    ". Mediated: " + (consent.mediated ? "True" : "False"));
        UserConsentManager::Log("Consent Mediation: thats all!");
    });
    platform.SetDisableSystemBackButton(true);
    platform.SetHostObjectName(HostObjectName);
    auto frame = tasks::NextFrame();
    co_await frame;
    // The context outlives the platform's answer: both live as long as the manager.
    UserConsentContext* ctx = &context;
    // The callbacks capture a plain pointer rather than the coroutine's parameters, as the
    // coroutine may have finished by the time they run.
    platform.Initialize(
        [ctx](const sdk::ConsentReadyStatus& status) {
            // CmpStep and SettingsCmpStep both test this status before the first layer is shown.
            ctx->CmpReadyStatus = status;
            // Location codes stay out of the log.
            UserConsentManager::Log(
                std::string("CMP is ready. Should collect consent: ") +
                (status.shouldCollectConsent ? "True" : "False") +
                ", banner required at location: " + (status.bannerRequiredAtLocation ? "True" : "False") +
                ", consents: " + std::to_string(status.consents.size()));
        },
        [ctx](const std::string& error) {
            UserConsentManager::LogWarning("CMP initialization error: " + error);
            // Ends CmpStep's wait early instead of letting it run to its 20-second limit.
            ctx->CmpInitializationError = true;
        });
}

}  // namespace UCM::Steps
