/*
 * Collects the slots below the section, replacing the previous list, so the slots must exist
 * first.
 */
#include "Meta/Shop/View/OfferSection.h"

#include "Meta/Shop/View/OfferRenderer.h"

namespace Meta::Shop::View {

void OfferSection::FindOffers() {
    offers.clear();
    for (auto* renderer : GetGameObject()->GetComponentsInChildren<OfferRenderer>(true)) offers.emplace_back(renderer);
}

}  // namespace Meta::Shop::View
