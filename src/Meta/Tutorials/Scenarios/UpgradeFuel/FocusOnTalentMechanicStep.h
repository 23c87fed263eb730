#pragma once

#include "Meta/Tutorials/Configs/UpgradeFuelTutorialConfig.h"
#include "Meta/Tutorials/Steps/DialogableStep.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include <memory>

namespace Meta::Lobby::Services {
class LobbyActionTransmitter;
}
namespace Meta::Tutorials::Hud::Controllers {
class GlobalMapTutorialHUDController;
class LobbyTutorialHUDController;
}  // namespace Meta::Tutorials::Hud::Controllers
namespace Meta::Tutorials::Hud::Factories {
class TutorialHudFactory;
}
namespace Meta::Tutorials::Hud::Services {
class TutorialShadeService;
}
namespace Meta::Tutorials::Hud::View {
class TutorialClickAnimation;
class TutorialHighlightArea;
}  // namespace Meta::Tutorials::Hud::View

namespace Meta::Tutorials::Scenarios::UpgradeFuel {

/// The robot introduces the Talents button, which alone stays usable in a hole of the
/// shade; after a while a hand taps on it. Completes on a click of that button; End
/// takes the shade, the hand and the dialogue away and leaves the lobby locked for the
/// window the button opens.
class FocusOnTalentMechanicStep final : public Steps::DialogableStep<Configs::UpgradeFuelTutorialConfig> {
public:
    using Inject = di::Args<
        std::shared_ptr<Configs::UpgradeFuelTutorialConfig>, std::shared_ptr<Dialogues::Services::IDialogueService>,
        std::shared_ptr<Hud::Services::TutorialShadeService>, std::shared_ptr<Hud::Factories::TutorialHudFactory>,
        std::shared_ptr<Lobby::Services::LobbyActionTransmitter>,
        std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController>,
        std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController>>;
    FocusOnTalentMechanicStep(std::shared_ptr<Configs::UpgradeFuelTutorialConfig> config,
                              std::shared_ptr<Dialogues::Services::IDialogueService> dialogues,
                              std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                              std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
                              std::shared_ptr<Lobby::Services::LobbyActionTransmitter> lobbyActions,
                              std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                              std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController> map);

    void Run() override;
    void End() override;

protected:
    void OnDispose() override;

private:
    tasks::Task<void> Sequence(tasks::CancellationToken token);
    void Undo();

    std::shared_ptr<Hud::Services::TutorialShadeService> _shade;
    std::shared_ptr<Hud::Factories::TutorialHudFactory> _hudFactory;
    std::shared_ptr<Lobby::Services::LobbyActionTransmitter> _lobbyActions;
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> _lobby;
    std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController> _map;
    engine::Handle<Hud::View::TutorialHighlightArea> _area;
    engine::Handle<Hud::View::TutorialClickAnimation> _click;
    bool _setUp = false;
};

}  // namespace Meta::Tutorials::Scenarios::UpgradeFuel
