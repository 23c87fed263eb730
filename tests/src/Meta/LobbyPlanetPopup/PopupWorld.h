/*
 * Builds a working lobby planet popup for tests: real providers and services over one shared
 * profile, with recording or hand-answered doubles for the map, vibration, ads, windows and scene
 * changes. PopupWorld's constructor fills the configs, wires the services into each other and into
 * a container, and makes the model, but shows nothing. Open then gives the model a planet id,
 * instantiates the view and steps the frame loop until the presenter has opened. After that a test
 * acts on the view or presenter and reads the outcome from the profile-backed providers or from
 * what the doubles recorded.
 */
#pragma once

#include "Analytics/Services/GameAnalytics.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "Game/Items/Configs/ItemsDatabase.h"
#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/Commands/CommandsInstaller.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "packages/vibration/IVibrationController.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/GlobalMap/Services/IGlobalMapService.h"
#include "Meta/GlobalMap/View/GlobalMapPlanetView.h"
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningDatabase.h"
#include "Meta/LobbyPlanetPopup/Models/LobbyPlanetPopupModel.h"
#include "Meta/LobbyPlanetPopup/Presenters/LobbyPlanetPopupPresenter.h"
#include "Meta/LobbyPlanetPopup/View/LobbyPlanetPopupTemplate.h"
#include "Meta/LobbyPlanetPopup/View/LobbyPlanetPopupView.h"
#include "Meta/PlanetDestruction/Configs/PlanetDestroyConfig.h"
#include "Meta/PlanetDestruction/Services/DestroyPlanetViewService.h"
#include "Meta/Planets/Providers/PlayerPlanetsProvider.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/IdleResourceMining/Data/MiningProgressSaveData.h"
#include "Meta/IdleResourceMining/Data/PlanetIdleResourceMiningSaveData.h"
#include "Meta/Shuttles/Configs/ShuttlesConfig.h"
#include "Meta/Shuttles/Data/ShuttleSaveData.h"
#include "Meta/Shuttles/Data/ShuttleSlotSaveData.h"
#include "Meta/Trophies/Configs/TrophiesConfig.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "tests/support/AdsServiceDoubles.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"
#include "packages/windows/Common/ModelsFactory.h"
#include "tests/src/Meta/Lobby/LobbyTestWindowService.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/SceneTestDoubles.h"
#include "tests/support/WindowTestDoubles.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PopupTests {

using Meta::IdleResourceMining::Configs::IdlePlanetMiningData;

/// The map as far as destruction sees it: one view per planet, removals recorded.
class FakeGlobalMap final : public Meta::GlobalMap::Services::IGlobalMapService {
public:
    // Filled by the test with pointers the map does not own, so each view has to outlive its use
    // here. A planet left out is looked up as null.
    std::map<std::string, Meta::GlobalMap::View::GlobalMapPlanetView*> views;
    // Ids in call order, repeats included, so a test can see a planet being removed twice.
    std::vector<std::string> removed;
    core::Event<> mapReady;

    // Views count as created from the start, so code that checks this first has no need of
    // mapReady, which nothing in this class raises.
    bool IsPlanetViewsCreated() const override { return true; }
    core::Event<>& OnMapReady() override { return mapReady; }
    engine::Vector2 GetGlobalMapSize() const override { return {}; }
    Meta::GlobalMap::View::GlobalMapView* GetGlobalMap() const override { return nullptr; }
    // Uses find rather than indexing, so asking for an unknown planet yields null and adds no
    // entry to the map.
    Meta::GlobalMap::View::GlobalMapPlanetView* GetGlobalMapPlanetView(const std::string& id) const override {
        auto it = views.find(id);
        return it == views.end() ? nullptr : it->second;
    }
    std::optional<engine::Vector3> GetPlanetPosition(const std::string&) const override { return std::nullopt; }
    // Records the request and leaves `views` alone: the same planet's view can still be looked up
    // after its removal.
    void RemovePlanetView(const std::string& id) override { removed.push_back(id); }
    // Already completed on return, so waiting for it takes no frames.
    tasks::Task<> Initialize() override { return tasks::Task<>::Completed(); }
};

class CountingVibration final : public Vibration::IVibrationController {
public:
    // Rises by one for each Haptic call, whatever the preset. ContinuousHaptic does not touch it.
    int haptics = 0;
    void Initialize() override {}
    void Haptic(sdk::HapticPreset) override { ++haptics; }
    void SetVibrationState(bool) override {}
    bool IsVibrationEnabled() const override { return true; }
    void ContinuousHaptic(float, float, float) override {}
};

