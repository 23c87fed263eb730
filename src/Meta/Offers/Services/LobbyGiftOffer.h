#pragma once

#include "Meta/Lobby/Services/ILobbyGiftOffer.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <memory>
#include <vector>

namespace di {
class SignalBus;
}
namespace Infrastructure::Commands {
class ICommandsService;
}
namespace Meta::Lobby::Services {
class LobbyService;
}

namespace Meta::Offers::Services {

class OfferProvider;
class TemporaryProductService;

/// The lobby's gift over the offers: the first start bundle's state and countdown, shown
/// on the offer-button signal, hidden once an offer is obtained or the bundle's time is
/// up, and the offer popup on a tap. Registers itself with the lobby when it starts.
class LobbyGiftOffer final : public Lobby::Services::ILobbyGiftOffer,
                             public di::IInitializable,
                             public di::IDisposable,
                             public std::enable_shared_from_this<LobbyGiftOffer> {
public:
    using Interfaces = di::Interfaces<Lobby::Services::ILobbyGiftOffer>;
    using Inject = di::Args<std::shared_ptr<OfferProvider>, std::shared_ptr<TemporaryProductService>,
                            std::shared_ptr<di::SignalBus>, std::shared_ptr<Lobby::Services::LobbyService>,
                            std::shared_ptr<Infrastructure::Commands::ICommandsService>>;
    LobbyGiftOffer(std::shared_ptr<OfferProvider> offerProvider,
                   std::shared_ptr<TemporaryProductService> temporaryProductService,
                   std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<Lobby::Services::LobbyService> lobby,
                   std::shared_ptr<Infrastructure::Commands::ICommandsService> commands);

    void Initialize() override;
    void Dispose() override;

    bool IsStartBundlePurchased() const override;
    double StartBundleDuration() const override;
    void StartCountdown(View::ITemporaryProductView& view, double duration) override;
    void StopCountdown(View::ITemporaryProductView& view) override;
    tasks::Task<void> ShowOfferWindow() override;
    core::Event<>& OnShowGift() override { return _onShowGift; }
    core::Event<>& OnHideGift() override { return _onHideGift; }

private:
    std::shared_ptr<OfferProvider> _offerProvider;
    std::shared_ptr<TemporaryProductService> _temporaryProductService;
    std::shared_ptr<di::SignalBus> _signalBus;
    // The lobby holds this offer: held back weakly.
    std::weak_ptr<Lobby::Services::LobbyService> _lobby;
    std::weak_ptr<Infrastructure::Commands::ICommandsService> _commands;
    core::Event<> _onShowGift;
    core::Event<> _onHideGift;
    std::vector<core::Subscription> _subscriptions;
};

}  // namespace Meta::Offers::Services
