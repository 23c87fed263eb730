/*
 * Declares the receiving end of the developer console. Commands arrive as events, pass through
 * subscriptions held by the handler and end as calls on the services gathered in one struct. The
 * container builds the object from the Inject list, Initialize opens the subscriptions and Dispose
 * closes them. Between those two calls a raised command acts at once, on the thread that raised
 * it. The On... methods are public, so they can also be called directly, without an event.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Game::Items::Configs {
// Declared by name only, like the classes below: this header just holds shared pointers to them.
// Code that calls the services or builds the handler includes the full headers.
class ItemsDatabase;
}
namespace Game::Resources::Providers {
class PlayerResourcesProvider;
}
namespace Infrastructure::Commands {
class ICommandsService;
}
namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}
namespace Meta::Missions::Services {
class BaseMissionsService;
class TemporaryMissionsService;
}  // namespace Meta::Missions::Services
namespace Meta::Modules::Services {
class ModulesService;
}
namespace Meta::MultiplierBoosters::Services {
class CraftingTimerMultiplierBoostersService;
class MeltingTimerMultiplierBoostersService;
}  // namespace Meta::MultiplierBoosters::Services
namespace Meta::Shuttles::Providers {
class ShuttlesProvider;
}
namespace sdk {
class IMediationSdk;
}

namespace DebugMenu {

/// Carries out the developer console's commands (DebugCommandsProvider's events) on the
/// game's services, from Initialize to Dispose. Arguments go to the services unchecked.
class DebugCommandsHandler final : public di::IInitializable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<di::IInitializable, di::IDisposable>;

    /// What the commands work on.
    struct Collaborators {
        // Collaborators, Inject and the constructor list the same twelve types in the same order;
        // a new service has to be added at the same place in all three and to the constructor's
        // null check.
        std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources;
        std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile;
        std::shared_ptr<Meta::MultiplierBoosters::Services::MeltingTimerMultiplierBoostersService> meltingBoosters;
        std::shared_ptr<Meta::MultiplierBoosters::Services::CraftingTimerMultiplierBoostersService> craftingBoosters;
        // Read for its list of items when a command applies to all resources.
        std::shared_ptr<Game::Items::Configs::ItemsDatabase> items;
        std::shared_ptr<Meta::Modules::Services::ModulesService> modules;
        std::shared_ptr<Meta::Shuttles::Providers::ShuttlesProvider> shuttles;
        std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> currencies;
        std::shared_ptr<Meta::Missions::Services::BaseMissionsService> baseMissions;
        std::shared_ptr<Meta::Missions::Services::TemporaryMissionsService> temporaryMissions;
        // Source of the command object that opens the rate-us popup.
        std::shared_ptr<Infrastructure::Commands::ICommandsService> commands;
        std::shared_ptr<sdk::IMediationSdk> mediation;
    };

    using Inject =
        di::Args<std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider>,
                 std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                 std::shared_ptr<Meta::MultiplierBoosters::Services::MeltingTimerMultiplierBoostersService>,
                 std::shared_ptr<Meta::MultiplierBoosters::Services::CraftingTimerMultiplierBoostersService>,
                 std::shared_ptr<Game::Items::Configs::ItemsDatabase>,
                 std::shared_ptr<Meta::Modules::Services::ModulesService>,
                 std::shared_ptr<Meta::Shuttles::Providers::ShuttlesProvider>,
                 std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>,
                 std::shared_ptr<Meta::Missions::Services::BaseMissionsService>,
                 std::shared_ptr<Meta::Missions::Services::TemporaryMissionsService>,
                 std::shared_ptr<Infrastructure::Commands::ICommandsService>, std::shared_ptr<sdk::IMediationSdk>>;
    // Takes shared ownership of the services, so they live at least as long as the handler. Throws
    // std::invalid_argument if any pointer is null. Building the object subscribes nothing; that
    // waits for Initialize.
    DebugCommandsHandler(
        std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
        std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
        std::shared_ptr<Meta::MultiplierBoosters::Services::MeltingTimerMultiplierBoostersService> meltingBoosters,
        std::shared_ptr<Meta::MultiplierBoosters::Services::CraftingTimerMultiplierBoostersService> craftingBoosters,
        std::shared_ptr<Game::Items::Configs::ItemsDatabase> items,
        std::shared_ptr<Meta::Modules::Services::ModulesService> modules,
        std::shared_ptr<Meta::Shuttles::Providers::ShuttlesProvider> shuttles,
        std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> currencies,
        std::shared_ptr<Meta::Missions::Services::BaseMissionsService> baseMissions,
        std::shared_ptr<Meta::Missions::Services::TemporaryMissionsService> temporaryMissions,
        std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
        std::shared_ptr<sdk::IMediationSdk> mediation);

    /// Listens to every command, in the provider's order.
    void Initialize() override;
    /// Stops listening; raising a command then does nothing.
    void Dispose() override;

    // Loads the game scene in Single mode, so it replaces what is loaded instead of being added to
    // it.
    void OnReloadGame();
    // The multiplier and the duration are both floats, so swapping them compiles without a
    // complaint; keep the event's order of id, multiplier, duration.
    void OnAddMeltingTimerBooster(const std::string& id, float multiplierValue, float duration);
    void OnAddCraftingTimerBooster(const std::string& id, float multiplierValue, float duration);
    // Adds to what the wallet holds instead of setting the balance.
    void OnAddCoins(double count);
    void OnAddHard(double count);
    void OnAddResources(const std::string& itemId, double count);
    // The count is per item, not a total.
    void OnAddAllResources(double count);
    // Gives no sign of whether anything was taken away.
    void OnTryRemoveResource(const std::string& itemId, double count);
    /// Adds the module as "debug" and tells the windows.
    void OnAddModule(const std::string& typeId, int32_t level, int32_t category);
    // The id isn't compared with the known planets before it reaches the profile.
    void OnAddCompletedPlanet(const std::string& id);
    /// At least one shuttle of at least one star.
    void OnAddShuttle(int32_t starsCount, int32_t shuttlesCount);
    // Base and temporary missions are switched on separately; neither command touches the other's
    // service.
    void OnEnableBaseMissions();
    void OnEnableTemporaryMissions();
    // Sets each feature's flag in the profile, then announces the unlocking once.
    void OnUnlockAllFeature();
    // Returns without waiting for the popup.
    void OnShowRateUs();
    void OnShowMediationDebugger();

private:
    // Every pointer is non-null once the constructor has finished, and none is replaced later.
    Collaborators _s;
    // Filled by Initialize and emptied by Dispose. Declared after the services, so it is destroyed
    // before them, and no command can arrive while they are being released.
    std::vector<core::Subscription> _subscriptions;
};

}  // namespace DebugMenu
