#pragma once

#include "Meta/Tutorials/Configs/UpgradeFuelTutorialConfig.h"
#include "Meta/Tutorials/Steps/TalentMechanicStepBase.h"

namespace Meta::Tutorials::Scenarios::UpgradeFuel {

/// The robot introduces the Talents button, which alone stays usable in a hole of the
/// shade; after a while a hand taps on it.
class FocusOnTalentMechanicStep final : public Steps::TalentMechanicStepBase<Configs::UpgradeFuelTutorialConfig> {
public:
    using TalentMechanicStepBase::TalentMechanicStepBase;

protected:
    void OnSetUp() override;
    tasks::Task<void> Sequence(tasks::CancellationToken token) override;
};

}  // namespace Meta::Tutorials::Scenarios::UpgradeFuel
