#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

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
    void SetColor(Color c) { _color = c; }
    /// Multiplies the colour; owned by colour transitions of selectables.
    Color Tint() const { return _tint; }
    void SetTint(Color c) { _tint = c; }
    /// Whether the event system can hit this graphic.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }
    /// The material drawn with (the default sprite material when none is set).
    const std::shared_ptr<Material>& GetMaterial() const;
    void SetMaterial(std::shared_ptr<Material> m) { _material = std::move(m); }

    RectTransform* GetRectTransform() const;
    /// The nearest canvas above (or on) this object; null when there is none.
    Canvas* GetCanvas() const;

    /// Appends this frame's quads in local units; vertex colours are the final colour
    /// before canvas-group alpha.
    virtual void PopulateMesh(std::vector<RenderQuad>& out) = 0;
    /// A last per-graphic test after the rectangle and filters have passed.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const { return true; }

protected:
    void Awake() override;
    Color VertexColor() const { return _color * _tint; }

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
    std::shared_ptr<Material> _material;
};

}  // namespace engine::ui
