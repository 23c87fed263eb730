#pragma once

#include "packages/consent/Steps/BaseStep.h"

namespace UCM::Steps {

/// Starts the consent platform and goes on without waiting for its answer.
class InitStep : public BaseStep {
public:
    static constexpr const char* HostObjectName = "UsercentricsHost";
    static constexpr int TimeoutMs = 10000;

    bool IsStepReadyToDo(const UserConsentContext&) const override { return true; }
    tasks::Task<void> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                             UserConsentContext& context) override;
    std::string Name() const override { return "InitStep"; }
};

}  // namespace UCM::Steps
