/*
 * Declares the step that gets the player to start one melt. The constructor takes the services,
 * Run fills the handles to the recipe's view objects, and the Focus coroutine uses them over time.
 * The handles are looked up again at each use, because the windows they point into can close while
 * the coroutine waits.
 */
#pragma once

#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "Meta/Tutorials/Configs/MeltingTutorialConfig.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include <memory>

namespace engine::ui {
class RectTransform;
}
namespace Meta::Dialogues::Services {
class IDialogueService;
}
namespace Meta::Dialogues::View {
class DialogueWindow;
}
namespace Meta::RecipeExecution::Services {
class MeltingService;
}
namespace Meta::Tutorials::Hud::Controllers {
class RecipesTutorialHUDController;
}
namespace Meta::Tutorials::Hud::Factories {
class TutorialHudFactory;
}
namespace Meta::Tutorials::Hud::Services {
class TutorialShadeService;
}
namespace Meta::Tutorials::Hud::View {
class TutorialClickAnimation;
}

namespace Meta::Tutorials::Scenarios::Melting {

/// The melting window locked but for the tutorial's recipe: it shows through the shade,
/// the robot explains it, then a hand fades in on its start button. Completes when a melt
/// starts; the window and the lobby stay locked for the steps that follow.
class FocusOnMeltingRecipeStep final : public Base::TutorialStepBase<Configs::MeltingTutorialConfig> {
public:
    using Inject =
        di::Args<std::shared_ptr<Configs::MeltingTutorialConfig>, std::shared_ptr<Hud::Services::TutorialShadeService>,
                 std::shared_ptr<Hud::Factories::TutorialHudFactory>,
                 std::shared_ptr<Hud::Controllers::RecipesTutorialHUDController>,
                 std::shared_ptr<RecipeExecution::Services::MeltingService>,
                 std::shared_ptr<Dialogues::Services::IDialogueService>>;
    // Takes its arguments in the order of Inject and throws std::invalid_argument if the shade,
    // the HUD factory, the recipes, the melting or the dialogues are null.
    FocusOnMeltingRecipeStep(std::shared_ptr<Configs::MeltingTutorialConfig> config,
                             std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                             std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
                             std::shared_ptr<Hud::Controllers::RecipesTutorialHUDController> recipes,
                             std::shared_ptr<RecipeExecution::Services::MeltingService> melting,
                             std::shared_ptr<Dialogues::Services::IDialogueService> dialogues);

    void Run() override;
    void End() override;

protected:
    // A step dropped before its End still has to give back the shade, the hand and the dialogue.
    void OnDispose() override { Undo(); }

private:
    // A member coroutine that reads the fields after each delay, so it must not resume once the
    // step is destroyed; the token is there to stop it.
    tasks::Task<void> Focus(tasks::CancellationToken token);
    // Leaves the recipe locks alone: the melting window stays shut until FinishMeltingStep
    // releases it.
    void Undo();

    std::shared_ptr<Hud::Services::TutorialShadeService> _shade;
    std::shared_ptr<Hud::Factories::TutorialHudFactory> _hudFactory;
    std::shared_ptr<Hud::Controllers::RecipesTutorialHUDController> _recipes;
    std::shared_ptr<RecipeExecution::Services::MeltingService> _melting;
    std::shared_ptr<Dialogues::Services::IDialogueService> _dialogues;
    // The whole recipe view, used as the hole in the dialogue window.
    engine::Handle<engine::ui::RectTransform> _recipe;
    // The part of the recipe that shows through the shade; kept so that Undo removes the same
    // highlight that Focus set.
    engine::Handle<engine::ui::RectTransform> _area;
    // Made by this step through the HUD factory, so this step also disposes it.
    engine::Handle<Hud::View::TutorialClickAnimation> _click;
    // Belongs to the dialogue service and is borrowed for one dialogue; empty until Focus has
    // shown it.
    engine::Handle<Dialogues::View::DialogueWindow> _window;
};

}  // namespace Meta::Tutorials::Scenarios::Melting
