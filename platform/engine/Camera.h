#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Ray.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Shader.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

#include <memory>
#include <string>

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

    /// Draws every renderer with this shader instead of its material's, keeping the
    /// material's values. Our shaders carry no tags, so `tag` is kept for callers only.
    void SetReplacementShader(std::shared_ptr<Shader> shader, std::string tag) {
        _replacement = std::move(shader);
        _replacementTag = std::move(tag);
    }
    void ResetReplacementShader() {
        _replacement.reset();
        _replacementTag.clear();
    }
    const std::shared_ptr<Shader>& ReplacementShader() const { return _replacement; }
    const std::string& ReplacementTag() const { return _replacementTag; }
    /// Flags a phone build reads; our back ends draw the same either way.
    bool AllowHDR() const { return _allowHdr; }
    void SetAllowHDR(bool v) { _allowHdr = v; }
    bool AllowMSAA() const { return _allowMsaa; }
    void SetAllowMSAA(bool v) { _allowMsaa = v; }
    bool AllowDynamicResolution() const { return _allowDynamicResolution; }
    void SetAllowDynamicResolution(bool v) { _allowDynamicResolution = v; }

    Rect PixelRect() const;
    /// Width over height of the pixel rect, unless set: a camera drawing into a square
    /// texture can keep the screen's shape.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0.f; }
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// The ray from the near plane through a screen point (its z is ignored).
    Ray ScreenPointToRay(Vector3 screen) const;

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
    float _aspect = 0.f;  // 0: from the pixel rect
    std::shared_ptr<Shader> _replacement;
    std::string _replacementTag;
    bool _allowHdr = false;
    bool _allowMsaa = false;
    bool _allowDynamicResolution = false;
};

}  // namespace engine
