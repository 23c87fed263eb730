/*
 * Builds a tutorial with a single step, number 0, that waits for the mining quest's goal, so the
 * tutorial lasts exactly as long as that wait.
 */
#include "Meta/Tutorials/Scenarios/IronMiningStepTwo/IronMiningStepTwoTutorial.h"

#include "Meta/Tutorials/Scenarios/IronMiningStepTwo/AwaitCompletionOfIronMiningQuestStep.h"

#include <utility>

namespace Meta::Tutorials::Scenarios::IronMiningStepTwo {

IronMiningStepTwoTutorial::IronMiningStepTwoTutorial(std::shared_ptr<Configs::IronMiningStepTwoTutorialConfig> config,
                                                     std::shared_ptr<Factories::TutorialFactory> factory)
    : TutorialBase(std::move(config), std::move(factory)) {
    AddStep<AwaitCompletionOfIronMiningQuestStep>(0);
}

}  // namespace Meta::Tutorials::Scenarios::IronMiningStepTwo
