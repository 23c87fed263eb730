#pragma once

#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "platform/di/Args.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace Meta::Tutorials::Steps {

/// Completes once a base mission's goal is reached (or the mission is already done),
/// checked at Run and again after every quest progress report.
template <class TConfig>
class AwaitCompletionOfQuestStep : public Base::TutorialStepBase<TConfig> {
public:
    using Inject = di::Args<std::shared_ptr<TConfig>, std::shared_ptr<Missions::Services::BaseMissionsService>,
                            std::shared_ptr<Quests::Services::QuestsWrapper>>;
    AwaitCompletionOfQuestStep(std::shared_ptr<TConfig> config,
                               std::shared_ptr<Missions::Services::BaseMissionsService> missions,
                               std::shared_ptr<Quests::Services::QuestsWrapper> quests)
        : Base::TutorialStepBase<TConfig>(std::move(config)), _missions(std::move(missions)),
          _quests(std::move(quests)) {
        if (!_missions || !_quests) throw std::invalid_argument("AwaitCompletionOfQuestStep needs the quests");
    }

    void Run() override {
        Base::TutorialStepBase<TConfig>::Run();
        // Subscribed after the missions service, so a report has reached the mission first.
        this->Keep(_quests->OnCheckProgress().Subscribe(
            [this](Quests::QuestType, float, const Quests::Data::QuestArguments&) { Check(); }));
        Check();
    }

protected:
    virtual std::string QuestId() const = 0;

private:
    void Check() {
        if (_missions->IsMissionGoalReached(QuestId())) this->SetCompleted();
    }

    std::shared_ptr<Missions::Services::BaseMissionsService> _missions;
    std::shared_ptr<Quests::Services::QuestsWrapper> _quests;
};

}  // namespace Meta::Tutorials::Steps
