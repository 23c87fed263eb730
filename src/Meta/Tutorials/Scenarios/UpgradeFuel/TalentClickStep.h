#pragma once

#include "Meta/Tutorials/Configs/UpgradeFuelTutorialConfig.h"
#include "Meta/Tutorials/Steps/TalentClickStepBase.h"

namespace Meta::Tutorials::Scenarios::UpgradeFuel {

/// The fuel tutorial's node: the shade, the robot's words and then a pulsing hand come onto it; the
/// shade and the locks stay for the purchase.
class TalentClickStep final : public Steps::TalentClickStepBase<Configs::UpgradeFuelTutorialConfig> {
public:
    using TalentClickStepBase::TalentClickStepBase;

protected:
    tasks::Task<void> Sequence(tasks::CancellationToken token) override;
    bool KeepsShade() const override { return true; }
};

}  // namespace Meta::Tutorials::Scenarios::UpgradeFuel
