#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/UiGeneration.h"

#include <string>
#include <vector>

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

/// Root of a UI tree. A screen-space overlay canvas covers the screen in pixels and is
/// drawn over every camera; a screen-space camera canvas sits `planeDistance` in front of
/// its world camera and is drawn into that camera's target (without a camera it behaves
/// as an overlay). Root canvases draw by ascending sorting order; the root's rectangle is
/// the screen size divided by the scale factor.
class Canvas final : public Component {
public:
    Canvas();
    ~Canvas() override;
    RenderMode GetRenderMode() const { return _mode; }
    void SetRenderMode(RenderMode m) { UiGeneration::Set(_mode, m); }
    /// Camera of ScreenSpaceCamera and WorldSpace canvases.
    Camera* WorldCamera() const { return _camera.Get(); }
    void SetWorldCamera(Camera* camera) { UiGeneration::Set(_camera, camera); }
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float d) { UiGeneration::Set(_planeDistance, d); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { UiGeneration::Set(_sortingOrder, order); }
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { UiGeneration::Set(_sortingLayerName, std::move(name)); }
    /// A nested canvas with its own sorting draws and raycasts as a root of its own.
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool o) { UiGeneration::Set(_overrideSorting, o); }

    bool IsRootCanvas() const;
    /// True when no canvas is above it: only these follow the screen.
    bool IsTopLevel() const;
    /// The outermost canvas above (itself when top level); nested canvases take its mode,
    /// camera and scale.
    const Canvas* TopLevelCanvas() const;
    /// The root this canvas draws with (itself for a root).
    Canvas* RootCanvas();
    /// The mode in effect: a camera canvas without a camera acts as an overlay.
    RenderMode EffectiveMode() const;

    /// From the CanvasScaler on the root's object, else the value set here. A zero,
    /// negative or non-finite factor counts as 1, so nothing divides by zero.
    float ScaleFactor() const;
    void SetScaleFactor(float s) { UiGeneration::Set(_scaleFactor, s); }
    /// The pixels it covers: the screen, or its camera's viewport.
    Rect PixelRect() const;
    /// Null for overlays.
    Camera* EventCamera() const;

    Vector2 WorldToScreenPoint(Vector3 world) const;
    /// The point on the canvas plane under a screen point.
    Vector3 ScreenToWorldPoint(Vector2 screen) const;

    /// Places a root's Transform and rectangle for the current screen.
    void UpdateRoot();

    /// Enabled root canvases on active objects, back to front.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();
    /// Brings every canvas up to date: roots, layout groups, then rectangles.
    static void UpdateAll();

protected:
    void OnEnable() override;

private:
    RenderMode _mode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> _camera;
    float _planeDistance = 100.f;
    int _sortingOrder = 0;
    std::string _sortingLayerName = "Default";
    bool _overrideSorting = false;
    float _scaleFactor = 1.f;
};

}  // namespace engine::ui
