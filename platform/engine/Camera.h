#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/RenderTexture.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

#include <memory>

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

/// Looks along its transform's forward (+z); draws the layers of its culling mask into
/// the screen or a render texture. Cameras draw by ascending depth.
/// Screen points are in pixels (origin bottom-left, z = distance from the camera);
/// viewport points are 0..1.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;
    /// The enabled camera tagged "MainCamera", else the first enabled one; null when none.
    static Camera* Main();

    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool o) { _orthographic = o; }
    float OrthographicSize() const { return _orthoSize; }
    void SetOrthographicSize(float s) { _orthoSize = s; }
    float FieldOfView() const { return _fov; }
    void SetFieldOfView(float deg) { _fov = deg; }
    float NearClipPlane() const { return _near; }
    void SetNearClipPlane(float n) { _near = n; }
    float FarClipPlane() const { return _far; }
    void SetFarClipPlane(float f) { _far = f; }
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color c) { _background = c; }
    CameraClearFlags ClearFlags() const { return _clear; }
    void SetClearFlags(CameraClearFlags f) { _clear = f; }
    float Depth() const { return _depth; }
    void SetDepth(float d) { _depth = d; }
    int CullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> t) { _target = std::move(t); }
    /// Normalised viewport rectangle on the target.
    Rect ViewportRect() const { return _viewport; }
    void SetViewportRect(Rect r) { _viewport = r; }

    Rect PixelRect() const;
    float Aspect() const;
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

private:
    bool _orthographic = true;
    float _orthoSize = 5.f;
    float _fov = 60.f;
    float _near = 0.3f;
    float _far = 1000.f;
    Color _background = Color::FromBytes(49, 77, 121);
    CameraClearFlags _clear = CameraClearFlags::SolidColor;
    float _depth = 0.f;
    int _cullingMask = -1;
    std::shared_ptr<RenderTexture> _target;
    Rect _viewport{0, 0, 1, 1};
};

}  // namespace engine
