/*
 * Writes the spent total into the section once when it is constructed and again on each history
 * event from the model. The total is read afresh for every redraw and not kept here.
 */
#pragma once

#include "Meta/Shop/Models/LoyaltySectionModel.h"
#include "Meta/Shop/Presenters/SectionPresenter.h"
#include "Meta/Shop/View/LoyaltySection.h"

namespace Meta::Shop::Presenters {

/// Shows the total of hard currency spent, kept up to date.
class LoyaltySectionPresenter final : public SectionPresenter<Models::LoyaltySectionModel, View::LoyaltySection> {
public:
    using SectionPresenter::SectionPresenter;

    void SubscribeToEvents() override {
        _update = Model->OnTransactionHistoryUpdate().Subscribe([this] { UpdateSection(); });
    }
    void UnsubscribeFromEvents() override { _update.Reset(); }
    void ConstructSection() override { UpdateSection(); }

private:
    void UpdateSection() {
        // The section can be destroyed while the subscription is still held; a late event then
        // does nothing.
        if (auto* section = Section.Get()) section->SetHardCurrencySpent(Model->HardCurrencySpent());
    }

    core::Subscription _update;
};

}  // namespace Meta::Shop::Presenters
