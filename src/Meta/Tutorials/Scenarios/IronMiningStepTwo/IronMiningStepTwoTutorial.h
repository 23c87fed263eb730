#pragma once

#include "Meta/Tutorials/Base/TutorialBase.h"
#include "Meta/Tutorials/Configs/IronMiningStepTwoTutorialConfig.h"

#include <memory>

namespace Meta::Tutorials::Scenarios::IronMiningStepTwo {

/// Nothing to see: holds the tutorials that wait for it until the mining quest is done.
class IronMiningStepTwoTutorial final : public Base::TutorialBase<Configs::IronMiningStepTwoTutorialConfig> {
public:
    IronMiningStepTwoTutorial(std::shared_ptr<Configs::IronMiningStepTwoTutorialConfig> config,
                              std::shared_ptr<Factories::TutorialFactory> factory);
};

}  // namespace Meta::Tutorials::Scenarios::IronMiningStepTwo
