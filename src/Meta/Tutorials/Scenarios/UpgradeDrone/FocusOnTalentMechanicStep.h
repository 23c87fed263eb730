#pragma once

#include "Meta/Tutorials/Configs/UpgradeDroneTutorialConfig.h"
#include "Meta/Tutorials/Steps/TalentMechanicStepBase.h"

namespace Meta::Tutorials::Scenarios::UpgradeDrone {

/// Leads the player back to the Talents button without a word: the shade fades in with
/// the button in a hole, then a hand taps on it.
class FocusOnTalentMechanicStep final : public Steps::TalentMechanicStepBase<Configs::UpgradeDroneTutorialConfig> {
public:
    using TalentMechanicStepBase::TalentMechanicStepBase;

protected:
    tasks::Task<void> Sequence(tasks::CancellationToken token) override;
};

}  // namespace Meta::Tutorials::Scenarios::UpgradeDrone
