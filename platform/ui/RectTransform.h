#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <array>

namespace engine {
class GameObject;
}

namespace engine::ui {

enum class Axis { Horizontal, Vertical };

/// The UI rectangle of an object: anchors and pivot (0..1 of the parent's and of its own
/// rectangle), anchored position (pivot relative to the anchor reference point) and size
/// delta (size beyond what the anchors span). It drives the x and y of the object's
/// Transform local position; setting that position directly (a transition resetting it)
/// moves the anchored position with it, and z is left alone.
class RectTransform final : public Component {
public:
    /// The rectangle of `go`, added when it has none.
    static RectTransform* Of(GameObject* go);

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v);
    Vector2 Pivot() const { return _pivot; }
    /// Moves the rectangle around the anchored position (callers shift it to stay in place).
    void SetPivot(Vector2 v);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v);
    /// Lower-left corner relative to the lower-left anchor.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    /// Upper-right corner relative to the upper-right anchor.
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);
    /// Sets the size along one axis, keeping anchors and pivot.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// The rectangle in local units, relative to the pivot.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    /// Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> WorldCorners() const;
    /// Bounding box of the corners in screen pixels, through the root canvas (zero when
    /// the object is on no canvas).
    Rect ScreenRect() const;
    /// The nearest rectangle among the parents; null at a root.
    RectTransform* ParentRect() const;

    /// Writes the anchored position into the Transform against the parent's current
    /// rectangle. Layout passes call it top-down; queries call it on their chain.
    void Apply();
    /// Apply on this rectangle and every one below it, parents first.
    void ApplyTree();

private:
    Rect ParentRectValue() const;
    Rect RectIn(const Rect& parent) const;
    void Adopt() const;
    void Adopt(const Rect& parent) const;
    void ApplyIn(const Rect& parent);
    void ApplyTreeIn(const Rect& parent);
    void ApplyChain();
    bool PlacedByOthers() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    mutable Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.f, 100.f};
    mutable Vector2 _written;  // the x, y last written into the Transform
    mutable bool _hasWritten = false;
};

}  // namespace engine::ui
