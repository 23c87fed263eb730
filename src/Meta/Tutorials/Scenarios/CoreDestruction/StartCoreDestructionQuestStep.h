#pragma once

#include "Meta/Tutorials/Configs/CoreDestructionTutorialConfig.h"
#include "Meta/Tutorials/Steps/StartQuestStep.h"

#include <string>

namespace Meta::Tutorials::Scenarios::CoreDestruction {

/// Starts the core quest unless it runs or is done.
class StartCoreDestructionQuestStep final : public Steps::StartQuestStep<Configs::CoreDestructionTutorialConfig> {
public:
    using StartQuestStep::StartQuestStep;

protected:
    std::string QuestId() const override { return Config().QuestId; }
};

}  // namespace Meta::Tutorials::Scenarios::CoreDestruction
