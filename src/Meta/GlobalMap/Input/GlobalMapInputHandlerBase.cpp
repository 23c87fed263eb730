/*
 * Finds the map camera for the input handlers. A camera counts as found only if the provider has
 * it and its own Camera() is set; only then is it remembered for later Camera() calls.
 */
#include "Meta/GlobalMap/Input/GlobalMapInputHandlerBase.h"

#include "Game/Camera/Providers/CamerasProvider.h"
#include "GameLogs/GameDebug.h"
#include "Meta/GlobalMap/Logs/GlobalMapLogData.h"
#include "Meta/GlobalMap/View/GlobalMapCamera.h"

#include <stdexcept>
#include <utility>

namespace Meta::GlobalMap::Input {

GlobalMapInputHandlerBase::GlobalMapInputHandlerBase(std::shared_ptr<Game::Camera::Providers::CamerasProvider> cameras)
    : _cameras(std::move(cameras)) {
    if (!_cameras) throw std::invalid_argument("A global map input handler needs the cameras");
}

View::GlobalMapCamera* GlobalMapInputHandlerBase::FindCamera() {
    View::GlobalMapCamera* camera = nullptr;
    if (!_cameras->TryGetCamera(Game::Camera::CamerasType::GlobalMapCamera, camera) || !camera->Camera()) {
        GameLogs::GameDebug::LogError<Logs::GlobalMapLogData>("GlobalMapCamera not found");
        return nullptr;
    }
    // Reached on success only: a failed lookup leaves _camera as it was, so handlers should stop
    // when null comes back.
    _camera = camera;
    return camera;
}

}  // namespace Meta::GlobalMap::Input
