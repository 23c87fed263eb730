/*
 * Converts points between world, viewport (0 to 1 across the camera's rectangle) and screen
 * pixels, and builds the view and projection matrices. Screen conversions go through the viewport
 * ones, which take their shape from Aspect. In these points z carries the distance along the
 * camera's forward axis. Cameras join LiveComponents on construction, and Main searches there.
 */
#include "platform/engine/Camera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/LiveComponents.h"
#include "platform/engine/Screen.h"

#include <cmath>

namespace engine {

Camera::Camera() { LiveComponents<Camera>::Add(this); }
Camera::~Camera() { LiveComponents<Camera>::Remove(this); }

Camera* Camera::Main() {
    Camera* first = nullptr;
    // The first enabled camera tagged "MainCamera" wins at once; without one, the first enabled
    // camera is used, or null if there is none.
    for (Camera* c : LiveComponents<Camera>::Find()) {
        if (!c->Enabled()) continue;
        if (c->GetGameObject()->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

Rect Camera::PixelRect() const {
    const float w = _target ? static_cast<float>(_target->Width()) : static_cast<float>(Screen::Width());
    const float h = _target ? static_cast<float>(_target->Height()) : static_cast<float>(Screen::Height());
    return {_viewport.x * w, _viewport.y * h, _viewport.width * w, _viewport.height * h};
}

float Camera::Aspect() const {
    if (_aspect > 0.f) return _aspect;
    const Rect r = PixelRect();
    // A rectangle without height gives 1 instead of a division by zero.
    return r.height > 0.f ? r.width / r.height : 1.f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform* t = GetTransform();
    // The camera looks along +z in the world, GL looks along -z: flip z.
    return Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::One()).Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
    const float a = Aspect();
    // _orthoSize is half the visible height: 5 with an aspect of 2 shows 20 by 10 units.
    if (_orthographic) return Matrix4x4::Ortho(-_orthoSize * a, _orthoSize * a, -_orthoSize, _orthoSize, _near, _far);
    return Matrix4x4::Perspective(_fov, a, _near, _far);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = GetTransform();
    const Vector3 local = t->Rotation().Inverse() * (world - t->Position());
    const float a = Aspect();
    float hx, hy;
    if (_orthographic) {
        hy = _orthoSize;
    } else {
        // Half the visible height at the point's depth: a field of view of 90 degrees at depth 10
        // gives 10, so a local y of 5 lands at 0.75.
        hy = std::tan(_fov * 0.5f * Mathf::Deg2Rad) * local.z;
    }
    hx = hy * a;
    // A perspective point at depth 0 has no projection, so the centre is returned instead of
    // dividing by zero.
    if (hy == 0.f) return {0.5f, 0.5f, local.z};
    return {0.5f + 0.5f * local.x / hx, 0.5f + 0.5f * local.y / hy, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Transform* t = GetTransform();
    const float a = Aspect();
    const float hy = _orthographic ? _orthoSize : std::tan(_fov * 0.5f * Mathf::Deg2Rad) * v.z;
    // Undoes WorldToViewportPoint: a y of 0.75 with half height 10 gives (1.5 - 1) * 10 = 5.
    const Vector3 local{(v.x * 2.f - 1.f) * hy * a, (v.y * 2.f - 1.f) * hy, v.z};
    return t->Position() + t->Rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    const Rect r = PixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    const Rect r = PixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.f, r.height > 0 ? (s.y - r.y) / r.height : 0.f, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, _near});
    // Orthographic rays are parallel, so the pixel moves only the origin; in perspective it also
    // sets the direction.
    if (_orthographic) return {nearPoint, GetTransform()->Forward()};
    const Vector3 farPoint = ScreenToWorldPoint({screen.x, screen.y, _far});
    return {nearPoint, (farPoint - nearPoint).Normalized()};
}

}  // namespace engine
