#pragma once

#include "Meta/RecipeExecution/Presenters/RecipeExecutionWindowPresenter.h"
#include "Meta/RecipeExecution/View/RecipeExecutionWindowView.h"
#include "Meta/Tutorials/Configs/TutorialConfig.h"
#include "Meta/Tutorials/Steps/WaitWindowLoadStep.h"

namespace Meta::Tutorials::Steps {

/// Waits for the crafting and melting window to open.
class WaitRecipeWindowLoadStep final
    : public WaitWindowLoadStep<Configs::TutorialConfig, RecipeExecution::Presenters::RecipeExecutionWindowPresenter,
                                RecipeExecution::View::RecipeExecutionWindowView> {
public:
    using WaitWindowLoadStep::WaitWindowLoadStep;
};

}  // namespace Meta::Tutorials::Steps
