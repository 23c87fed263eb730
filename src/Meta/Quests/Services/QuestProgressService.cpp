/*
 * Decides whether a progress report concerns a quest and, if so, adds it to the quest's done
 * amount. The validator for the report's type is asked first, then endless goals are let through,
 * and only then is the target looked at. The service keeps no progress itself; it changes the
 * QuestData passed in.
 */
#include "Meta/Quests/Services/QuestProgressService.h"

#include "GameLogs/GameDebug.h"
#include "Meta/Quests/Logs/QuestsLogData.h"
#include "Meta/Quests/Validators/QuestTargetValidatorFactory.h"
#include "Utils/ValueText.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Meta::Quests::Services {

QuestProgressService::QuestProgressService(std::shared_ptr<Validators::QuestTargetValidatorFactory> validators)
    : _validators(std::move(validators)) {
    if (!_validators) throw std::invalid_argument("QuestProgressService needs the validator factory");
}

bool QuestProgressService::TryCheck(const Configs::QuestConfig& config, Data::QuestData& quest, QuestType type,
                                    float amount, const Data::QuestArguments& arguments) const {
    if (!_validators->GetValidator(type).Validate(config, arguments)) return false;
    // Must come before the target test: an endless goal with target 0 would otherwise read as done
    // and refuse every report.
    if (config.goal && config.goal->IsEndless()) return true;
    const float target = quest.TargetGoalAmount();
    if (quest.GetIsTargetGoalDone()) return false;
    // With target 10 and 8 done, a report of 5 stores 10, not 13; with 2 done, a report of -5
    // stores 0.
    const float done = std::max(0.f, std::min(quest.DoneGoalAmount() + amount, target));
    quest.SetDoneGoalAmount(done);
    // Runs report every physics step: the line is only put together when someone reads it.
    if (core::IsLogChannelEnabled(Logs::QuestsLogData::Channel))
        GameLogs::GameDebug::Log<Logs::QuestsLogData>(
            "Quest " + config.id + " progress = " + Utils::ValueText::Of(target) + " / " + Utils::ValueText::Of(done));
    // True means accepted, not finished; callers ask GetIsTargetGoalDone for that.
    return true;
}

}  // namespace Meta::Quests::Services
