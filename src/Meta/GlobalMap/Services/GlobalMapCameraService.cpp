/*
 * Creates the map camera from the template path in the config and keeps a handle to it.
 */
#include "Meta/GlobalMap/Services/GlobalMapCameraService.h"

#include "Meta/GlobalMap/Services/CameraTemplateCopy.h"
#include "Meta/GlobalMap/View/GlobalMapCamera.h"

#include <stdexcept>
#include <utility>

namespace Meta::GlobalMap::Services {

GlobalMapCameraService::GlobalMapCameraService(std::shared_ptr<const Configs::GlobalMapCameraServiceConfig> config)
    : _config(std::move(config)) {
    if (!_config) throw std::invalid_argument("GlobalMapCameraService needs its config");
}

tasks::Task<> GlobalMapCameraService::Initialize() {
    // CopyCameraAtOrigin throws instead of returning null, so after a failure _camera keeps its
    // earlier value.
    _camera = CopyCameraAtOrigin<View::GlobalMapCamera>(_config->globalMapCameraPrefab);
    co_return;
}

}  // namespace Meta::GlobalMap::Services
