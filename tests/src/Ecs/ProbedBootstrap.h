/*
 * Provides a scene in which the real bootstrap runs with fakes and default configs around it, and
 * in which tests can observe the order of events. ProbedBootstrap overrides the bootstrap's set-up
 * steps to add two small systems, which write to a shared Journal. BootstrapScene builds the
 * services, hands them to the bootstrap and plays frames. A test usually adjusts the talents, the
 * journal or the extra systems first, then calls Initialize, Frame and the dispose steps, and
 * reads Lines in between.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Analytics/Data/AnalyticsData.h"
#include "Analytics/Services/GameAnalytics.h"
#include "Analytics/Services/GamePlayTimeUpdater.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "Ecs/ConfigsContainerForEcs.h"
#include "Ecs/EcsBootstrap.h"
#include "Ecs/InjectEcsData.h"
#include "Ecs/MainAspect.h"
#include "Ecs/MainAspectProvider.h"
#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "Game/DroneCapacity/Ecs/Components/PlayerAddCapacityRequest.h"
#include "Game/FX/VfxFactory.h"
#include "Game/Fuel/Ecs/Components/AddFuelRequest.h"
#include "Game/LaserRay/Factories/LaserRayFactory.h"
#include "Game/LaserRay/Pools/LaserRayPool.h"
#include "Game/LaserRay/View/LaserRayViewTemplate.h"
#include "Game/Orbs/Factories/OrbViewFactory.h"
#include "Game/Orbs/Pools/OrbViewPool.h"
#include "Game/Orbs/View/OrbViewTemplate.h"
#include "Game/Rockets/Factories/RocketsFactory.h"
#include "Game/Rockets/Pools/RocketViewPool.h"
#include "Game/Rockets/View/RocketViewTemplate.h"
#include "Game/LevelCompletion/Controllers/CompleteLevelController.h"
#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Game/Player/Ecs/Components/PlayerTag.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/ScreenEffects/Services/ScreenEffectsMediator.h"
#include "Game/Fuel/Providers/FuelConsumeProvider.h"
#include "Game/Modules/Services/ActiveModulesEcsData.h"
#include "Game/Player/Providers/PlayerParametersProvider.h"
#include "Game/Hud/Services/GameHUDController.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Game/PlayTime/Services/PlayTimeEcsData.h"
#include "Game/Talents/Services/OpenedTalentsEcsData.h"
#include "Game/Vibrations/Services/VibrationEcsWrapper.h"
#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/SystemGroup.h"
#include "platform/ecs/World.h"
#include "tests/src/Ecs/RunWorldFakes.h"
#include "tests/src/Game/Cargo/CargoTestWorld.h"

namespace RunWorldTest {

// Shared between a test and the systems inside the groups: the test sets the switches before
// Initialize, the systems read them and append lines. One journal serves the three groups, so the
// lines show the order across groups as well as within one.
struct Journal {
    std::vector<std::string> lines;
    /// The stand-in also asks for a tank and a cargo hold, so the run does not end
    /// for lack of them in its first frame.
    bool fillTankAndCargo = true;
    /// What the late group's probe saw when it initialised.
    std::function<void(Ecs::MainAspect&)> onLateInit;
};

// Stands in for the ship's creation, which comes first in the real list.
class ShipStandIn final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<Ecs::MainAspect&, Journal&>;
    // The parameters repeat the Inject list in type and order. Both are kept as references, so the
    // aspect and the journal have to outlive the system.
    ShipStandIn(Ecs::MainAspect& aspect, Journal& journal) : _aspect(aspect), _journal(journal) {}
    // Creates the ship entity with its tag and view component, which later init systems need to
    // find a player. The line is written last, so it appears only if the creation got through.
    void Init() override {
        const ecs::Entity ship = _aspect.PlayerTag.NewEntity();
        _aspect.Player.Add(ship);
        if (_journal.fillTankAndCargo) {
            // Only receives the new entities' ids, which are not needed. The fuel and capacity
            // requests sit on separate entities.
            ecs::Entity request;
            _aspect.AddFuelRequest.NewEntity(request).Value = 1000.f;
            _aspect.PlayerAddCapacityRequest.NewEntity(request).Value = 1000.f;
        }
        _journal.lines.push_back("ship created");
    }

private:
    Ecs::MainAspect& _aspect;
    Journal& _journal;
};

// Notes its group's Init and Run calls.
class Probe final : public ecs::IInitSystem, public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<Ecs::MainAspect&, ecs::SystemGroup&, Journal&>;
    // The group is injected too, so one class can serve the three groups and tell them apart by
    // name.
    Probe(Ecs::MainAspect& aspect, ecs::SystemGroup& group, Journal& journal)
        : _aspect(aspect), _group(group), _journal(journal) {}
    // Writes the group's name plus " init", for example "LateUpdate Systems init". In the late
    // group it then calls the test's hook, after that group's own systems have initialised. The
    // hook is tested first because calling an empty std::function throws.
    void Init() override {
        _journal.lines.push_back(_group.Name() + " init");
        if (_group.Name() == Ecs::EcsBootstrap::LateTickGroupName && _journal.onLateInit) _journal.onLateInit(_aspect);
    }
    // One line per run of the group, so a frame that runs the three groups adds three lines.
    void Run() override { _journal.lines.push_back(_group.Name() + " run"); }

private:
    Ecs::MainAspect& _aspect;
    ecs::SystemGroup& _group;
    Journal& _journal;
};

/// The real bootstrap with a ship stand-in ahead of the initialisation list and a
/// probe after each group's own systems.
class ProbedBootstrap final : public Ecs::EcsBootstrap {
public:
    using EcsBootstrap::EcsBootstrap;
    // Held here as well as by the groups, so the lines stay readable after the groups are
    // destroyed. A test that wants to change the journal's settings has to do it before
    // Initialize.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    // Called with the update group after the bootstrap's own init systems were added. Left empty,
    // it adds nothing.
    std::function<void(ecs::SystemGroup&)> extraInitSystems;

protected:
    // The journal is registered as a service first, because ShipStandIn asks for it. ShipStandIn
    // is added before the base class's list, so the ship exists when the real init systems start.
    void SetupInitSystems() override {
        TickSystems()->AddService(journal);
        TickSystems()->Add<ShipStandIn>();
        EcsBootstrap::SetupInitSystems();
        if (extraInitSystems) extraInitSystems(*TickSystems());
    }
    // No journal is registered here: the update group already has it from SetupInitSystems. Adding
    // Probe after the base call puts it behind the game's systems, so its line means that they
    // have been through their turn.
    void SetupRunSystems() override {
        EcsBootstrap::SetupRunSystems();
        TickSystems()->Add<Probe>();
    }
    // A service belongs to one group, so the journal is registered again for this one before Probe
    // is added.
    void SetupFixedUpdateSystems() override {
        EcsBootstrap::SetupFixedUpdateSystems();
        FixedTickSystems()->AddService(journal);
        FixedTickSystems()->Add<Probe>();
    }
    // Probe comes last here too. Its Init is therefore the point at which onLateInit sees the
    // finished set-up.
    void SetupLateUpdateSystems() override {
        EcsBootstrap::SetupLateUpdateSystems();
        LateTickSystems()->AddService(journal);
        LateTickSystems()->Add<Probe>();
    }
};

/// A run scene's services around a probed bootstrap.
struct BootstrapScene {
    // The members below are built in declaration order and many use earlier ones, so moving one up
    // can hand an unset pointer to another. Talents and modules are kept as members because tests
    // fill or read these fakes while the run uses the same objects.
    std::shared_ptr<FakeTalents> talents = std::make_shared<FakeTalents>();
    std::shared_ptr<FakeModules> modules = std::make_shared<FakeModules>();
    // Owns the profile and the container that the next members take their objects from, so it has
    // to come before them.
    ProfileTests::ProfileWorld profileWorld;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile = profileWorld.profile;
    // The database knows the core resource and has an empty list of other resources.
    std::shared_ptr<Game::Items::Configs::ItemsDatabase> items = std::make_shared<Game::Items::Configs::ItemsDatabase>(
        "items_database", CargoTests::CoreResource,
        std::vector<std::shared_ptr<const Game::Items::Configs::ResourceConfig>>{});
    // Kept as a member so that tests can check that the groups were given this very object. The
    // items database is passed on to it and must therefore be built first.
    std::shared_ptr<Ecs::ConfigsContainerForEcs> configs = std::make_shared<Ecs::ConfigsContainerForEcs>(
        std::make_shared<Game::Player::Configs::PlayerCreationConfig>(), nullptr, items);
    // The profile's own record: the run writes it through the profile's clock.
    std::shared_ptr<Analytics::Data::AnalyticsData> analytics =
        profileWorld.container->Get<Analytics::Data::AnalyticsData>();
    // Shared by the level completion controller and the resources provider further down.
    std::shared_ptr<CargoTests::FakeCommands> commands = std::make_shared<CargoTests::FakeCommands>();
    // The wallet and the trophy service work on the scene's own profile and are passed both to
    // completeLevel and to the injected services, so both sides act on the same objects.
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet =
        std::make_shared<Meta::Data::Providers::PlayerCurrencyProvider>(profile);
    std::shared_ptr<Meta::Trophies::Services::TrophyService> trophies =
        std::make_shared<Meta::Trophies::Services::TrophyService>(profile, nullptr);
    // Kept as a member because the destructor has to dispose it. It gets no module services and an
    // empty planet list, and its analytics go to a recording service.
    std::shared_ptr<Game::LevelCompletion::Controllers::CompleteLevelController> completeLevel =
        std::make_shared<Game::LevelCompletion::Controllers::CompleteLevelController>(
            profile, std::vector<std::shared_ptr<Meta::Modules::Services::IModulesService>>{},
            std::make_shared<Game::Planet::Configs::PlanetsDataBase>(
                std::vector<std::shared_ptr<const Game::Planet::Configs::PlanetConfig>>{}),
            wallet, trophies, commands,
            std::make_shared<Analytics::Services::GameAnalytics>(
                profile, std::make_shared<Analytics::Services::RecordingAnalyticsService>()));
    // Collects the services the systems ask for by type. Some are the members above, others exist
    // only in this list. Talents and modules are wrapped around the scene's fakes, so a talent
    // pushed before Initialize reaches the run. A system that needs a further service needs an
    // entry here as well.
    std::shared_ptr<Ecs::InjectEcsData> injectEcsData =
        std::make_shared<Ecs::InjectEcsData>(std::vector<std::shared_ptr<Ecs::IEcsInjectable>>{
            configs, std::make_shared<Game::Talents::Services::OpenedTalentsEcsData>(talents),
            std::make_shared<Game::Modules::Services::ActiveModulesEcsData>(modules),
            std::make_shared<Game::PlayTime::Services::PlayTimeEcsData>(
                std::make_shared<Analytics::Services::GamePlayTimeUpdater>(profile)),
            std::make_shared<Game::Player::Providers::PlayerParametersProvider>(
                std::make_shared<Game::Knockback::Configs::KnockBackPlayerConfig>()),
            std::make_shared<Game::Blocks::Providers::BlocksConfigsProvider>(
                std::make_shared<Game::Blocks::Configs::PlanetBlocksConfig>()),
            std::make_shared<Game::FX::VfxFactory>(),
            std::make_shared<Game::LaserRay::Factories::LaserRayFactory>(
                std::make_shared<Game::LaserRay::Pools::LaserRayPool>(
                    std::make_shared<engine::Prefab>(Game::LaserRay::View::LaserRayViewTemplate::Path,
                                                     &Game::LaserRay::View::LaserRayViewTemplate::Build),
                    nullptr)),
            std::make_shared<Game::Rockets::Factories::RocketsFactory>(
                std::make_shared<Game::Rockets::Pools::RocketViewPool>(
                    std::make_shared<engine::Prefab>(Game::Rockets::View::RocketViewTemplate::Path,
                                                     &Game::Rockets::View::RocketViewTemplate::Build),
                    nullptr)),
            std::make_shared<Game::Orbs::Factories::OrbViewFactory>(std::make_shared<Game::Orbs::Pools::OrbViewPool>(
                std::make_shared<engine::Prefab>(Game::Orbs::View::OrbViewTemplate::Path,
                                                 &Game::Orbs::View::OrbViewTemplate::Build),
                nullptr)),
            std::make_shared<Game::Fuel::Providers::FuelConsumeProvider>(
                std::make_shared<Game::Fuel::Configs::FuelConfig>()),
            std::make_shared<Meta::Quests::Services::QuestsWrapper>(),
            std::make_shared<Game::Vibrations::Services::VibrationEcsWrapper>(nullptr),
            std::make_shared<Game::Hud::Services::GameHUDController>(nullptr),
            std::make_shared<Game::Resources::Providers::PlayerResourcesProvider>(profile, commands), wallet, trophies,
            completeLevel, std::make_shared<Game::ScreenEffects::Services::ScreenEffectsMediator>()});
    // Tests subscribe here before Initialize to be told when the world is created.
    std::shared_ptr<Ecs::MainAspectProvider> provider = std::make_shared<Ecs::MainAspectProvider>();
    // Declared last because it uses the members above; as members are destroyed in reverse order,
    // it is also the first of them to go. Building it starts nothing: the test calls Initialize
    // itself.
    ProbedBootstrap bootstrap{injectEcsData, provider, nullptr, profile};

    // A destructor's body runs before the members are destroyed, so the controller is disposed
    // while the profile, wallet and trophies it was given still exist.
    ~BootstrapScene() { completeLevel->Dispose(); }

    std::vector<std::string>& Lines() { return bootstrap.journal->lines; }
    // Plays one frame in the order fixed update, update, late update, which is the order in which
    // tests expect the three run lines. Calling it before Initialize or after disposal is allowed
    // and writes nothing.
    void Frame() {
        bootstrap.FixedTick();
        bootstrap.Tick();
        bootstrap.LateTick();
    }
};

}  // namespace RunWorldTest
