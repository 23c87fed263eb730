#pragma once

#include "Infrastructure/Cameras/ICamera.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Ray.h"
#include "platform/math/Vector2.h"

namespace Infrastructure::Cameras {

/// A camera a scene registers by kind: the engine camera it drives, and a start-up
/// hook that runs on the component's first frame.
class BaseCamera : public engine::Component, public ICamera {
public:
    engine::Handle<engine::Camera> camera;

    engine::Camera* Camera() const override { return camera.Get(); }
    /// The camera's ray through the screen point (x, y, 0); without an engine camera, a
    /// ray from the origin along +z.
    engine::Ray ScreenPointToRay(engine::Vector2 pointerPosition) const;

protected:
    void Start() override { InitializeInternal(); }
    virtual void InitializeInternal() = 0;
};

}  // namespace Infrastructure::Cameras
