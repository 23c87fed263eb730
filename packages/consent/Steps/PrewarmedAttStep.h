#pragma once

#include "packages/consent/Steps/AttStep.h"

namespace UCM::Steps {

/// The tracking-permission prompt with its warm-up screen; on this platform tracking is
/// always authorised, so it is skipped.
class PrewarmedAttStep : public AttStep {
public:
    tasks::Task<void> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                             UserConsentContext& context) override;
    std::string Name() const override { return "PrewarmedAttStep"; }
};

}  // namespace UCM::Steps
