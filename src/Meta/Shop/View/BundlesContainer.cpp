/*
 * Runs a carousel over a list of slot handles: Next and Previous go through Select, which hides
 * the current slot and shows another, wrapping at both ends. UpdateOffers resets the slots, and
 * SelectVisible moves off a slot whose offer is hidden. The arrows are listened to only while the
 * component is enabled.
 */
#include "Meta/Shop/View/BundlesContainer.h"

#include "Meta/Offers/View/OfferBaseView.h"
#include "Meta/Shop/View/OfferRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Meta::Shop::View {
namespace {

void SetSlotActive(const engine::Handle<OfferRenderer>& slot, bool active) {
    if (auto* renderer = slot.Get()) renderer->GetGameObject()->SetActive(active);
}

}  // namespace

void BundlesContainer::UpdateOffers() {
    for (const auto& slot : offerRenderers) {
        auto* renderer = slot.Get();
        // A slot with no renderer or no view is left as it is.
        if (!renderer || !renderer->View()) continue;
        engine::ui::RectTransform::Of(renderer->View()->GetGameObject())->SetAnchoredPosition({0.f, 0.f});
        renderer->GetGameObject()->SetActive(false);
    }
    currentIndex = 1;
    // With fewer than two slots an empty handle is passed, and nothing is shown.
    SetSlotActive(offerRenderers.size() > 1 ? offerRenderers[1] : engine::Handle<OfferRenderer>{}, true);
}

void BundlesContainer::SetArrowsState(bool state) {
    if (nextButton) nextButton->GetGameObject()->SetActive(state);
    if (previousButton) previousButton->GetGameObject()->SetActive(state);
}

void BundlesContainer::Select(int32_t index) {
    const auto count = static_cast<int32_t>(offerRenderers.size());
    if (count == 0) return;
    // The index can lie outside the list, for instance after UpdateOffers on a single slot, so it
    // is checked before use.
    if (currentIndex >= 0 && currentIndex < count) SetSlotActive(offerRenderers[currentIndex], false);
    // The second modulo handles negatives. With 3 slots, -1 gives -1 + 3 = 2, the last slot, and 3
    // gives 0.
    currentIndex = ((index % count) + count) % count;
    SetSlotActive(offerRenderers[currentIndex], true);
}

void BundlesContainer::SelectVisible() {
    const auto count = static_cast<int32_t>(offerRenderers.size());
    const bool currentShown = currentIndex >= 0 && currentIndex < count && offerRenderers[currentIndex] &&
                              offerRenderers[currentIndex]->Visible();
    if (currentShown) return;
    // If no slot has a visible offer, the selection stays unchanged.
    for (int32_t i = 0; i < count; ++i)
        if (offerRenderers[i] && offerRenderers[i]->Visible()) return Select(i);
}

void BundlesContainer::Next() { Select(currentIndex + 1); }

void BundlesContainer::Previous() { Select(currentIndex - 1); }

void BundlesContainer::OnEnable() {
    // An id of 0 means not listening, so enabling twice adds no second listener.
    if (nextButton && !_next) _next = nextButton->OnClick().AddListener([this] { Next(); });
    if (previousButton && !_previous) _previous = previousButton->OnClick().AddListener([this] { Previous(); });
}

void BundlesContainer::OnDisable() {
    if (nextButton) nextButton->OnClick().RemoveListener(_next);
    if (previousButton) previousButton->OnClick().RemoveListener(_previous);
    // Back to 0, or the next OnEnable would not subscribe again.
    _next = _previous = 0;
}

}  // namespace Meta::Shop::View
