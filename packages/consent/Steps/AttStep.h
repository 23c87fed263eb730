#pragma once

#include "packages/consent/Steps/BaseStep.h"

namespace UCM::Steps {

/// App Tracking Transparency: iOS only, never ready here.
class AttStep : public BaseStep {
public:
    bool callAttOnlyOnDemand = false;

    bool IsStepReadyToDo(const UserConsentContext&) const override { return false; }
    tasks::Task<void> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                             UserConsentContext& context) override;
    std::string Name() const override { return "AttStep"; }
};

}  // namespace UCM::Steps
