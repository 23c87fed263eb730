#pragma once

#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "Meta/Tutorials/Configs/UnlockNewPlanetTutorialConfig.h"
#include "platform/di/Args.h"
#include "platform/tween/Sequence.h"

#include <memory>

namespace Game::Camera::Providers {
class CamerasProvider;
}
namespace Meta::Tutorials::Hud::Controllers {
class GlobalMapTutorialHUDController;
class LobbyTutorialHUDController;
}  // namespace Meta::Tutorials::Hud::Controllers

namespace Meta::Tutorials::Scenarios::UnlockNewPlanet {

/// Locks the lobby and the map, flies the map camera to the planet and scales the planet
/// up; completes when both tweens have played. Without a map camera it raises its error.
class ZoomToPlanetStep final : public Base::TutorialStepBase<Configs::UnlockNewPlanetTutorialConfig> {
public:
    using Inject = di::Args<std::shared_ptr<Configs::UnlockNewPlanetTutorialConfig>,
                            std::shared_ptr<Game::Camera::Providers::CamerasProvider>,
                            std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController>,
                            std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController>>;
    ZoomToPlanetStep(std::shared_ptr<Configs::UnlockNewPlanetTutorialConfig> config,
                     std::shared_ptr<Game::Camera::Providers::CamerasProvider> cameras,
                     std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController> map,
                     std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby);
    ~ZoomToPlanetStep() override { _zoom.Kill(); }

    void Run() override;
    void End() override;

protected:
    void OnDispose() override { _zoom.Kill(); }

private:
    std::shared_ptr<Game::Camera::Providers::CamerasProvider> _cameras;
    std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController> _map;
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> _lobby;
    tween::Sequence _zoom;
};

}  // namespace Meta::Tutorials::Scenarios::UnlockNewPlanet
