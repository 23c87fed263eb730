#pragma once

#include "UI/Components/UiCameraView.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace Meta::GlobalMap::View {

/// The lobby's UI camera: the windows are drawn with it, over the map.
class GlobalMapUiCamera final : public UI::Components::UiCameraView {
public:
    engine::Handle<engine::Transform> cameraTransform;
};

}  // namespace Meta::GlobalMap::View
