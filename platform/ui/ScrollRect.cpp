/*
 * Moves a content rectangle within a viewport, either straight from the pointer or frame by frame
 * through a velocity. The drag handlers place the content relative to where the drag began. Once
 * the drag is over, LateUpdate pulls the content back over the view or lets it coast. Both rely on
 * CalculateOffset, which compares content and view in the viewport's local space. Position writes
 * go through SetContentAnchoredPosition, which holds disabled axes still. Change events are raised
 * only in LateUpdate, by comparing with the position of the previous run.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// Axis 0 is x, any other value is y, so one loop can treat both directions alike.
float Get(Vector2 v, int axis) { return axis ? v.y : v.x; }
void Put(Vector2& v, int axis, float x) { (axis ? v.y : v.x) = x; }

// Grows with the overshoot but stays below viewSize, and keeps the overshoot's sign. With a view
// of 100, an overshoot of 100 gives (1 - 1 / 1.55) * 100, about 35.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

// Damped spring step: velocity is both read and updated, so the caller must keep it between
// frames. The polynomial in exp stands in for e^-x and keeps the step stable for a large dt.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // True when the step reached or crossed the target from either side, or started on it. Landing
    // exactly on the target prevents oscillation, and the velocity becomes 0.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = _viewport.Get()) return v;
    return RectTransform::Of(GetGameObject());
}

Rect ScrollRect::ViewBounds() const { return Viewport()->GetRect(); }

Rect ScrollRect::ContentBounds() const {
    RectTransform* content = _content.Get();
    if (!content) return {};
    Transform* view = Viewport()->GetTransform();
    // Extremes that any real corner replaces. Taking min and max over all corners gives an upright
    // box in viewport space even if the content is rotated or scaled.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Vector3& w : content->WorldCorners()) {
        const Vector3 p = view->InverseTransformPoint(w);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    Rect b{minX, minY, maxX - minX, maxY - minY};
    // Content smaller than the view behaves as if it filled the view around its pivot.
    const Rect v = ViewBounds();
    const Vector2 pivot = content->Pivot();
    // A view 100 wide with content 60 wide and pivot 0.5 leaves an excess of 40: the left edge
    // moves 20 to the left and the width becomes 100. The scroll range is therefore never
    // negative.
    if (b.width < v.width) {
        const float excess = v.width - b.width;
        b.x -= excess * pivot.x;
        b.width = v.width;
    }
    if (b.height < v.height) {
        const float excess = v.height - b.height;
        b.y -= excess * pivot.y;
        b.height = v.height;
    }
    return b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movement == MovementType::Unrestricted || !_content) return offset;
    const Rect v = ViewBounds();
    const Rect c = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis ? _vertical : _horizontal)) continue;
        // Tests the bounds as they would be after the move. With a view of 0..100 and content of
        // -50..150, a delta of 70 puts the content's left edge at 20, so the offset is -20.
        const float cMin = Get(c.Min(), axis) + Get(delta, axis), cMax = Get(c.Max(), axis) + Get(delta, axis);
        const float vMin = Get(v.Min(), axis), vMax = Get(v.Max(), axis);
        if (cMin > vMin)
            Put(offset, axis, vMin - cMin);
        else if (cMax < vMax)
            Put(offset, axis, vMax - cMax);
    }
    return offset;
}

Vector2 ScrollRect::NormalizedPosition() const {
    Vector2 out;
    if (!_content) return out;
    const Rect v = ViewBounds();
    const Rect c = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        // With a view of 0..100 and content of -50..250 the range is 200, and the result is 50 /
        // 200 = 0.25.
        const float range = Get(c.Size(), axis) - Get(v.Size(), axis);
        const float vMin = Get(v.Min(), axis), cMin = Get(c.Min(), axis);
        // Nothing to scroll: say which side the content sits on, never divide by zero.
        if (range <= 1e-4f)
            Put(out, axis, vMin > cMin ? 1.f : 0.f);
        else
            Put(out, axis, (vMin - cMin) / range);
    }
    return out;
}

void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* content = _content.Get();
    // A NaN or infinite value would end up in the content's position and spoil every later
    // calculation.
    if (!content || !std::isfinite(value)) return;
    const Rect v = ViewBounds();
    const Rect c = ContentBounds();
    const float range = Get(c.Size(), axis) - Get(v.Size(), axis);
    // Inverse of NormalizedPosition: finds where the content's lower edge has to be, then shifts
    // the anchored position by the difference. The value isn't limited to 0..1 here.
    const float wantedMin = Get(v.Min(), axis) - value * range;
    Vector2 p = content->AnchoredPosition();
    Put(p, axis, Get(p, axis) + wantedMin - Get(c.Min(), axis));
    SetContentAnchoredPosition(p);
    // Leftover speed would carry the content away from the position just set. Both axes are
    // stopped, even if one was set.
    _velocity = {};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalized(0, x); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalized(1, y); }

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* content = _content.Get();
    if (!content) return;
    const Vector2 cur = content->AnchoredPosition();
    // A disabled axis keeps its current coordinate, whatever the caller worked out for it.
    if (!_horizontal) p.x = cur.x;
    if (!_vertical) p.y = cur.y;
    if (p == cur) return;
    content->SetAnchoredPosition(p);
}

// Fails without a canvas above, and then leaves local untouched.
bool ScrollRect::LocalPoint(Vector2 screen, Vector2& local) const {
    Canvas* canvas = GetGameObject()->GetComponentInParent<Canvas>();
    if (!canvas) return false;
    const Vector3 p =
        Viewport()->GetTransform()->InverseTransformPoint(canvas->RootCanvas()->ScreenToWorldPoint(screen));
    local = {p.x, p.y};
    return true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !_content) return;
    if (!LocalPoint(e.position, _pointerStart)) return;
    // Pointer and content start are stored together; OnDrag needs the pair. _dragging is set last,
    // so a failed conversion starts no drag.
    _contentStart = _content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || !IsActiveAndEnabled() || !_content) return;
    Vector2 local;
    if (!LocalPoint(e.position, local)) return;
    // Measured from the start of the drag rather than from the last event, so the rubber band's
    // reduction doesn't add up from event to event.
    Vector2 pos = _contentStart + (local - _pointerStart);
    const Vector2 offset = CalculateOffset(pos - _content->AnchoredPosition());
    // Puts the content exactly on the edge. For clamped movement that is the result; for elastic
    // movement the damped overshoot is then taken off again.
    pos += offset;
    if (_movement == MovementType::Elastic) {
        // Past the edge the content follows ever more reluctantly.
        const Rect v = ViewBounds();
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, v.width);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, v.height);
    }
    SetContentAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    if (!content) return;
    const float dt = Time::UnscaledDeltaTime();
    // Taken once before the move; a nonzero value on an axis means the content leaves part of the
    // view uncovered there.
    const Vector2 offset = CalculateOffset({});
    if (!_dragging && dt > 0 && (offset != Vector2{} || _velocity != Vector2{})) {
        Vector2 pos = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float speed = Get(_velocity, axis);
            if (_movement == MovementType::Elastic && Get(offset, axis) != 0) {
                // The target is the current position plus the offset, which is the edge itself.
                // _elasticity serves as the smoothing time.
                Put(pos, axis, SmoothDamp(Get(pos, axis), Get(pos, axis) + Get(offset, axis), speed, _elasticity, dt));
                if (std::fabs(speed) < 1) speed = 0;
            } else if (_inertia) {
                // Independent of the frame rate: at a rate of 0.135, half a second keeps about
                // 0.37 of the speed, however many frames it is split into.
                speed *= std::pow(_deceleration, dt);
                // The decay alone never reaches zero, so slow speeds are cut off to let the
                // content come to rest.
                if (std::fabs(speed) < 1) speed = 0;
                Put(pos, axis, Get(pos, axis) + speed * dt);
            } else {
                speed = 0;
            }
            Put(_velocity, axis, speed);
        }
        // Inertia may have carried the content past an edge in this step, so the new position is
        // corrected before it is written.
        if (_movement == MovementType::Clamped) pos += CalculateOffset(pos - content->AnchoredPosition());
        SetContentAnchoredPosition(pos);
    }
    const Vector2 now = content->AnchoredPosition();
    if (_dragging && _inertia && dt > 0 && _hasPrev) {
        // Speed is measured from how far the drag really moved the content, then blended in. At a
        // dt of 0.02 the new sample weighs 0.2, which evens out jerky pointer input before
        // release.
        const Vector2 fresh = (now - _prevPosition) / dt;
        _velocity = Vector2::Lerp(_velocity, fresh, dt * 10);
    }
    // The first run only records a position. Because now was read before the handlers run, a move
    // made by a handler is noticed in the next run.
    if (_hasPrev && now != _prevPosition) _onValueChanged.Invoke(NormalizedPosition());
    _prevPosition = now;
    _hasPrev = true;
}

}  // namespace engine::ui
