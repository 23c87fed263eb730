#pragma once

#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "Meta/Tutorials/Configs/UnlockNewPlanetTutorialConfig.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"

#include <memory>
#include <set>
#include <string>

namespace Meta::Planets::Providers {
class PlayerPlanetsProvider;
}
namespace Meta::Tutorials::Hud::Controllers {
class GlobalMapTutorialHUDController;
class LobbyPlanetTutorialHUDController;
class LobbyTutorialHUDController;
}  // namespace Meta::Tutorials::Hud::Controllers
namespace Meta::Tutorials::Hud::Factories {
class TutorialHudFactory;
}
namespace Meta::Tutorials::Hud::View {
class TutorialClickAnimation;
}

namespace Meta::Tutorials::Scenarios::UnlockNewPlanet {

/// In the planet popup only the open-planet button takes taps; it shines under the hand.
/// Completes when a planet the player did not own is opened, by this button or any other
/// way; End gives the lobby, the map and the popup back.
class UnlockPlanetStep final : public Base::TutorialStepBase<Configs::UnlockNewPlanetTutorialConfig> {
public:
    using Inject = di::Args<std::shared_ptr<Configs::UnlockNewPlanetTutorialConfig>,
                            std::shared_ptr<Planets::Providers::PlayerPlanetsProvider>,
                            std::shared_ptr<Hud::Controllers::LobbyPlanetTutorialHUDController>,
                            std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController>,
                            std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController>,
                            std::shared_ptr<Hud::Factories::TutorialHudFactory>>;
    UnlockPlanetStep(std::shared_ptr<Configs::UnlockNewPlanetTutorialConfig> config,
                     std::shared_ptr<Planets::Providers::PlayerPlanetsProvider> planets,
                     std::shared_ptr<Hud::Controllers::LobbyPlanetTutorialHUDController> popup,
                     std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                     std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController> map,
                     std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory);

    void Run() override;
    /// Sets the popup up once it is open: it may still be loading when the step runs.
    void Tick() override;
    void End() override;

protected:
    void OnDispose() override { CleanUp(); }

private:
    void TrySetUpPopup();
    void CleanUp();

    std::shared_ptr<Planets::Providers::PlayerPlanetsProvider> _planets;
    std::shared_ptr<Hud::Controllers::LobbyPlanetTutorialHUDController> _popup;
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> _lobby;
    std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController> _map;
    std::shared_ptr<Hud::Factories::TutorialHudFactory> _hudFactory;
    engine::Handle<Hud::View::TutorialClickAnimation> _hand;
    /// Owned when the step ran: opening one of these again buys nothing.
    std::set<std::string> _ownedAtRun;
    bool _popupSetUp = false;
    bool _cleanedUp = false;
};

}  // namespace Meta::Tutorials::Scenarios::UnlockNewPlanet
