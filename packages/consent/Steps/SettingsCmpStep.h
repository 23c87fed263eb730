#pragma once

#include "packages/consent/Steps/BaseStep.h"

namespace UCM::Steps {

/// Shows the consent platform's first layer again, from the settings.
class SettingsCmpStep : public BaseStep {
public:
    static inline bool isShowing = false;

    bool IsStepReadyToDo(const UserConsentContext& context) const override;
    tasks::Task<void> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                             UserConsentContext& context) override;
    std::string Name() const override { return "SettingsCmpStep"; }
};

}  // namespace UCM::Steps
