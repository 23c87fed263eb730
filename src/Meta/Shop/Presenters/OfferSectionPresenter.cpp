/*
 * Redraws the offer slots from the model, then sets the bundle carousel and the whole section by
 * what turned out visible. A redraw reuses the view a slot already has, so repeated offer events
 * do not pile up views. ClearSection later passes the views to their offers for clearing.
 */
#include "Meta/Shop/Presenters/OfferSectionPresenter.h"

#include "Meta/Offers/Services/IOffer.h"
#include "Meta/Offers/View/OfferBaseView.h"
#include "Meta/Shop/View/BundlesContainer.h"
#include "Meta/Shop/View/OfferRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Meta::Shop::Presenters {

using Offers::OfferId;

void OfferSectionPresenter::SubscribeToEvents() {
    _offerUpdate = Model->OnOfferUpdate().Subscribe([this] { UpdateSection(); });
}

void OfferSectionPresenter::UnsubscribeFromEvents() { _offerUpdate.Reset(); }

void OfferSectionPresenter::UpdateSection() {
    auto* section = Section.Get();
    if (!section) return;
    auto* bundles = section->bundlesContainer.Get();
    if (bundles) bundles->UpdateOffers();

    bool anyShown = false;
    int shownBundles = 0;
    for (const auto& slot : section->offers) {
        auto* renderer = slot.Get();
        if (!renderer) continue;
        // CreateView gives null for an id without an offer; the slot then stays without a view and
        // the next redraw tries again.
        if (!renderer->View())
            if (auto* view = Model->CreateView(renderer->Id)) renderer->SetView(view);
        if (auto* view = renderer->View())
            engine::ui::RectTransform::Of(view->GetGameObject())->SetAnchoredPosition({0.f, 0.f});
        const bool visible = Model->CanShowOffer(renderer->Id);
        renderer->Draw(visible);
        anyShown = anyShown || visible;
        // Counts only the two carousel offers. None visible hides the carousel, one shows it with
        // the arrows off, and two turn them on.
        if (visible && (renderer->Id == OfferId::StartBundle || renderer->Id == OfferId::StartBundle1)) ++shownBundles;
    }
    if (bundles) {
        bundles->GetGameObject()->SetActive(shownBundles > 0);
        bundles->SetArrowsState(shownBundles > 1);
        // The carousel starts on its second slot; with that bundle gone the other one shows.
        if (shownBundles > 0) bundles->SelectVisible();
    }
    section->SetEnabled(anyShown);
    section->GetGameObject()->SetActive(anyShown);
    // Active exactly when the section's object is not, so one of the two is on after each redraw.
    if (auto* spacer = section->spacer.Get()) spacer->SetActive(!anyShown);
}

void OfferSectionPresenter::ClearSection() {
    auto* section = Section.Get();
    if (!section) return;
    for (const auto& slot : section->offers) {
        auto* renderer = slot.Get();
        if (!renderer) continue;
        // The view passed is null for a slot that never received one.
        if (const auto offer = Model->GetOffer(renderer->Id)) offer->ClearView(renderer->View());
    }
}

}  // namespace Meta::Shop::Presenters
