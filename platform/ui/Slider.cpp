/*
 * Keeps a value between two limits and shows it through the anchors of a fill and a handle
 * rectangle. Pointer input becomes a fraction of the track, then a value, and passes through Set
 * like the changes made from code. Set clamps, redraws and notifies, in that order.
 */
#include "platform/ui/Slider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
bool Vertical(Slider::Direction d) {
    return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom;
}

}  // namespace

float Slider::Clamp(float v) const {
    // The limits may be given in reverse, but std::clamp needs them in order. NaN and both
    // infinities end at the lower one.
    const float lo = std::min(_min, _max), hi = std::max(_min, _max);
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return _wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    const float next = Clamp(v);
    const bool changed = next != _value;
    _value = next;
    // Needed even if the value stays the same: raising the maximum from 1 to 2 moves a value of
    // 0.5 from the middle to a quarter.
    UpdateVisuals();
    if (changed && notify) _onValueChanged.Invoke(_value);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
    _min = v;
    // Setting the value again applies the new limit, and raises the event if that changes the
    // value.
    Set(_value, true);
}

void Slider::SetMaxValue(float v) {
    _max = v;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool w) {
    _wholeNumbers = w;
    Set(_value, true);
}

float Slider::NormalizedValue() const {
    const float range = _max - _min;
    if (std::fabs(range) < 1e-12f) return 0;
    // Works for reversed limits too, as the signs cancel: from 10 to 0, a value of 7.5 gives -2.5
    // / -10 = 0.25.
    return std::clamp((_value - _min) / range, 0.f, 1.f);
}

void Slider::SetNormalizedValue(float n) {
    if (!std::isfinite(n)) return;
    SetValue(_min + (_max - _min) * std::clamp(n, 0.f, 1.f));
}

void Slider::SetDirection(Direction d) {
    _direction = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    _fill = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    _handle = r;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = Vertical(_direction) ? 1 : 0;
    const float n = NormalizedValue();
    auto set = [axis](Vector2& v, float x) { (axis ? v.y : v.x) = x; };
    if (RectTransform* fill = _fill.Get()) {
        // At n = 0.25 the fill spans 0..0.25 of its parent, or 0.75..1 when reversed. The other
        // axis stays fully stretched.
        Vector2 aMin{0, 0}, aMax{1, 1};
        if (Reversed(_direction))
            set(aMin, 1 - n);
        else
            set(aMax, n);
        fill->SetAnchorMin(aMin);
        fill->SetAnchorMax(aMax);
    }
    if (RectTransform* handle = _handle.Get()) {
        Vector2 aMin{0, 0}, aMax{1, 1};
        // Both anchors share this point along the slider, so the handle moves without being
        // stretched.
        const float at = Reversed(_direction) ? 1 - n : n;
        set(aMin, at);
        set(aMax, at);
        handle->SetAnchorMin(aMin);
        handle->SetAnchorMax(aMax);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& e) {
    RectTransform* track = nullptr;
    // The parent of the handle is preferred as the track, since the handle's anchors are fractions
    // of it; the fill's parent is the substitute.
    if (RectTransform* h = _handle.Get()) track = h->ParentRect();
    if (!track)
        if (RectTransform* f = _fill.Get()) track = f->ParentRect();
    Canvas* canvas = GetGameObject()->GetComponentInParent<Canvas>();
    if (!track || !canvas) return;
    const Vector3 local =
        track->GetTransform()->InverseTransformPoint(canvas->RootCanvas()->ScreenToWorldPoint(e.position));
    const Rect r = track->GetRect();
    const bool vertical = Vertical(_direction);
    const float size = vertical ? r.height : r.width;
    if (size <= 0) return;  // a collapsed track gives no position
    // On a track from x = -100 with a width of 200, a pointer at 50 gives 150 / 200 = 0.75, or
    // 0.25 when reversed.
    float n = ((vertical ? local.y - r.y : local.x - r.x)) / size;
    if (Reversed(_direction)) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base class records the press; the value then jumps to the pointer without waiting for a
    // drag.
    Selectable::OnPointerDown(e);
    if (IsActiveAndEnabled() && IsInteractable()) UpdateFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsActiveAndEnabled() && IsInteractable()) UpdateFromPointer(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine::ui
