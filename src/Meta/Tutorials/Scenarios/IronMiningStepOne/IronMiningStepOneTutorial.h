#pragma once

#include "Meta/Tutorials/Base/TutorialBase.h"
#include "Meta/Tutorials/Configs/IronMiningStepOneTutorialConfig.h"

#include <memory>

namespace Meta::Tutorials::Scenarios::IronMiningStepOne {

/// Starts the mining quest, saves itself as done, explains the quest and points at Play;
/// a restart after the save shows neither again.
class IronMiningStepOneTutorial final : public Base::TutorialBase<Configs::IronMiningStepOneTutorialConfig> {
public:
    IronMiningStepOneTutorial(std::shared_ptr<Configs::IronMiningStepOneTutorialConfig> config,
                              std::shared_ptr<Factories::TutorialFactory> factory);
};

}  // namespace Meta::Tutorials::Scenarios::IronMiningStepOne