/// Rewarded videos answered by the test.
class HeldAds final : public Tests::AdsServiceBase {
public:
    // One entry per ShowRewarded call. Answer does not clear it, so it remains the full history of
    // requests while `pending` empties.
    std::vector<std::string> placements;
    std::vector<std::function<void(bool)>> pending;
    // Never calls back from here: the caller stays in its waiting state until the test calls
    // Answer, which lets a test look at the popup in between.
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onResult) override {
        placements.push_back(placement);
        pending.push_back(std::move(onResult));
    }
    // Gives the same result to every waiting request, in the order they came. The list is moved
    // out first because a callback may ask for another video: that request lands in the emptied
    // `pending` and waits for the next Answer, instead of growing the vector being looped over.
    // With nothing waiting this does nothing.
    void Answer(bool watched) {
        auto callbacks = std::move(pending);
        pending.clear();
        for (auto& c : callbacks) c(watched);
    }
};

/// The popup model with the engineering unlock set by the test.
class TestPopupModel final : public Meta::LobbyPlanetPopup::Models::LobbyPlanetPopupModel {
public:
    using LobbyPlanetPopupModel::LobbyPlanetPopupModel;
    // Read afresh on each call, so a test may flip it after the model has been built. It starts as
    // true, which lets destruction tests run without further setup.
    bool destroyUnlocked = true;
    bool IsDestroyButtonVisible() const override { return destroyUnlocked; }
};

// Makes a planet's mining data with two levels, the second yielding twice the first: the default
// perTrip of 10 gives {10, 0} and {20, 100}. Shares are copied as given, neither scaled nor
// checked, so the caller has to make them add up to 1, as 0.6 and 0.4 do for p_2.
inline IdlePlanetMiningData Mining(const std::string& planet, std::vector<std::pair<std::string, float>> shares,
                                   float duration = 60.f, double perTrip = 10.0) {
    IdlePlanetMiningData data(planet, duration);
    data.miningLevels = {{perTrip, 0}, {perTrip * 2, 100}};
    for (auto& [item, share] : shares) data.itemsPercentages.push_back({item, share});
    return data;
}

/// Four planets p_1..p_4 with idle mining and destruction data, over a fresh profile.
struct PopupWorld {
    // Declared first, so it is built before the other members and destroyed after them.
    Tests::FrameLoop loop;
    ProfileTests::ProfileWorld profileWorld;
    // Copied from profileWorld, which must stay declared above it because members are initialised
    // in declaration order. The providers and the model are all given this same profile.
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile = profileWorld.profile;
    std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planets;
    std::shared_ptr<Meta::IdleResourceMining::Configs::IdleResourceMiningDatabase> mining =
        std::make_shared<Meta::IdleResourceMining::Configs::IdleResourceMiningDatabase>();
    std::shared_ptr<Game::Items::Configs::ItemsDatabase> items;
    std::shared_ptr<Meta::PlanetDestruction::Configs::PlanetDestroyConfig> destroyConfig =
        std::make_shared<Meta::PlanetDestruction::Configs::PlanetDestroyConfig>();
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet;
    // One to three stars.
    std::shared_ptr<Meta::Shuttles::Configs::ShuttlesConfig> shuttles = [] {
        auto config = std::make_shared<Meta::Shuttles::Configs::ShuttlesConfig>();
        config->infoToStars = {{1.f, "shuttles/shuttle_1", engine::Color::White()},
                               {1.5f, "shuttles/shuttle_2", engine::Color::White()},
                               {2.f, "shuttles/shuttle_3", engine::Color(1.f, 0.8f, 0.4f, 1.f)}};
        return config;
    }();
    // Kept apart from `analytics`, which is built on top of it, so tests can read what was
    // recorded.
    std::shared_ptr<Analytics::Services::RecordingAnalyticsService> statistics =
        std::make_shared<Analytics::Services::RecordingAnalyticsService>();
    std::shared_ptr<Analytics::Services::GameAnalytics> analytics;
    std::shared_ptr<Tests::RecordingSceneTransition> transition = std::make_shared<Tests::RecordingSceneTransition>();
    std::shared_ptr<LobbyTests::LobbyTestWindowService> windows =
        std::make_shared<LobbyTests::LobbyTestWindowService>();
    std::shared_ptr<Meta::Quests::Services::QuestsWrapper> quests =
        std::make_shared<Meta::Quests::Services::QuestsWrapper>();
    std::shared_ptr<FakeGlobalMap> map = std::make_shared<FakeGlobalMap>();
    std::shared_ptr<CountingVibration> vibration = std::make_shared<CountingVibration>();
    std::shared_ptr<HeldAds> ads = std::make_shared<HeldAds>();
    di::Container scene;
    std::shared_ptr<Infrastructure::Commands::ICommandsService> commands;
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources;
    std::shared_ptr<Meta::Planets::Providers::PlayerPlanetsProvider> playerPlanets;
    std::shared_ptr<Meta::Trophies::Services::TrophyService> trophies;
    std::shared_ptr<Meta::PlanetDestruction::Services::DestroyPlanetViewService> destroyService;

