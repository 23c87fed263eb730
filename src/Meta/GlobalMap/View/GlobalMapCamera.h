#pragma once

#include "Infrastructure/Cameras/BaseCamera.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace Meta::GlobalMap::View {

/// The orthographic camera the map is seen through; cameraTransform is what moves.
class GlobalMapCamera final : public Infrastructure::Cameras::BaseCamera {
public:
    engine::Handle<engine::Transform> cameraTransform;

    engine::Transform* CameraTransform() const { return cameraTransform.Get(); }
    float OrthographicSize() const { return Camera() ? Camera()->OrthographicSize() : 0.f; }
    void SetOrthographicSize(float size) {
        if (auto* camera = Camera()) camera->SetOrthographicSize(size);
    }

protected:
    void InitializeInternal() override {}
};

}  // namespace Meta::GlobalMap::View
