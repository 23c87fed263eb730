/*
 * Declares the step that waits for a merge or for the window to close. Two private handlers, one
 * for each event, both finish with SetCompleted. Work that must happen after the step is put into
 * a static coroutine, which gets its own shared pointers and has no access to the step. The
 * highlight area is looked up in Run and cleared in End.
 */
#pragma once

#include "Meta/Tutorials/Configs/ModuleMergeTutorialConfig.h"
#include "Meta/Tutorials/Steps/DialogableStep.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/Task.h"

#include <memory>

namespace Meta::Modules::Services {
// The members hold these types through shared_ptr or Handle, so their headers are left to the
// .cpp.
class ModulesService;
}
namespace Meta::Modules::Transmitters {
class ModulesActionTransmitter;
}
namespace Meta::Tutorials::Hud::Controllers {
class LobbyTutorialHUDController;
class ModuleTutorialHUDController;
}  // namespace Meta::Tutorials::Hud::Controllers
namespace Meta::Tutorials::Hud::Services {
class TutorialShadeService;
}
namespace Meta::Tutorials::Hud::View {
class TutorialHighlightArea;
}

namespace Meta::Tutorials::Scenarios::ModuleMerge {

/// Waits for a merge or for the modules window to be closed. A merge has the robot
/// congratulate: the step completes at once and the shade goes and the lobby unlocks only
/// when that dialogue is over, after the tutorial has ended.
class MergeStep final : public Steps::DialogableStep<Configs::ModuleMergeTutorialConfig> {
public:
    using Inject = di::Args<std::shared_ptr<Configs::ModuleMergeTutorialConfig>,
                            std::shared_ptr<Dialogues::Services::IDialogueService>,
                            std::shared_ptr<Modules::Services::ModulesService>,
                            std::shared_ptr<Modules::Transmitters::ModulesActionTransmitter>,
                            std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController>,
                            std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController>,
                            std::shared_ptr<Hud::Services::TutorialShadeService>>;
    // Order as in Inject. Config and dialogues go to the base; a null among the other five throws
    // std::invalid_argument.
    MergeStep(std::shared_ptr<Configs::ModuleMergeTutorialConfig> config,
              std::shared_ptr<Dialogues::Services::IDialogueService> dialogues,
              std::shared_ptr<Modules::Services::ModulesService> modulesService,
              std::shared_ptr<Modules::Transmitters::ModulesActionTransmitter> actions,
              std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController> modules,
              std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
              std::shared_ptr<Hud::Services::TutorialShadeService> shade);

    // Subscribes to both events. It adds no lock or shade of its own, though the handlers lift
    // both.
    void Run() override;
    // Removes the highlight, but does not unlock the lobby or fade the shade.
    void End() override;

private:
    // Starts the end dialogue and completes; does nothing once the step is completed.
    void OnMerged();
    // Unlocks and fades at once, since no dialogue follows.
    void OnClosed();
    // Not the step's: it outlives the step.
    static tasks::Task<void> AfterEndDialogue(tasks::Task<bool> dialogue,
                                              std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                                              std::shared_ptr<Hud::Services::TutorialShadeService> shade);

    // Source of the merge event.
    std::shared_ptr<Modules::Services::ModulesService> _modulesService;
    // Source of the window close event.
    std::shared_ptr<Modules::Transmitters::ModulesActionTransmitter> _actions;
    std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController> _modules;
    // Copied into AfterEndDialogue together with _shade, which keeps both alive past the step.
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> _lobby;
    std::shared_ptr<Hud::Services::TutorialShadeService> _shade;
    // Looked up by Run, so that End can take off a highlight this step did not put on.
    engine::Handle<Hud::View::TutorialHighlightArea> _area;
};

}  // namespace Meta::Tutorials::Scenarios::ModuleMerge
