#pragma once

#include "platform/math/Vector3.h"

#include <string>

namespace Game::Camera::Configs {

/// The run's camera templates and where the game camera starts.
struct CameraConfig {
    std::string gameCameraView;             // resource path of the GameCameraView template
    std::string uiCameraView;               // resource path of the UiCameraView template
    engine::Vector3 offset{0.f, 8.f, 0.f};  // start, relative to (0, ship height, 0)
    float orthoSize = 7.f;
};

}  // namespace Game::Camera::Configs
