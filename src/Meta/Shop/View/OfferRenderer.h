#pragma once

#include "Meta/Offers/OfferId.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace Meta::Offers::View {
class OfferBaseView;
}

namespace Meta::Shop::View {

/// A place in the offers section for one offer's card.
class OfferRenderer : public engine::Component {
public:
    Offers::OfferId Id = Offers::OfferId::Unknown;
    /// Holds the card.
    engine::Handle<engine::Transform> root;

    Offers::View::OfferBaseView* View() const;
    bool Visible() const { return _visible; }
    /// Parents the card under `root`, at its origin, at scale one.
    void SetView(Offers::View::OfferBaseView* view);
    /// Shows or hides `root`.
    void Draw(bool visible);

private:
    engine::Handle<Offers::View::OfferBaseView> _view;
    bool _visible = true;
};

}  // namespace Meta::Shop::View
