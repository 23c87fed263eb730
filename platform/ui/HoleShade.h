#pragma once

#include "platform/engine/Handle.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiGeneration.h"

#include <vector>

namespace engine::ui {

/// A dark overlay over its whole rectangle with holes cut over registered rectangles,
/// so highlighted controls show through and can be touched (the holes are a raycast
/// filter). `smoothness` 0..1 softens the holes' edges; near 0 they are sharp.
class HoleShade : public Graphic, public IRaycastFilter {
public:
    HoleShade() { SetColor({0, 0, 0, 0.75f}); }

    float Smoothness() const { return _smoothness; }
    /// Clamped to 0..1.
    void SetSmoothness(float s);
    /// Cuts a hole over `rect` (once; its rectangle is followed every frame).
    void AddHole(RectTransform* rect);
    void RemoveHole(RectTransform* rect);
    void ClearHoles() {
        _holes.clear();
        MeshChanged();
        UiGeneration::TouchLook();
    }
    /// Holes whose rectangles still exist.
    size_t HoleCount() const;

    void PopulateMesh(std::vector<RenderQuad>& out) override;
    bool MeshFollowsOtherPlaces() const override { return true; }
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

private:
    std::vector<Rect> HoleRects() const;

    std::vector<Handle<RectTransform>> _holes;
    float _smoothness = 0;
};

}  // namespace engine::ui