    std::shared_ptr<TestPopupModel> model;
    std::shared_ptr<Meta::LobbyPlanetPopup::Presenters::LobbyPlanetPopupPresenter> presenter;
    // Not owned here and null until Open has run. A second Open points it at the new view without
    // destroying the earlier object.
    Meta::LobbyPlanetPopup::View::LobbyPlanetPopupView* view = nullptr;

    PopupWorld() {
        std::vector<std::shared_ptr<const Game::Planet::Configs::PlanetConfig>> configs;
        // Amounts grow with the index so that a sum tells which planet it came from: p_3 costs 300
        // soft or 30 hard and gives 21 experience.
        for (int i = 1; i <= 4; ++i) {
            auto config = std::make_shared<Game::Planet::Configs::PlanetConfig>();
            config->id = "p_" + std::to_string(i);
            config->planetName = "Planet" + std::to_string(i);
            config->softCostToOpen = 100.0 * i;
            config->hardCostToPlayCompleted = 10.0 * i;
            config->experienceForGlobalMapDestroy = 7 * i;
            configs.push_back(config);
        }
        planets = std::make_shared<Game::Planet::Configs::PlanetsDataBase>(configs);
        std::vector<std::shared_ptr<const Game::Items::Configs::ResourceConfig>> list;
        // The name equals the id, so a text showing an item can be compared with the id directly.
        // core_crystal is listed too, since both the items database and the destruction rewards
        // below refer to it by id.
        for (const char* id : {"stone", "iron_ore", "silicon", "core_crystal"}) {
            auto item = std::make_shared<Game::Items::Configs::ResourceConfig>();
            item->id = id;
            item->name = id;
            list.push_back(item);
        }
        items = std::make_shared<Game::Items::Configs::ItemsDatabase>("items", "core_crystal", list);
        // p_1 and p_2 split their yield between two resources, while p_3 and p_4 give a single one
        // at full share, so both shapes are at hand.
        mining->planetDatas = {Mining("p_1", {{"stone", 0.5f}, {"iron_ore", 0.5f}}),
                               Mining("p_2", {{"stone", 0.6f}, {"silicon", 0.4f}}), Mining("p_3", {{"stone", 1.f}}),
                               Mining("p_4", {{"iron_ore", 1.f}})};
        // Three times the 60 that Mining uses as its default duration.
        destroyConfig->timeToCountRewardedResources = 180.f;
        destroyConfig->rewardedMultiplier = 2;
        // Stops at p_3, so p_4 can be mined but has no destruction entry, which gives tests a
        // planet of that kind.
        for (int i = 1; i <= 3; ++i) {
            Meta::PlanetDestruction::Configs::PlanetDestroyData data("p_" + std::to_string(i), "core_crystal", 5);
            data.HardCostToDestroyPlanet = 20;
            destroyConfig->planetDestroyDatas.push_back(data);
        }

        wallet = std::make_shared<Meta::Data::Providers::PlayerCurrencyProvider>(profile);
        wallet->Initialize();
        analytics = std::make_shared<Analytics::Services::GameAnalytics>(profile, statistics);
        scene.Bind<Infrastructure::SceneLoading::ISceneLoader>().FromInstance(
            std::make_shared<Tests::RecordingSceneLoader>());
        scene.Install<Infrastructure::Commands::CommandsInstaller>();
        // Resolved only after the installer has run, and before the resources provider and the
        // destruction service, which are both handed this pointer.
        commands = scene.Resolve<Infrastructure::Commands::ICommandsService>();
        playerPlanets = std::make_shared<Meta::Planets::Providers::PlayerPlanetsProvider>(profile, planets);
        resources = std::make_shared<Game::Resources::Providers::PlayerResourcesProvider>(profile, commands);
        trophies = std::make_shared<Meta::Trophies::Services::TrophyService>(
            profile, std::make_shared<Meta::Trophies::Configs::TrophiesConfig>(
                         Meta::Trophies::Configs::TrophiesConfig{{{"t1", 1, 100000}, {"t2", 2, 100000}}}));
        // Takes commands, trophies and playerPlanets by pointer, so it has to come after all three
        // are made: built earlier, it would be handed null.
        destroyService = std::make_shared<Meta::PlanetDestruction::Services::DestroyPlanetViewService>(
            map, destroyConfig, commands, vibration, trophies, playerPlanets);
        // The container gets the very instances held as members, so whatever resolves them through
        // it changes the state that tests read.
        scene.Bind<Meta::Planets::Providers::PlayerPlanetsProvider>().FromInstance(playerPlanets);
        scene.Bind<Analytics::Services::IGameAnalytics>().FromInstance(analytics);
        scene.Bind<Meta::PlanetDestruction::Services::DestroyPlanetViewService>().FromInstance(destroyService);
        // What the forced shop is opened with.
        scene.Bind<Windows::IWindowService>().FromInstance(windows);
        // Bound through a factory because ModelsFactory is constructed from the container that
        // resolves it.
        scene.Bind<Windows::Common::ModelsFactory>().FromFactory(
            [](di::Container& owner) { return std::make_shared<Windows::Common::ModelsFactory>(owner); });
        scene.Bind<Meta::Data::Providers::PlayerCurrencyProvider>().FromInstance(wallet);

        // The starting point for each test: p_1 open, p_2 locked and nothing completed. p_3 and
        // p_4 are in neither list, so a test that needs them in some state has to put them there.
        profile->OpenedPlanets() = {"p_1"};
        profile->LockedPlanets() = {"p_2"};
        profile->CompletedPlanetIds().clear();
        // Comes last because it takes the wallet and resources made above. One dependency is
        // passed as null, so tests on this world cannot rely on it.
        model = std::make_shared<TestPopupModel>(planets, mining, profile, items, wallet, destroyConfig, nullptr,
                                                 resources, shuttles);
    }

