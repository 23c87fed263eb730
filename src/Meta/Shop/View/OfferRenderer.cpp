/*
 * Seats an offer's card in a slot and toggles the slot's content through `root`.
 */
#include "Meta/Shop/View/OfferRenderer.h"

#include "Meta/Offers/View/OfferBaseView.h"
#include "platform/engine/GameObject.h"

namespace Meta::Shop::View {

Offers::View::OfferBaseView* OfferRenderer::View() const { return _view.Get(); }

// The view is stored even when there is no root to parent it to. Null only clears the handle.
void OfferRenderer::SetView(Offers::View::OfferBaseView* view) {
    _view = view;
    if (!view || !root) return;
    auto* transform = view->GetTransform();
    transform->SetParent(root.Get(), false);
    transform->SetLocalPosition({0.f, 0.f, 0.f});
    transform->SetLocalScale({1.f, 1.f, 1.f});
}

void OfferRenderer::Draw(bool visible) {
    _visible = visible;
    if (root) root->GetGameObject()->SetActive(visible);
}

}  // namespace Meta::Shop::View
