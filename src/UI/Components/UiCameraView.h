#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace UI::Components {

/// The UI camera of a scene, with the defaults a UI camera needs.
class UiCameraView : public engine::Component {
public:
    engine::Handle<engine::Camera> uiCamera;

    engine::Camera* UICamera() const { return uiCamera.Get(); }

    /// What adding the component in the editor does: takes the camera on the same
    /// object, makes it orthographic (size 960, far plane 100), clearing depth only,
    /// and puts the object at (0, 0, -53).
    void Reset();
};

}  // namespace UI::Components
