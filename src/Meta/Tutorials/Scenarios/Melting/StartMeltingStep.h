/*
 * Declares the step that explains the melt's slot in the still locked melting window. Run borrows
 * the dialogue window and the execution area and keeps handles to both, so the cleanup can reach
 * them later. End and OnDispose share ClearHoles but differ in what they do with the shade.
 */
#pragma once

#include "Meta/Tutorials/Configs/MeltingTutorialConfig.h"
#include "Meta/Tutorials/Steps/DialogableStep.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"

#include <memory>

namespace Meta::Dialogues::View {
class DialogueWindow;
}
namespace Meta::Tutorials::Hud::Controllers {
class RecipesTutorialHUDController;
}
namespace Meta::Tutorials::Hud::Services {
class TutorialShadeService;
}
namespace Meta::Tutorials::Hud::View {
class TutorialHighlightArea;
}

namespace Meta::Tutorials::Scenarios::Melting {

/// The robot explains the melt's slot while the window's execution area shows through the
/// shade. Completes when the dialogue has ended.
class StartMeltingStep final : public Steps::DialogableStep<Configs::MeltingTutorialConfig> {
public:
    using Inject = di::Args<std::shared_ptr<Configs::MeltingTutorialConfig>,
                            std::shared_ptr<Dialogues::Services::IDialogueService>,
                            std::shared_ptr<Hud::Services::TutorialShadeService>,
                            std::shared_ptr<Hud::Controllers::RecipesTutorialHUDController>>;
    // Arguments follow the order of Inject; a null shade or recipes controller throws
    // std::invalid_argument.
    StartMeltingStep(std::shared_ptr<Configs::MeltingTutorialConfig> config,
                     std::shared_ptr<Dialogues::Services::IDialogueService> dialogues,
                     std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                     std::shared_ptr<Hud::Controllers::RecipesTutorialHUDController> recipes);

    void Run() override;
    void End() override;

protected:
    void OnDispose() override;

private:
    void ClearHoles();

    std::shared_ptr<Hud::Services::TutorialShadeService> _shade;
    std::shared_ptr<Hud::Controllers::RecipesTutorialHUDController> _recipes;
    // Set by Run and emptied by ClearHoles, so it is filled only while this step's holes may be in
    // the window.
    engine::Handle<Dialogues::View::DialogueWindow> _window;
    // Remembered for OnDispose, which has to remove the highlight from the same area that Run lit
    // up.
    engine::Handle<Hud::View::TutorialHighlightArea> _area;
};

}  // namespace Meta::Tutorials::Scenarios::Melting
