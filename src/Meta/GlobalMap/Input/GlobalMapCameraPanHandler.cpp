/*
 * Turns pan input into a change of the map camera's orthographic size. Initialize finds the
 * camera, applies the start zoom and only then subscribes, so without a camera the handler stays
 * idle. Each later event reads the current size back from the camera, shifts it and clamps it to
 * the configured range.
 */
#include "Meta/GlobalMap/Input/GlobalMapCameraPanHandler.h"

#include "Meta/GlobalMap/View/GlobalMapCamera.h"
#include "Meta/MetaInput/Services/IMetaInputService.h"
#include "platform/engine/Time.h"

#include <stdexcept>
#include <utility>

namespace Meta::GlobalMap::Input {

GlobalMapCameraPanHandler::GlobalMapCameraPanHandler(std::shared_ptr<Game::Camera::Providers::CamerasProvider> cameras,
                                                     std::shared_ptr<MetaInput::Services::IMetaInputService> input,
                                                     std::shared_ptr<const Configs::GlobalMapInputHandlerConfig> config)
    : GlobalMapInputHandlerBase(std::move(cameras)), _input(std::move(input)), _config(std::move(config)) {
    if (!_input || !_config) throw std::invalid_argument("GlobalMapCameraPanHandler needs the input and its config");
}

void GlobalMapCameraPanHandler::Initialize() {
    View::GlobalMapCamera* camera = FindCamera();
    if (!camera) return;
    camera->SetOrthographicSize(_config->startZoom);
    Keep(_input->OnPan().Subscribe([this](float value) { OnPan(value); }));
}

void GlobalMapCameraPanHandler::OnPan(float value) {
    View::GlobalMapCamera* camera = Camera();
    if (!camera) return;
    // A positive value lowers the size, which zooms in. With size 10, scrollSpeed 5, value 2 and a
    // DeltaTime of 0.02 the step is 0.2, giving 9.8 before the clamp.
    float size = camera->OrthographicSize() - _config->scrollSpeed * value * engine::Time::DeltaTime();
    if (size < _config->minimumZoom)
        size = _config->minimumZoom;
    else if (size > _config->maximumZoom)
        size = _config->maximumZoom;
    camera->SetOrthographicSize(size);
}

}  // namespace Meta::GlobalMap::Input
