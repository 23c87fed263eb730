#pragma once

#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "Meta/Tutorials/Configs/UpgradeFuelTutorialConfig.h"
#include "platform/di/Args.h"

#include <memory>

namespace Meta::Missions::Services {
class BaseMissionsService;
}

namespace Meta::Tutorials::Scenarios::UpgradeFuel {

/// Switches the base missions on and starts the tutorial's quests, in list order, but for
/// those already done, reached or running. Completes at once.
class StartAllTutorialQuestsStep final : public Base::TutorialStepBase<Configs::UpgradeFuelTutorialConfig> {
public:
    using Inject = di::Args<std::shared_ptr<Configs::UpgradeFuelTutorialConfig>,
                            std::shared_ptr<Missions::Services::BaseMissionsService>>;
    StartAllTutorialQuestsStep(std::shared_ptr<Configs::UpgradeFuelTutorialConfig> config,
                               std::shared_ptr<Missions::Services::BaseMissionsService> missions);

    void Run() override;

private:
    std::shared_ptr<Missions::Services::BaseMissionsService> _missions;
};

}  // namespace Meta::Tutorials::Scenarios::UpgradeFuel
