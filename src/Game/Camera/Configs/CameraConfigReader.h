#pragma once

#include "Game/Camera/Configs/CameraConfig.h"
#include "Infrastructure/Configs/ConfigNode.h"
#include "platform/engine/Resources.h"

#include <string>

namespace Game::Camera::Configs {

/// Reads the camera asset; omitted numbers keep a new asset's defaults.
class CameraConfigReader {
public:
    /// Resource path under the assets folder.
    static constexpr const char* kDefaultPath = "configs/run/camera_config.json";

    /// Throws Infrastructure::Configs::ConfigError naming the bad value.
    static CameraConfig Load(const std::string& path = engine::Resources::FilePath(kDefaultPath));
    static CameraConfig Read(const Infrastructure::Configs::ConfigNode& node);
};

}  // namespace Game::Camera::Configs
