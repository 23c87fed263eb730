#pragma once

#include "Meta/Shop/Models/OfferSectionModel.h"
#include "Meta/Shop/Presenters/SectionPresenter.h"
#include "Meta/Shop/View/OfferSection.h"
#include "platform/core/Event.h"

#include <memory>

namespace Meta::Shop::Presenters {

/// Fills the offer slots with the cards of the displayable offers, keeps the bundle
/// carousel and redraws when an offer is obtained.
class OfferSectionPresenter final : public SectionPresenter<Models::OfferSectionModel, View::OfferSection> {
public:
    using SectionPresenter::SectionPresenter;

    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;
    void ConstructSection() override { UpdateSection(); }
    void DestructSection() override { ClearSection(); }

    void UpdateSection();
    void ClearSection();

private:
    core::Subscription _offerUpdate;
};

}  // namespace Meta::Shop::Presenters
