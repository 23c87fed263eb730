/*
 * Connects the free-chest provider to the lobby's shop badge. The lobby gets a callback that works
 * out the badge's state, and each provider event makes it refresh the badge.
 */
#include "Meta/Shop/Services/FreeChestsBadgeRegistration.h"

#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Shop/Services/FreeChestsAvailableProvider.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shop::Services {

using LockButton::FeatureType;

FreeChestsBadgeRegistration::FreeChestsBadgeRegistration(std::shared_ptr<Lobby::Services::LobbyService> lobby,
                                                         std::shared_ptr<FreeChestsAvailableProvider> freeChests)
    : _lobby(std::move(lobby)), _freeChests(std::move(freeChests)) {
    if (!_lobby || !_freeChests)
        throw std::invalid_argument("FreeChestsBadgeRegistration needs the lobby and the free-chest provider");
}

void FreeChestsBadgeRegistration::Initialize() {
    // The lobby keeps the callback, so a weak pointer stops it from keeping the provider alive;
    // once that is gone the badge reads false.
    std::weak_ptr<FreeChestsAvailableProvider> freeChests = _freeChests;
    // Registering redraws the badge on a lobby window built before it.
    _lobby->RegisterFeatureBadge(FeatureType::Shop, [freeChests] {
        const auto provider = freeChests.lock();
        return provider && provider->CheckHaveFreeChests();
    });
    // The raw lobby pointer holds because _lobby outlives _refresh.
    _refresh = _freeChests->OnChestsAvailableChanges().Subscribe(
        [lobby = _lobby.get()] { lobby->RefreshFeatureBadge(FeatureType::Shop); });
}

}  // namespace Meta::Shop::Services
