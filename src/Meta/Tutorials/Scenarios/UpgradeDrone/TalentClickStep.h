#pragma once

#include "Meta/Tutorials/Configs/UpgradeDroneTutorialConfig.h"
#include "Meta/Tutorials/Steps/TalentClickStepBase.h"

namespace Meta::Tutorials::Scenarios::UpgradeDrone {

/// The drone tutorial's node, shaded at once: the robot explains the core's resource and a pulsing
/// hand taps on it; the locks stay for the purchase.
class TalentClickStep final : public Steps::TalentClickStepBase<Configs::UpgradeDroneTutorialConfig> {
public:
    using TalentClickStepBase::TalentClickStepBase;

protected:
    void OnNodeTaken() override;
    tasks::Task<void> Sequence(tasks::CancellationToken token) override;
    bool KeepsShade() const override { return false; }
};

}  // namespace Meta::Tutorials::Scenarios::UpgradeDrone
