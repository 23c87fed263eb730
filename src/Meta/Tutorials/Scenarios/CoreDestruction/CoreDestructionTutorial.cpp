/*
 * Assembles the core quest tutorial from two steps that take their quest id from the one config.
 */
#include "Meta/Tutorials/Scenarios/CoreDestruction/CoreDestructionTutorial.h"

#include "Meta/Tutorials/Scenarios/CoreDestruction/AwaitCompletionOfCoreDestructionQuestStep.h"
#include "Meta/Tutorials/Scenarios/CoreDestruction/StartCoreDestructionQuestStep.h"

#include <utility>

namespace Meta::Tutorials::Scenarios::CoreDestruction {

CoreDestructionTutorial::CoreDestructionTutorial(std::shared_ptr<Configs::CoreDestructionTutorialConfig> config,
                                                 std::shared_ptr<Factories::TutorialFactory> factory)
    : TutorialBase(std::move(config), std::move(factory)) {
    // Starting comes first, so the wait that follows has a running or finished quest to look at.
    AddStep<StartCoreDestructionQuestStep>(0);
    AddStep<AwaitCompletionOfCoreDestructionQuestStep>(1);
}

}  // namespace Meta::Tutorials::Scenarios::CoreDestruction
