#pragma once

#include "Meta/Offers/View/ITemporaryProductView.h"
#include "platform/core/Event.h"
#include "platform/tasks/Task.h"

namespace Meta::Lobby::Services {

/// What the lobby's gift button needs of the offers: the start bundle's state, its
/// countdown and the offer window. The offers feature implements it and registers it with
/// the lobby service; without one the gift stays hidden.
class ILobbyGiftOffer {
public:
    virtual ~ILobbyGiftOffer() = default;

    /// Either start bundle bought.
    virtual bool IsStartBundlePurchased() const = 0;
    /// Seconds the start bundle lasts; 0 without its configuration.
    virtual double StartBundleDuration() const = 0;
    /// Starts (or resumes) the start bundle's countdown on the gift's view; StopCountdown
    /// ends it. The view must stay alive until it is stopped.
    virtual void StartCountdown(Offers::View::ITemporaryProductView& view, double duration) = 0;
    virtual void StopCountdown(Offers::View::ITemporaryProductView& view) = 0;
    virtual tasks::Task<void> ShowOfferWindow() = 0;
    /// The gift should show (an offer-button signal) or hide (bought, or its time is up).
    virtual core::Event<>& OnShowGift() = 0;
    virtual core::Event<>& OnHideGift() = 0;
};

}  // namespace Meta::Lobby::Services
