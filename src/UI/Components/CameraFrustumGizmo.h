#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"

namespace UI::Components {

/// Editor drawing of a camera's view volume; nothing on a device.
class CameraFrustumGizmo : public engine::Component {
public:
    engine::Handle<engine::Camera> gizmoCamera;

    /// The wire box of an orthographic camera, in its own space: centre and size.
    struct Box {
        engine::Vector3 center;
        engine::Vector3 size;
    };
    static Box OrthographicBox(const engine::Camera& camera) {
        const float near = camera.NearClipPlane();
        const float far = camera.FarClipPlane();
        const float size = camera.OrthographicSize();
        return {{0.f, 0.f, (far + near) / 2.f}, {2.f * size * camera.Aspect(), 2.f * size, far - near}};
    }

    void OnValidate() { gizmoCamera = GetComponent<engine::Camera>(); }
};

}  // namespace UI::Components
