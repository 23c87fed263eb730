/*
 * Declares the link between the free-chest provider and the lobby badge, which starts at
 * Initialize and ends its refreshes at Dispose.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Meta::Lobby::Services {
class LobbyService;
}

namespace Meta::Shop::Services {

class FreeChestsAvailableProvider;

/// Keeps the lobby's shop badge on while a chest can be opened without paying.
class FreeChestsBadgeRegistration final : public di::IInitializable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<di::IInitializable, di::IDisposable>;
    using Inject =
        di::Args<std::shared_ptr<Lobby::Services::LobbyService>, std::shared_ptr<FreeChestsAvailableProvider>>;
    FreeChestsBadgeRegistration(std::shared_ptr<Lobby::Services::LobbyService> lobby,
                                std::shared_ptr<FreeChestsAvailableProvider> freeChests);

    void Initialize() override;
    // Ends only the refreshes on provider events; the callback registered with the lobby is not
    // withdrawn here.
    void Dispose() override { _refresh.Reset(); }

private:
    std::shared_ptr<Lobby::Services::LobbyService> _lobby;
    std::shared_ptr<FreeChestsAvailableProvider> _freeChests;
    // Declared last, so it is destroyed first, before the lobby its callback reaches by raw
    // pointer.
    core::Subscription _refresh;
};

}  // namespace Meta::Shop::Services
