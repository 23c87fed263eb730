/*
 * Keeps one handle per camera kind and treats a handle whose camera is gone like a missing entry,
 * both when registering and when looking up.
 */
#include "Game/Camera/Providers/CamerasProvider.h"

#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"

namespace Game::Camera::Providers {

void CamerasProvider::RegisterCamera(CamerasType type, Infrastructure::Cameras::BaseCamera* camera) {
    auto found = _camerasMap.find(type);
    // A camera destroyed with its scene frees its kind again.
    if (found != _camerasMap.end() && found->second.Get()) {
        GameLogs::GameDebug::LogError<GameLogs::CoreLogs>("Camera type for " + ToString(type) + " already exists.");
        return;
    }
    // Reached for a new kind or a dead handle, so this either inserts an entry or replaces the
    // stale one.
    _camerasMap[type] = camera;
}

Infrastructure::Cameras::BaseCamera* CamerasProvider::Find(CamerasType type) const {
    const auto found = _camerasMap.find(type);
    Infrastructure::Cameras::BaseCamera* camera = found == _camerasMap.end() ? nullptr : found->second.Get();
    if (!camera) GameLogs::GameDebug::LogError<GameLogs::CoreLogs>("No camera type for " + ToString(type) + " found.");
    return camera;
}

}  // namespace Game::Camera::Providers
