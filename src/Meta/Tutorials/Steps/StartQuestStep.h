#pragma once

#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "platform/di/Args.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace Meta::Tutorials::Steps {

/// Starts a base mission unless it already runs or is done, so a tutorial run again never
/// restarts its quest; completes at once.
template <class TConfig>
class StartQuestStep : public Base::TutorialStepBase<TConfig> {
public:
    using Inject = di::Args<std::shared_ptr<TConfig>, std::shared_ptr<Missions::Services::BaseMissionsService>>;
    StartQuestStep(std::shared_ptr<TConfig> config, std::shared_ptr<Missions::Services::BaseMissionsService> missions)
        : Base::TutorialStepBase<TConfig>(std::move(config)), _missions(std::move(missions)) {
        if (!_missions) throw std::invalid_argument("StartQuestStep needs the base missions");
    }

    void Run() override {
        Base::TutorialStepBase<TConfig>::Run();
        const std::string questId = QuestId();
        if (!_missions->IsMissionGoalReached(questId) && !_missions->IsMissionInProgress(questId))
            _missions->LaunchMission(questId);
        this->SetCompleted();
    }

protected:
    virtual std::string QuestId() const = 0;

private:
    std::shared_ptr<Missions::Services::BaseMissionsService> _missions;
};

}  // namespace Meta::Tutorials::Steps
