/*
 * Declares a step that always reports itself ready and leaves it to DoStep to find a stored answer
 * and skip the window.
 */
#pragma once

#include "packages/consent/Steps/BaseStep.h"

namespace UCM::Steps {

/// Shows the consent window once per installation.
class GdprStep : public BaseStep {
public:
    bool IsStepReadyToDo(const UserConsentContext&) const override { return true; }
    tasks::Task<void> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                             UserConsentContext& context) override;
    std::string Name() const override { return "GdprStep"; }
    void ShowIosNativeDialog() const;
};

}  // namespace UCM::Steps
