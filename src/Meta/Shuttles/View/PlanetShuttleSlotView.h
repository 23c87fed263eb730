#pragma once

#include "Meta/Shuttles/View/ShuttleSlotView.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/EventHandlers.h"

namespace Meta::Shuttles::View {

/// The current planet's own slot place in the slots window: empty, it takes a dropped
/// slot; filled, a tap asks to release the planet.
class PlanetShuttleSlotView : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    engine::Handle<View::ShuttleSlotView> slotView;

    core::Event<>& OnTryClearSlot() { return _onTryClearSlot; }
    /// The place shows no slot.
    bool IsEnabledDropInSlot() const { return !slotView || !slotView->Data(); }

    void OnPointerClick(engine::ui::PointerEventData& e) override;
    /// A tap: asks to release only while a slot is shown.
    void Click();

private:
    core::Event<> _onTryClearSlot;
};

}  // namespace Meta::Shuttles::View