    /// The popup shown for a planet.
    void Open(const std::string& planetId) {
        // Set before the presenter is built and opened, so that the opening already works with
        // this planet.
        model->PlanetId = planetId;
        Meta::LobbyPlanetPopup::View::LobbyPlanetPopupTemplate::Register();
        // The template has to be registered before this line, which loads the prefab by the
        // template's path and dereferences the result at once.
        auto* object = engine::Object::Instantiate(
            *engine::Resources::Load<engine::Prefab>(Meta::LobbyPlanetPopup::View::LobbyPlanetPopupTemplate::Path));
        view = object->GetComponent<Meta::LobbyPlanetPopup::View::LobbyPlanetPopupView>();
        // The window service goes in as a reference and the view as a plain pointer, so the
        // presenter relies on this world staying alive. One argument is null here as well.
        presenter = std::make_shared<Meta::LobbyPlanetPopup::Presenters::LobbyPlanetPopupPresenter>(
            model, view, *windows, commands, transition, analytics, quests, nullptr, ads);
        auto opening = presenter->ConstructWindow();
        // Opening is a task that advances as frames are stepped. The loop runs until it completes,
        // with 60 as the limit, so a test gets the popup already open.
        loop.StepUntil([&] { return opening.IsCompleted(); }, 60);
        opening.GetResult();
    }

    // Asks the provider rather than the profile, so tests see the count as the game code does.
    double Resource(const std::string& id) { return resources->GetResourceCount(id); }

    /// A slot holding a shuttle of `stars`, mining `planet`.
    void MineWithShuttle(const std::string& planet, int32_t stars) {
        // The ids are fixed: the shuttle goes into shuttleSlot_1, and the mining progress names
        // that slot, not the shuttle. All the slot strings must match for the planet to lead back
        // to the shuttle and its stars. Call this once per world, since a second call would add
        // the same ids again.
        auto shuttle = std::make_shared<Meta::Shuttles::Data::ShuttleSaveData>("shuttle_1", stars);
        profile->AddShuttle(shuttle);
        profile->AddShuttleSlot(std::make_shared<Meta::Shuttles::Data::ShuttleSlotSaveData>("shuttleSlot_1"));
        profile->AddShuttleToSlot("shuttleSlot_1", shuttle->ID());
        // The mining data is dereferenced without a check, so `planet` has to be one the profile
        // holds such data for. Progress starts at 0.0.
        profile->GetPlanetMiningData(planet)->SetStartMiningProgressData(
            std::make_shared<Meta::IdleResourceMining::Data::MiningProgressSaveData>("shuttleSlot_1", 0.0));
    }
};

}  // namespace PopupTests
