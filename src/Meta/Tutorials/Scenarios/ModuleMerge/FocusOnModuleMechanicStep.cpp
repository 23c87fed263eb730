/*
 * Sends the player to the Modules button unless the modules window is already on screen. Run looks
 * once and picks a path: the full pointing step of the base class, or a bare start followed by
 * completion. End follows the path that Run recorded in _windowWasOpen, so Run must come first.
 */
#include "Meta/Tutorials/Scenarios/ModuleMerge/FocusOnModuleMechanicStep.h"

#include "Meta/Tutorials/Hud/Controllers/ModuleTutorialHUDController.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::ModuleMerge {

FocusOnModuleMechanicStep::FocusOnModuleMechanicStep(
    std::shared_ptr<Configs::ModuleMergeTutorialConfig> config,
    std::shared_ptr<Hud::Services::TutorialShadeService> shade,
    std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
    std::shared_ptr<Lobby::Services::LobbyActionTransmitter> lobbyActions,
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
    std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController> map,
    std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController> modules)
    : FocusOnMechanicStep(std::move(config), std::move(shade), std::move(hudFactory), std::move(lobbyActions),
                          std::move(lobby), std::move(map)),
      _modules(std::move(modules)) {
    if (!_modules) throw std::invalid_argument("FocusOnModuleMechanicStep needs the modules window");
}

void FocusOnModuleMechanicStep::Run() {
    // Stored and not asked again in End: the window may have opened in between, although the full
    // set-up ran.
    _windowWasOpen = _modules->IsModuleWindowOnScreen();
    if (!_windowWasOpen) {
        FocusOnMechanicStep::Run();
        return;
    }
    // Calls TutorialStepBase directly, which skips the set-up of FocusOnMechanicStep.
    TutorialStepBase::Run();
    SetCompleted();
}

void FocusOnModuleMechanicStep::End() {
    // Ending through FocusOnMechanicStep here would undo a set-up that was never made.
    if (_windowWasOpen)
        TutorialStepBase::End();
    else
        FocusOnMechanicStep::End();
}

void FocusOnModuleMechanicStep::RunClickAnimation(Hud::View::TutorialClickAnimation& animation) {
    // The hand is configured before its Run, so that it starts with these values.
    animation.StartAngle = Config().ClickAnimationStartAngle;
    animation.EndAngle = Config().ClickAnimationEndAngle;
    animation.ReversePointer();
    animation.FadeInFromZero(Config().ClickAnimationFadeDuration);
    animation.Run();
}

}  // namespace Meta::Tutorials::Scenarios::ModuleMerge
