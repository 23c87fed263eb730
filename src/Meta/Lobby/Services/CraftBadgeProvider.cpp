/*
 * Ties the craft button's badge to two recipe services. Initialize hands the lobby service one
 * rule covering both, then subscribes to each service's change event; a change makes the lobby
 * raise its badge event, so that its listeners can ask the rule again. Dispose ends the
 * subscriptions.
 */
#include "Meta/Lobby/Services/CraftBadgeProvider.h"

#include <stdexcept>
#include <utility>

namespace Meta::Lobby::Services {

using LockButton::FeatureType;

CraftBadgeProvider::CraftBadgeProvider(std::shared_ptr<LobbyService> lobbyService,
                                       std::shared_ptr<RecipeExecution::Services::CraftingService> crafting,
                                       std::shared_ptr<RecipeExecution::Services::MeltingService> melting)
    : _lobbyService(std::move(lobbyService)), _crafting(std::move(crafting)), _melting(std::move(melting)) {
    if (!_lobbyService || !_crafting || !_melting)
        throw std::invalid_argument("CraftBadgeProvider needs the lobby and both recipe services");
}

void CraftBadgeProvider::Initialize() {
    // The rule captures copies of the shared pointers instead of `this`, so asking it does not
    // depend on this provider being alive. Either service alone is enough to show the badge.
    _lobbyService->RegisterFeatureBadge(FeatureType::Craft, [crafting = _crafting, melting = _melting] {
        return melting->NeedShowIndicator() || crafting->NeedShowIndicator();
    });
    // The lobby service outlives these subscriptions: both belong to the scene, and they end here.
    auto* lobby = _lobbyService.get();
    _subscriptions.push_back(
        _melting->OnNeedShowIndicatorChange().Subscribe([lobby] { lobby->RefreshFeatureBadge(FeatureType::Craft); }));
    _subscriptions.push_back(
        _crafting->OnNeedShowIndicatorChange().Subscribe([lobby] { lobby->RefreshFeatureBadge(FeatureType::Craft); }));
}

void CraftBadgeProvider::Dispose() { _subscriptions.clear(); }

}  // namespace Meta::Lobby::Services
