/*
 * Links the lobby's gift to the start bundles. Signals and the end of the StartBundle countdown
 * become show and hide events, and the gift's own view counts down under that same product key.
 * Initialize registers this object with the lobby and Dispose takes it out again. The lobby and
 * the command service are held weakly, so each use locks them first and copes with their absence.
 */
#include "Meta/Offers/Services/LobbyGiftOffer.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Offers/Commands/ShowOfferWindowCommand.h"
#include "Meta/Offers/Services/OfferProvider.h"
#include "Meta/Offers/Services/TemporaryProductService.h"
#include "Meta/Offers/Signals/OfferObtainedSignal.h"
#include "Meta/Offers/Signals/ShowOfferButtonSignal.h"
#include "platform/di/SignalBus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace Meta::Offers::Services {

LobbyGiftOffer::LobbyGiftOffer(std::shared_ptr<OfferProvider> offerProvider,
                               std::shared_ptr<TemporaryProductService> temporaryProductService,
                               std::shared_ptr<di::SignalBus> signalBus,
                               std::shared_ptr<Lobby::Services::LobbyService> lobby,
                               std::shared_ptr<Infrastructure::Commands::ICommandsService> commands)
    : _offerProvider(std::move(offerProvider)), _temporaryProductService(std::move(temporaryProductService)),
      _signalBus(std::move(signalBus)), _lobby(lobby), _commands(commands) {
    // lobby and commands were copied into the weak members, not moved, so the parameters can still
    // be tested here.
    if (!_offerProvider || !_temporaryProductService || !_signalBus || !lobby || !commands)
        throw std::invalid_argument("LobbyGiftOffer is missing a collaborator");
}

void LobbyGiftOffer::Initialize() {
    _subscriptions.push_back(
        _signalBus->Subscribe<Signals::ShowOfferButtonSignal>([this](const auto&) { _onShowGift.Raise(); }));
    _subscriptions.push_back(
        _signalBus->Subscribe<Signals::OfferObtainedSignal>([this](const auto&) { _onHideGift.Raise(); }));
    _subscriptions.push_back(_temporaryProductService->OnProductTimeEnd().Subscribe([this](const std::string& key) {
        // Other products count down in the same service; an end under any other key leaves the
        // gift as it is.
        if (key == _offerProvider->GetProductId(OfferId::StartBundle)) _onHideGift.Raise();
    }));
    // shared_from_this needs an object already owned by a shared_ptr, so the registration happens
    // here and could not be done in the constructor.
    if (auto lobby = _lobby.lock()) lobby->RegisterGiftOffer(shared_from_this());
}

void LobbyGiftOffer::Dispose() {
    _subscriptions.clear();
    // Only its own registration is removed: if another gift offer has taken the place since, that
    // one stays.
    if (auto lobby = _lobby.lock(); lobby && lobby->GiftOffer() == this) lobby->RegisterGiftOffer(nullptr);
}

bool LobbyGiftOffer::IsStartBundlePurchased() const {
    return _offerProvider->IsOfferObtained(OfferId::StartBundle) ||
           _offerProvider->IsOfferObtained(OfferId::StartBundle1);
}

double LobbyGiftOffer::StartBundleDuration() const { return _offerProvider->GetDurationTime(OfferId::StartBundle); }

void LobbyGiftOffer::StartCountdown(View::ITemporaryProductView& view, double duration) {
    // The countdowns count whole seconds in 32 bits.
    const double seconds = std::isfinite(duration) ? std::floor(duration) : 0.0;
    // 90.7 becomes 90, -5 becomes 0, 1e12 becomes 2147483647, and NaN or infinity has already
    // become 0. The clamp has to come before the cast, because casting a double outside the
    // int32_t range is undefined.
    const auto whole =
        static_cast<int32_t>(std::clamp(seconds, 0.0, static_cast<double>(std::numeric_limits<int32_t>::max())));
    _temporaryProductService->AddTemporaryProduct(&view, _offerProvider->GetProductId(OfferId::StartBundle), whole);
}

void LobbyGiftOffer::StopCountdown(View::ITemporaryProductView& view) {
    _temporaryProductService->RemoveTemporaryProduct(&view);
}

tasks::Task<void> LobbyGiftOffer::ShowOfferWindow() {
    auto commands = _commands.lock();
    auto command = commands ? commands->GetAsyncCommand<Commands::ShowOfferWindowCommand>() : nullptr;
    // An expired command service or a missing command gives a completed task, so the caller can
    // await the result either way.
    return command ? command->AsyncExecute() : tasks::Task<void>::Completed();
}

}  // namespace Meta::Offers::Services
