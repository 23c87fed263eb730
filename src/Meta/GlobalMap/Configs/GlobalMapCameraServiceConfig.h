/*
 * Carries one setting, the map camera template's path, which starts as the shared CameraPath.
 */
#pragma once

#include "Meta/GlobalMap/View/GlobalMapTemplates.h"

#include <string>

namespace Meta::GlobalMap::Configs {

struct GlobalMapCameraServiceConfig {
    std::string globalMapCameraPrefab = View::GlobalMapTemplates::CameraPath;
};

}  // namespace Meta::GlobalMap::Configs
