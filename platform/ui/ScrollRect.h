#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Rect.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

/// Lets a content rectangle larger than its viewport be dragged. After a drag the
/// content keeps moving with the finger's speed and slows down (inertia); past an edge it
/// springs back (elastic) or stops at it (clamped). Normalised positions: 0 is the left
/// or bottom edge, 1 the right or top.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* c) { _content = c; }
    /// Null: this object's own rectangle.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* v) { _viewport = v; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool h) { _horizontal = h; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool v) { _vertical = v; }
    MovementType GetMovementType() const { return _movement; }
    void SetMovementType(MovementType m) { _movement = m; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float e) { _elasticity = e; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool i) { _inertia = i; }
    /// Fraction of the speed kept after one second.
    float DecelerationRate() const { return _deceleration; }
    void SetDecelerationRate(float r) { _deceleration = r; }
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 v) { _velocity = v; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    UiEvent<Vector2>& OnValueChanged() { return _onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

protected:
    void LateUpdate() override;

private:
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    /// How far the content must move so that it covers the view after moving by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    bool LocalPoint(Vector2 screen, Vector2& local) const;
    void SetContentAnchoredPosition(Vector2 p);
    void SetNormalized(int axis, float value);

    Handle<RectTransform> _content;
    Handle<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movement = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _deceleration = 0.135f;
    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _prevPosition;
    bool _hasPrev = false;
    UiEvent<Vector2> _onValueChanged;
};

}  // namespace engine::ui
