/*
 * Declares the step that explains merging in a dialogue and then leaves a wider highlight for the
 * merge step. It holds its controller and the shade service as shared pointers, and the
 * highlighted area only as a handle that passes from Run to OnDialogueEnd.
 */
#pragma once

#include "Meta/Tutorials/Configs/ModuleMergeTutorialConfig.h"
#include "Meta/Tutorials/Steps/DialogableStep.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"

#include <memory>

namespace Meta::Tutorials::Hud::Controllers {
class ModuleTutorialHUDController;
}
namespace Meta::Tutorials::Hud::Services {
class TutorialShadeService;
}
namespace Meta::Tutorials::Hud::View {
class TutorialHighlightArea;
}

namespace Meta::Tutorials::Scenarios::ModuleMerge {

/// The robot explains merging over the uncovered merge slots; when it is done the shade
/// stays with the merge panel and the inventory uncovered, and the step completes.
class StartMergeDialogStep final : public Steps::DialogableStep<Configs::ModuleMergeTutorialConfig> {
public:
    using Inject = di::Args<std::shared_ptr<Configs::ModuleMergeTutorialConfig>,
                            std::shared_ptr<Dialogues::Services::IDialogueService>,
                            std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController>,
                            std::shared_ptr<Hud::Services::TutorialShadeService>>;
    // Takes its parameters in the order of Inject above, so a change to one list belongs in both.
    // Throws std::invalid_argument if the modules controller or the shade is null.
    StartMergeDialogStep(std::shared_ptr<Configs::ModuleMergeTutorialConfig> config,
                         std::shared_ptr<Dialogues::Services::IDialogueService> dialogues,
                         std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController> modules,
                         std::shared_ptr<Hud::Services::TutorialShadeService> shade);

    void Run() override;

private:
    void OnDialogueEnd();

    std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController> _modules;
    std::shared_ptr<Hud::Services::TutorialShadeService> _shade;
    // Empty until Run fills it; read again when the dialogue ends.
    engine::Handle<Hud::View::TutorialHighlightArea> _mergeArea;
};

}  // namespace Meta::Tutorials::Scenarios::ModuleMerge
