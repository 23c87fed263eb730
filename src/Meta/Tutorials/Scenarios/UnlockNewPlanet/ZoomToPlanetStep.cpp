/*
 * Moves the map camera to its configured position and then enlarges the planet, as one tween
 * sequence. Run checks that the camera and an active planet view exist, locks the lobby and the
 * map, and builds the sequence, whose completion callback completes the step. End kills the
 * sequence but leaves the locks on for the steps that follow.
 */
#include "Meta/Tutorials/Scenarios/UnlockNewPlanet/ZoomToPlanetStep.h"

#include "Game/Camera/Providers/CamerasProvider.h"
#include "Meta/GlobalMap/View/GlobalMapCamera.h"
#include "Meta/GlobalMap/View/GlobalMapPlanetView.h"
#include "Meta/Tutorials/Hud/Controllers/GlobalMapTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRunner.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::UnlockNewPlanet {

ZoomToPlanetStep::ZoomToPlanetStep(std::shared_ptr<Configs::UnlockNewPlanetTutorialConfig> config,
                                   std::shared_ptr<Game::Camera::Providers::CamerasProvider> cameras,
                                   std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController> map,
                                   std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby)
    : TutorialStepBase(std::move(config)), _cameras(std::move(cameras)), _map(std::move(map)),
      _lobby(std::move(lobby)) {
    if (!_cameras || !_map || !_lobby)
        throw std::invalid_argument("ZoomToPlanetStep needs the cameras, the map and the lobby");
}

void ZoomToPlanetStep::Run() {
    TutorialStepBase::Run();
    GlobalMap::View::GlobalMapCamera* camera = nullptr;
    if (!_cameras->TryGetCamera(Game::Camera::CamerasType::GlobalMapCamera, camera))
        Error("Не удалось найти камеру глобальной карты!");
    // Checked before anything is locked: without the planet's view nothing could be tapped.
    auto* planet = _map->GetPlanet(Config().PlanetId);
    if (!planet || !planet->GetGameObject()->ActiveInHierarchy())
        Error("the planet " + Config().PlanetId + " is not on the map");
    _lobby->MakeInteractive(false);
    _map->MakeInteractive(false);

    // Prefers the transform the camera view names and falls back to the view's own.
    engine::Handle<engine::Transform> eye =
        camera->CameraTransform() ? camera->CameraTransform() : camera->GetTransform();
    auto& runner = tween::TweenRunner::Current();
    // Both lambdas hold the handle, not a raw pointer, so a camera destroyed in mid-flight is read
    // as the zero vector and no longer written.
    auto move = runner.To<engine::Vector3>([eye] { return eye ? eye->Position() : engine::Vector3{}; },
                                           [eye](engine::Vector3 p) {
                                               if (auto* t = eye.Get()) t->SetPosition(p);
                                           },
                                           Config().CameraFinalPosition, Config().CameraMoveDuration);
    move.SetLink([eye] { return eye.Get() != nullptr; });
    _zoom = runner.CreateSequence();
    // Appended tweens play one after the other: a move of 2 and a scaling of 1 take 3 in all
    // before the step completes.
    _zoom.Append(move).Append(planet->Scale(Config().FocusedPlanetScale, Config().PlanetScaleDuration));
    _zoom.SetLoops(1, tween::LoopType::Restart).SetEase(tween::Ease::Linear).OnComplete([this] { SetCompleted(); });
}

void ZoomToPlanetStep::End() {
    TutorialStepBase::End();
    // The completion callback captures this step, so the sequence must not outlive it; OnDispose
    // and the destructor kill it as well.
    _zoom.Kill();
}

}  // namespace Meta::Tutorials::Scenarios::UnlockNewPlanet
