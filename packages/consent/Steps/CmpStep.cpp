/*
 * Waits up to 20 seconds for the platform that InitStep started, then shows its first layer if
 * consent must be collected. InitStep's callbacks fill the status or error field of the shared
 * context, and DoStep checks for the outcome once a frame. The answer ends in ApplyConsent, which
 * SettingsCmpStep also reaches through ShowFirstLayerAndWait.
 */
#include "packages/consent/Steps/CmpStep.h"

#include "packages/consent/UserConsentContext.h"
#include "packages/consent/UserConsentManager.h"
#include "platform/engine/Time.h"
#include "platform/sdk/Consent/IConsentPlatform.h"
#include "platform/tasks/Waits.h"

#include <memory>
#include <optional>

namespace UCM::Steps {

void CmpStep::ApplyConsent(UserConsentContext& context, const std::vector<sdk::ServiceConsent>& consents) {
    UserConsentManager::Log("CMP consents received " + std::to_string(consents.size()));
    // Appended, so the consents of an earlier showing stay in front.
    context.CmpConsents.insert(context.CmpConsents.end(), consents.begin(), consents.end());
    context.SetCmpAnswered();
}

tasks::Task<void> CmpStep::ShowFirstLayerAndWait(UserConsentContext& context) {
    // The callback and the wait share this slot, so it lives as long as either of them. The
    // optional tells "no answer yet" from an answer with an empty list.
    auto response = std::make_shared<std::optional<std::vector<sdk::ServiceConsent>>>();
    context.Platform().ShowFirstLayer([response](const sdk::ConsentResponse& answer) { *response = answer.consents; });
    UserConsentManager::Log("Waiting for CMP consent.");
    auto wait = tasks::WaitUntil([response] { return response->has_value(); });
    co_await wait;
    UserConsentManager::Log("Waiting for CMP consent is done.");
    ApplyConsent(context, **response);
}

tasks::Task<void> CmpStep::DoStep(UserConsentSettings&, UserConsentLocalization&, UserConsentContext& context) {
    UserConsentManager::Log("CMP step started: waiting for the platform's initialization");
    bool timedOut = false;
    _timeWaitingCmpStep = 0.f;
    while (!context.Platform().IsInitialized() && !context.CmpInitializationError) {
        // Unscaled time keeps the limit running even when the game's time scale is zero.
        _timeWaitingCmpStep += engine::Time::UnscaledDeltaTime();
        if (_timeWaitingCmpStep > MaxTimeWaitingCmp) {
            timedOut = true;
            break;
        }
        auto frame = tasks::NextFrame();
        co_await frame;
    }
    if (timedOut) {
        UserConsentManager::Log("CMP step skipped because of timeout. Probably poor internet connection.");
        co_return;
    }
    if (context.CmpInitializationError) {
        UserConsentManager::Log("CMP step skipped because of the platform's initialization error.");
        co_return;
    }
    // Initialization alone does not prove that a status was stored, and the dereference below
    // needs one.
    if (!context.CmpReadyStatus) {
        UserConsentManager::Log("CMP ready status not gained!");
        co_return;
    }
    const auto& status = *context.CmpReadyStatus;
    // The country stays out of the log.
    UserConsentManager::Log(std::string("Waiting for init is complete. Should collect consent ") +
                            (status.shouldCollectConsent ? "True" : "False"));
    if (!status.shouldCollectConsent) {
        UserConsentManager::Log("CMP step skipped: consent need not be collected in the player's region.");
        co_return;
    }
    // Marked before the wait, so the mark stands even while no answer has come.
    context.SetCmpShownThisTime();
    auto shown = ShowFirstLayerAndWait(context);
    co_await shown;
}

}  // namespace UCM::Steps
