#pragma once

#include "Infrastructure/Cameras/BaseCamera.h"
#include "platform/engine/Camera.h"

namespace UI::Components {

/// The UI camera of a scene, with the defaults a UI camera needs.
class UiCameraView : public Infrastructure::Cameras::BaseCamera {
public:
    engine::Camera* UICamera() const { return Camera(); }

    /// What adding the component in the editor does: takes the camera on the same
    /// object, makes it orthographic (size 960, far plane 100), clearing depth only,
    /// and puts the object at (0, 0, -53).
    void Reset();

protected:
    void InitializeInternal() override {}
};

}  // namespace UI::Components
