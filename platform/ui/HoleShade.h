#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiGeneration.h"

#include <vector>

namespace engine::ui {

/// A dark overlay over its whole rectangle with holes cut over registered rectangles,
/// so highlighted controls show through and can be touched (the holes are a raycast
/// filter). `smoothness` 0..1 softens the holes' edges; near 0 they are sharp. A hole
/// can also follow an object of the world as a camera sees it.
class HoleShade : public Graphic, public IRaycastFilter {
public:
    HoleShade() { SetColor({0, 0, 0, 0.75f}); }

    float Smoothness() const { return _smoothness; }
    /// Clamped to 0..1.
    void SetSmoothness(float s);
    /// Cuts a hole over `rect` (once; its rectangle is followed every frame).
    void AddHole(RectTransform* rect);
    void RemoveHole(RectTransform* rect);
    /// Cuts a hole over a world object as `camera` sees it (null: the main camera at each
    /// frame): its renderer's bounds, or a unit square under its scale when it has none.
    void AddWorldHole(Transform* target, Camera* camera = nullptr);
    void RemoveWorldHole(Transform* target);
    void ClearHoles() {
        _holes.clear();
        _worldHoles.clear();
        MeshChanged();
        UiGeneration::TouchLook();
    }
    /// Holes whose rectangles or world objects still exist.
    size_t HoleCount() const;

    void PopulateMesh(std::vector<RenderQuad>& out) override;
    bool MeshFollowsOtherPlaces() const override { return true; }
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

private:
    struct WorldHole {
        Handle<Transform> target;
        Handle<Camera> camera;
        bool mainCamera = false;
    };

    std::vector<Rect> HoleRects() const;
    /// The world hole's rectangle in this shade's local space; false when it cannot be seen.
    bool WorldHoleRect(const WorldHole& hole, Rect& out) const;

    std::vector<Handle<RectTransform>> _holes;
    std::vector<WorldHole> _worldHoles;
    float _smoothness = 0;
};

}  // namespace engine::ui
