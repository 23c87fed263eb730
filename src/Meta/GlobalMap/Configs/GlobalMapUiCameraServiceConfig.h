/*
 * Carries one setting, the UI camera template's path, which starts as the shared UiCameraPath.
 */
#pragma once

#include "Meta/GlobalMap/View/GlobalMapTemplates.h"

#include <string>

namespace Meta::GlobalMap::Configs {

struct GlobalMapUiCameraServiceConfig {
    std::string globalMapUiCameraPrefab = View::GlobalMapTemplates::UiCameraPath;
};

}  // namespace Meta::GlobalMap::Configs
