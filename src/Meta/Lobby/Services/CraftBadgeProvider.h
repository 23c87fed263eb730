/*
 * Declares the link between the recipe services and the lobby's craft badge. The provider shares
 * ownership of its three dependencies from construction on, while the subscriptions exist only
 * between Initialize and Dispose.
 */
#pragma once

#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/RecipeExecution/Services/CraftingService.h"
#include "Meta/RecipeExecution/Services/MeltingService.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <memory>
#include <vector>

namespace Meta::Lobby::Services {

/// The craft button's badge: shown while the crafting or the melting service has something
/// to show the player.
class CraftBadgeProvider : public di::IInitializable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<std::shared_ptr<LobbyService>, std::shared_ptr<RecipeExecution::Services::CraftingService>,
                            std::shared_ptr<RecipeExecution::Services::MeltingService>>;
    // Throws std::invalid_argument when one of the three is null, so the other methods use them
    // unchecked.
    CraftBadgeProvider(std::shared_ptr<LobbyService> lobbyService,
                       std::shared_ptr<RecipeExecution::Services::CraftingService> crafting,
                       std::shared_ptr<RecipeExecution::Services::MeltingService> melting);

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<LobbyService> _lobbyService;
    std::shared_ptr<RecipeExecution::Services::CraftingService> _crafting;
    std::shared_ptr<RecipeExecution::Services::MeltingService> _melting;
    // Declared last, so destroyed first: the handlers inside use a raw lobby pointer that
    // `_lobbyService` keeps alive.
    std::vector<core::Subscription> _subscriptions;
};

}  // namespace Meta::Lobby::Services
