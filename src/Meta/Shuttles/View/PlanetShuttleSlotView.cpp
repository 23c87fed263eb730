/*
 * Turns a pointer click, or a direct Click call, into a release request while the place is filled.
 */
#include "Meta/Shuttles/View/PlanetShuttleSlotView.h"

namespace Meta::Shuttles::View {

void PlanetShuttleSlotView::OnPointerClick(engine::ui::PointerEventData&) { Click(); }

void PlanetShuttleSlotView::Click() {
    if (!IsEnabledDropInSlot()) _onTryClearSlot.Raise();
}

}  // namespace Meta::Shuttles::View
