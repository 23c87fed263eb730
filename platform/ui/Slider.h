#pragma once

#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

/// A value between min and max, set by dragging along the slider or from code. Its
/// fill rectangle stretches to the value and its handle rides on it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float MinValue() const { return _min; }
    void SetMinValue(float v);
    float MaxValue() const { return _max; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool w);
    float Value() const { return _value; }
    /// Clamps (and rounds for whole numbers); raises OnValueChanged when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// 0..1 between min and max (0 when they are equal).
    float NormalizedValue() const;
    void SetNormalizedValue(float n);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction d);
    RectTransform* FillRect() const { return _fill.Get(); }
    void SetFillRect(RectTransform* r);
    RectTransform* HandleRect() const { return _handle.Get(); }
    void SetHandleRect(RectTransform* r);
    UiEvent<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateFromPointer(const PointerEventData& e);

    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    float _value = 0;
    Direction _direction = Direction::LeftToRight;
    Handle<RectTransform> _fill;
    Handle<RectTransform> _handle;
    UiEvent<float> _onValueChanged;
};

}  // namespace engine::ui
