/*
 * Supplies the quest id to the shared quest-waiting step, which holds the logic.
 */
#pragma once

#include "Meta/Tutorials/Configs/CoreDestructionTutorialConfig.h"
#include "Meta/Tutorials/Steps/AwaitCompletionOfQuestStep.h"

#include <string>

namespace Meta::Tutorials::Scenarios::CoreDestruction {

/// Completes once the core quest's goal is reached.
class AwaitCompletionOfCoreDestructionQuestStep final
    : public Steps::AwaitCompletionOfQuestStep<Configs::CoreDestructionTutorialConfig> {
public:
    using AwaitCompletionOfQuestStep::AwaitCompletionOfQuestStep;

protected:
    // StartCoreDestructionQuestStep reads the same config field, so the quest started is the one
    // waited for.
    std::string QuestId() const override { return Config().QuestId; }
};

}  // namespace Meta::Tutorials::Scenarios::CoreDestruction
