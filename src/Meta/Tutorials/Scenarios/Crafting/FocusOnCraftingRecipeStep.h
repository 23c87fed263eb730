/*
 * Declares the step that holds the player to a single recipe, with the services it drives and the
 * handles to what it puts on screen. The container builds it from the Inject list, Run fills the
 * handles, and both End and OnDispose go through Undo to release them.
 */
#pragma once

#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "Meta/Tutorials/Configs/CraftingTutorialConfig.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"

#include <memory>

namespace engine::ui {
// Forward declarations are enough here, since the members are only shared pointers and handles;
// the source file includes the full types.
class RectTransform;
}
namespace Meta::RecipeExecution::Services {
class CraftingService;
}
namespace Meta::Tutorials::Hud::Controllers {
class LobbyTutorialHUDController;
class RecipesTutorialHUDController;
}  // namespace Meta::Tutorials::Hud::Controllers
namespace Meta::Tutorials::Hud::Factories {
class TutorialHudFactory;
}
namespace Meta::Tutorials::Hud::Services {
class TutorialShadeService;
}
namespace Meta::Tutorials::Hud::View {
class TutorialClickAnimation;
}

namespace Meta::Tutorials::Scenarios::Crafting {

/// The crafting window locked but for the tutorial's recipe, which shows through the shade
/// under a tapping hand. Completes when a crafting execution starts; End gives the lobby
/// and the window back.
class FocusOnCraftingRecipeStep final : public Base::TutorialStepBase<Configs::CraftingTutorialConfig> {
public:
    using Inject =
        di::Args<std::shared_ptr<Configs::CraftingTutorialConfig>, std::shared_ptr<Hud::Services::TutorialShadeService>,
                 std::shared_ptr<Hud::Factories::TutorialHudFactory>,
                 std::shared_ptr<Hud::Controllers::RecipesTutorialHUDController>,
                 std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController>,
                 std::shared_ptr<RecipeExecution::Services::CraftingService>>;
    // The parameters keep the order of the Inject list above; a change to one has to be made in
    // the other.
    FocusOnCraftingRecipeStep(std::shared_ptr<Configs::CraftingTutorialConfig> config,
                              std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                              std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
                              std::shared_ptr<Hud::Controllers::RecipesTutorialHUDController> recipes,
                              std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                              std::shared_ptr<RecipeExecution::Services::CraftingService> crafting);

    void Run() override;
    void End() override;

protected:
    // Takes back the shade, the highlight and the hand only; unlocking the windows belongs to End.
    void OnDispose() override { Undo(); }

private:
    // Can run more than once, or before Run: empty handles are passed over, and the shade is
    // simply told to fade out.
    void Undo();

    std::shared_ptr<Hud::Services::TutorialShadeService> _shade;
    std::shared_ptr<Hud::Factories::TutorialHudFactory> _hudFactory;
    std::shared_ptr<Hud::Controllers::RecipesTutorialHUDController> _recipes;
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> _lobby;
    std::shared_ptr<RecipeExecution::Services::CraftingService> _crafting;
    // The recipe's highlight area, owned by its view; it is kept so that the same area is given
    // back to the shade.
    engine::Handle<engine::ui::RectTransform> _area;
    // The hand made for this step, which Undo must dispose of; empty when the recipe had no view.
    engine::Handle<Hud::View::TutorialClickAnimation> _click;
};

}  // namespace Meta::Tutorials::Scenarios::Crafting
