#pragma once

#include "packages/consent/Steps/BaseStep.h"
#include "platform/sdk/Consent/ConsentTypes.h"

#include <vector>

namespace UCM::Steps {

/// Waits for the consent platform and shows its first layer where consent must be
/// collected.
class CmpStep : public BaseStep {
public:
    static constexpr float MaxTimeWaitingCmp = 20.0f;

    bool IsStepReadyToDo(const UserConsentContext&) const override { return true; }
    tasks::Task<void> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                             UserConsentContext& context) override;
    std::string Name() const override { return "CmpStep"; }

    /// Keeps the consents and stores that the platform was answered.
    static void ApplyConsent(UserConsentContext& context, const std::vector<sdk::ServiceConsent>& consents);
    /// Shows the first layer and waits, without a limit, for the player's answer.
    static tasks::Task<void> ShowFirstLayerAndWait(UserConsentContext& context);

private:
    float _timeWaitingCmpStep = 0.f;
};

}  // namespace UCM::Steps
