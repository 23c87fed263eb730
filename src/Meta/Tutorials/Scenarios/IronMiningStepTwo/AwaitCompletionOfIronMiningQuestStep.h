/*
 * Ties the generic wait for a quest to the second mining tutorial: the base class does the
 * waiting, and QuestId tells it which quest, read from the config.
 */
#pragma once

#include "Meta/Tutorials/Configs/IronMiningStepTwoTutorialConfig.h"
#include "Meta/Tutorials/Steps/AwaitCompletionOfQuestStep.h"

#include <string>

namespace Meta::Tutorials::Scenarios::IronMiningStepTwo {

/// Completes once the mining quest's goal is reached.
class AwaitCompletionOfIronMiningQuestStep final
    : public Steps::AwaitCompletionOfQuestStep<Configs::IronMiningStepTwoTutorialConfig> {
public:
    using AwaitCompletionOfQuestStep::AwaitCompletionOfQuestStep;

protected:
    std::string QuestId() const override { return Config().QuestId; }
};

}  // namespace Meta::Tutorials::Scenarios::IronMiningStepTwo
