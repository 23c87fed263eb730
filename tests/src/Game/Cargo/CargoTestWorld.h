/*
 * Supplies the common ground for tests of cargo and run endings: an ECS world with one ship, a
 * profile set to planet_1, and the resource, coin, trophy and block services built on that
 * profile. A test declares block kinds with AddBlock, after which the first Blocks() call builds
 * the provider, and it places components through Cargo, Intake and Block. FakeCommands answers the
 * services' command requests with preset objects and logs what was asked for.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Ecs/ConfigsContainerForEcs.h"
#include "Ecs/MainAspect.h"
#include "Game/Blocks/Configs/BlockConfig.h"
#include "Game/Blocks/Configs/PlanetBlocksConfig.h"
#include "Game/Blocks/Ecs/Components/BlockDurabilityLevel.h"
#include "Game/Blocks/Ecs/Components/BlockId.h"
#include "Game/Blocks/Ecs/Components/BlockReference.h"
#include "Game/Blocks/Ecs/Components/CoreTag.h"
#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "Game/DroneCapacity/Ecs/Components/DroneCapacityComponent.h"
#include "Game/Health/Ecs/Components/HealthComponent.h"
#include "Game/Health/Ecs/Components/HealthOwner.h"
#include "Game/Items/Configs/ItemsDatabase.h"
#include "Game/Player/Configs/PlayerCreationConfig.h"
#include "Game/Player/Ecs/Components/PlayerTag.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Resources/Ecs/Components/TryAddResourceUsingCapacity.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Quests/Commands/CheckResourceMiningQuestsCommand.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "platform/ecs/World.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"

namespace CargoTests {

// Also handed to the items database below, so a test can name the same id without repeating the
// string.
inline constexpr const char* CoreResource = "core_crystal";

/// The scene's commands as far as a run's end uses them: the mining report, and
/// whatever a test adds.
class FakeCommands final : public Infrastructure::Commands::ICommandsService {
public:
    using ICommandsService::GetAsyncCommand;
    using ICommandsService::GetCommand;
    // Null until set; the CargoTestWorld constructor fills it.
    std::shared_ptr<Infrastructure::Commands::ICommand> mining;
    // The answer for any synchronous command type except the mining check; null unless a test
    // assigns it.
    std::shared_ptr<Infrastructure::Commands::ICommand> other;
    std::shared_ptr<Infrastructure::Commands::IAsyncCommand> asyncCommand;
    // Type names in order of request, synchronous and asynchronous mixed. They come from
    // type_info::name(), whose text depends on the compiler, so compare them with typeid(X).name()
    // and not with a literal.
    std::vector<std::string> asked;

    std::shared_ptr<Infrastructure::Commands::ICommand> GetCommand(
        const Infrastructure::Commands::CommandType<Infrastructure::Commands::ICommand>& type) override {
        // Logged before the choice, so a request answered with null is recorded too.
        asked.push_back(type.type.name());
        if (type.type == typeid(Meta::Quests::Commands::CheckResourceMiningQuestsCommand)) return mining;
        return other;
    }
    std::shared_ptr<Infrastructure::Commands::IAsyncCommand> GetAsyncCommand(
        const Infrastructure::Commands::CommandType<Infrastructure::Commands::IAsyncCommand>& type) override {
        asked.push_back(type.type.name());
        // The type does not affect the answer: one preset command serves all asynchronous
        // requests.
        return asyncCommand;
    }
};

/// A run world with a ship, the run's resource and coin buffers on a fresh profile,
/// and block configurations by id.
struct CargoTestWorld {
    // Members are built in the order they are declared, and several use earlier ones: profile
    // reads profileWorld, resources needs profile and commands, configs needs items, and world
    // takes aspect. Moving one above something it uses would read that before it is constructed.
    ProfileTests::ProfileWorld profileWorld;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile = profileWorld.profile;
    std::shared_ptr<Game::Items::Configs::ItemsDatabase> items = std::make_shared<Game::Items::Configs::ItemsDatabase>(
        "items_database", CoreResource, std::vector<std::shared_ptr<const Game::Items::Configs::ResourceConfig>>{});
    std::shared_ptr<FakeCommands> commands = std::make_shared<FakeCommands>();
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet =
        std::make_shared<Meta::Data::Providers::PlayerCurrencyProvider>(profile);
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources =
        std::make_shared<Game::Resources::Providers::PlayerResourcesProvider>(profile, commands);
    // Built with a null config. A test about experience makes its own service with a
    // TrophiesConfig.
    std::shared_ptr<Meta::Trophies::Services::TrophyService> trophies =
        std::make_shared<Meta::Trophies::Services::TrophyService>(profile, nullptr);
    std::shared_ptr<Game::Blocks::Configs::PlanetBlocksConfig> blockConfigs =
        std::make_shared<Game::Blocks::Configs::PlanetBlocksConfig>();
    // Stays null until the first Blocks() call.
    std::shared_ptr<Game::Blocks::Providers::BlocksConfigsProvider> blocks;
    std::shared_ptr<::Ecs::ConfigsContainerForEcs> configs = std::make_shared<::Ecs::ConfigsContainerForEcs>(
        std::make_shared<Game::Player::Configs::PlayerCreationConfig>(), nullptr, items);
    std::shared_ptr<Ecs::MainAspect> aspect = std::make_shared<Ecs::MainAspect>();
    ecs::World world{aspect};
    ecs::Entity ship = ecs::NullEntity;

    CargoTestWorld() {
        commands->mining = std::make_shared<Meta::Quests::Commands::CheckResourceMiningQuestsCommand>(
            items, std::make_shared<Meta::Quests::Services::QuestsWrapper>());
        // Tests that look up planet data must use this same id, as the completion tests do in
        // their planet database.
        profile->SetPlanetIdToLoad("planet_1");
        ship = aspect->PlayerTag.NewEntity();
        // The tag and the Player component share one entity. No view is set here; a test that
        // needs one assigns it to the component.
        aspect->Player.Add(ship);
    }
    Ecs::MainAspect& Aspect() { return *aspect; }

    /// Registers a block kind; call before Blocks().
    void AddBlock(int id, std::string resourceId, double forDamage, double forDestroy, bool useCapacity,
                  int experience = 0) {
        auto config = std::make_shared<Game::Blocks::Configs::BlockConfig>();
        config->id = id;
        config->resourceId = std::move(resourceId);
        config->resourcesForDamage = forDamage;
        config->resourcesForDestroy = forDestroy;
        config->useCapacity = useCapacity;
        config->experience = experience;
        blockConfigs->configs.push_back(config);
    }
    Game::Blocks::Providers::BlocksConfigsProvider& Blocks() {
        // Built on first use, so that a test can declare its kinds beforehand. Initialize runs
        // once, and later calls return the same provider.
        if (!blocks) {
            blocks = std::make_shared<Game::Blocks::Providers::BlocksConfigsProvider>(blockConfigs);
            blocks->Initialize();
        }
        return *blocks;
    }
    // room is the space left and size the whole hold, so Cargo(0, 100) is a full ship. Ensure
    // reuses a component that is already there, so a test may call this again to change the
    // values.
    void Cargo(double room, double size) { Aspect().DroneCapacity.Ensure(ship) = {room, size}; }
    ecs::Entity Intake(std::string id, double count, bool useCapacity) {
        ecs::Entity entity;
        // NewEntity writes the new entity into its argument and returns the component, which the
        // braces then fill as a whole. This makes a request and stores nothing in the resources
        // itself.
        Aspect().TryAddResourceUsingCapacity.NewEntity(entity) = {std::move(id), count, useCapacity};
        return entity;
    }
    /// A block entity of kind `id` with its health; the core carries CoreTag.
    ecs::Entity Block(int id, float health, float max, bool core = false) {
        const ecs::Entity entity = world.NewEntity();
        // The id is stored without a lookup in the block configs, so a block can be placed for a
        // kind that was not declared.
        Aspect().BlockId.Add(entity).ID = id;
        Aspect().Block.Add(entity);
        Aspect().BlockDurabilityLevel.Add(entity);
        Aspect().Health.Add(entity) = {health, max};
        Aspect().HealthOwner.Add(entity);
        if (core) Aspect().CoreTag.Add(entity);
        return entity;
    }
};

}  // namespace CargoTests
