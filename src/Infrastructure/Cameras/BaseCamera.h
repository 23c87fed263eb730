#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Infrastructure::Cameras {

/// A camera a scene registers by kind: the engine camera it drives, and a start-up
/// hook that runs on the component's first frame.
class BaseCamera : public engine::Component {
public:
    engine::Handle<engine::Camera> camera;

    engine::Camera* Camera() const { return camera.Get(); }

protected:
    void Start() override { InitializeInternal(); }
    virtual void InitializeInternal() = 0;
};

}  // namespace Infrastructure::Cameras
