#pragma once

#include "UI/Components/DraggableViews/IInteractable.h"

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace UI::Components::DraggableViews {

/// Sits on a card and turns the UI's drag and click notifications into events that
/// carry the card, its rectangle and the pointer; silent while not interactable.
template <class T>
class DraggableComponent : public engine::Component,
                           public IInteractable,
                           public engine::ui::IBeginDragHandler,
                           public engine::ui::IDragHandler,
                           public engine::ui::IEndDragHandler,
                           public engine::ui::IPointerClickHandler {
public:
    using PointerEvent = core::Event<T*, engine::ui::RectTransform*, engine::ui::PointerEventData&>;

    /// Defaults to the rectangle on the same object.
    engine::Handle<engine::ui::RectTransform> rectTransform;
    bool interactable = true;

    PointerEvent Drag;
    PointerEvent BeginDrag;
    PointerEvent EndDrag;
    PointerEvent Click;

    engine::ui::RectTransform* RectTransform() const { return rectTransform.Get(); }

    void OnBeginDrag(engine::ui::PointerEventData& e) override { Forward(BeginDrag, e); }
    void OnEndDrag(engine::ui::PointerEventData& e) override { Forward(EndDrag, e); }
    void OnDrag(engine::ui::PointerEventData& e) override { Forward(Drag, e); }
    void OnPointerClick(engine::ui::PointerEventData& e) override { Forward(Click, e); }
    void MakeInteractive(bool state) override { interactable = state; }

    /// The card this component belongs to.
    virtual T* View() const = 0;

protected:
    void Awake() override {
        if (!rectTransform) rectTransform = GetComponent<engine::ui::RectTransform>();
    }

private:
    void Forward(PointerEvent& event, engine::ui::PointerEventData& e) {
        if (!interactable) return;
        event.Raise(View(), rectTransform.Get(), e);
    }
};

}  // namespace UI::Components::DraggableViews
