/*
 * Declares an awaitable command that opens the shuttle slots window, either for a planet named by
 * the caller or with none given. Both public entry points fit the private step that takes the
 * planet as an optional. The command shares ownership of the data sources the window needs, but
 * refers to the window service weakly, so that service has to be locked again for each use.
 */
#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"
#include "packages/windows/IWindowService.h"
#include "platform/di/Args.h"

#include <memory>
#include <optional>
#include <string>

namespace Game::Planet::Configs {
class PlanetsDataBase;
}
namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}
namespace Meta::Shuttles::Configs {
class ShuttlesConfig;
}
namespace Meta::Shuttles::Providers {
class ShuttlesProvider;
class ShuttleSlotsProvider;
}  // namespace Meta::Shuttles::Providers

namespace Meta::Shuttles::Commands {

/// Opens the shuttle slots window as a popup, on the first completed planet or on a given one.
class ShowShuttleSlotsWindowCommand final : public Infrastructure::Commands::IAsyncCommand {
public:
    using Inject = di::Args<
        std::shared_ptr<Windows::IWindowService>, std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
        std::shared_ptr<Configs::ShuttlesConfig>, std::shared_ptr<Providers::ShuttlesProvider>,
        std::shared_ptr<Game::Planet::Configs::PlanetsDataBase>, std::shared_ptr<Providers::ShuttleSlotsProvider>,
        std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>>;
    // The parameters repeat the Inject list type for type and in the same order. A dependency
    // added to one must be added to the other at the same position.
    ShowShuttleSlotsWindowCommand(std::shared_ptr<Windows::IWindowService> windowService,
                                  std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                                  std::shared_ptr<Configs::ShuttlesConfig> config,
                                  std::shared_ptr<Providers::ShuttlesProvider> shuttles,
                                  std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planets,
                                  std::shared_ptr<Providers::ShuttleSlotsProvider> slots,
                                  std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> currency);

    tasks::Task<> AsyncExecute() override;
    tasks::Task<> AsyncExecute(const std::string& planetId);

private:
    // An empty optional stands for "no planet given". The optional holds its own copy of the id,
    // not a reference to the caller's string.
    tasks::Task<> Show(std::optional<std::string> planetId);

    // Weak, so the command does not prolong the service's life; lock() gives null once the service
    // is gone.
    std::weak_ptr<Windows::IWindowService> _windowService;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<Configs::ShuttlesConfig> _config;
    std::shared_ptr<Providers::ShuttlesProvider> _shuttles;
    std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> _planets;
    std::shared_ptr<Providers::ShuttleSlotsProvider> _slots;
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> _currency;
};

}  // namespace Meta::Shuttles::Commands
