#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UiGeneration.h"

#include <memory>
#include <vector>

namespace engine {
class Camera;
}

namespace engine::ui {

class Canvas;
class RectTransform;

/// Base of everything a canvas draws. A graphic builds quads in its rectangle's local
/// units; the UI renderer places them, multiplies in the canvas groups' alpha, clips them
/// to masks and draws them in hierarchy order.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color c) { ChangeLook(_color, c); }
    /// Multiplies the colour; owned by colour transitions of selectables.
    Color Tint() const { return _tint; }
    void SetTint(Color c) { ChangeLook(_tint, c); }
    /// Whether the event system can hit this graphic.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { UiGeneration::Set(_raycastTarget, v); }
    /// The material drawn with (the default sprite material when none is set).
    const std::shared_ptr<Material>& GetMaterial() const;
    void SetMaterial(std::shared_ptr<Material> m) { ChangeLook(_material, std::move(m)); }

    RectTransform* GetRectTransform() const;
    /// The nearest canvas above (or on) this object; null when there is none.
    Canvas* GetCanvas() const;

    /// Appends this frame's quads in local units; vertex colours are the final colour
    /// before canvas-group alpha.
    virtual void PopulateMesh(std::vector<RenderQuad>& out) = 0;
    /// Rises whenever a property of this graphic its mesh is built from changes; the mesh
    /// also follows its rectangle, which the UI generation covers.
    uint64_t MeshVersion() const { return _meshVersion; }
    /// True when the mesh also follows the places of other rectangles, so it is built
    /// again whenever any UI transform moves.
    virtual bool MeshFollowsOtherPlaces() const { return false; }

    /// A last per-graphic test after the rectangle and filters have passed.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const { return true; }

protected:
    void Awake() override;
    Color VertexColor() const { return _color * _tint; }
    /// Marks this graphic's mesh for a rebuild.
    void MeshChanged() { ++_meshVersion; }
    bool SizedByContent() const;
    /// Sets a property only this graphic's mesh depends on.
    template <class T, class U>
    void ChangeLook(T& field, U&& value) {
        if (field == value) return;
        field = static_cast<U&&>(value);
        MeshChanged();
        UiGeneration::TouchLook();
    }
    /// Sets a property its mesh and its content size depend on (a text's preferred size):
    /// a layout pass follows only when a fitter on this object sizes it by its content.
    template <class T, class U>
    void ChangeLayout(T& field, U&& value) {
        if (field == value) return;
        field = static_cast<U&&>(value);
        MeshChanged();
        if (SizedByContent())
            UiGeneration::Touch();
        else
            UiGeneration::TouchLook();
    }

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
    std::shared_ptr<Material> _material;
    uint64_t _meshVersion = 0;
};

}  // namespace engine::ui
