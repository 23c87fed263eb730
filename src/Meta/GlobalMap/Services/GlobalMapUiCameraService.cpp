/*
 * Makes the UI camera view by copying the configured template, then serves it through the handle
 * that Initialize fills.
 */
#include "Meta/GlobalMap/Services/GlobalMapUiCameraService.h"

#include "Meta/GlobalMap/Services/CameraTemplateCopy.h"
#include "Meta/GlobalMap/View/GlobalMapUiCamera.h"

#include <stdexcept>
#include <utility>

namespace Meta::GlobalMap::Services {

GlobalMapUiCameraService::GlobalMapUiCameraService(
    std::shared_ptr<const Configs::GlobalMapUiCameraServiceConfig> config)
    : _config(std::move(config)) {
    // Initialize reads the template from the config without a null check, so a missing config has
    // to stop construction.
    if (!_config) throw std::invalid_argument("GlobalMapUiCameraService needs its config");
}

tasks::Task<> GlobalMapUiCameraService::Initialize() {
    _camera = CopyCameraAtOrigin<View::GlobalMapUiCamera>(_config->globalMapUiCameraPrefab);
    co_return;
}

}  // namespace Meta::GlobalMap::Services
