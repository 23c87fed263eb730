/*
 * Checks that the debug commands work on the real services while the lobby is loaded and do
 * nothing at other times. The fixture composes the project on a temporary save folder; the tests
 * then load the lobby, raise the provider's static events directly, without the console, and read
 * the effect back from the profile, the currencies and the services of the lobby's container.
 * Loading the lobby is what brings the handler, so a raise before it or after its unloading has to
 * leave the state alone. Expected values are mostly differences from a reading taken just before,
 * since the starting state is not fixed here.
 */
#include "DebugMenu/DebugCommandsProvider.h"
#include "Game/Items/Configs/ItemsDatabase.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/Composition/EngineScenes.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/LockButton/FeatureType.h"
#include "Meta/Modules/Services/ModulesService.h"
#include "Meta/MultiplierBoosters/Services/CraftingTimerMultiplierBoostersService.h"
#include "Meta/MultiplierBoosters/Services/MeltingTimerMultiplierBoostersService.h"
#include "RateUs/Presenters/RateUsPresenter.h"
#include "packages/windows/Keeper/WindowsKeeper.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/Mediation/StandInMediationSdk.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using DebugMenu::DebugCommandsProvider;
using Infrastructure::Scenes;
using Infrastructure::Composition::ProjectContext;
using Meta::LockButton::FeatureType;

// The composed game on a save folder of the test's own; the handler comes with the lobby.
class DebugCommandsInLobby : public ::testing::Test {
protected:
    // The old path is read in the initialiser list, before the body replaces it, so that the
    // destructor can put it back.
    DebugCommandsInLobby() : _previous(engine::Application::PersistentDataPath()) {
        engine::Application::SetPersistentDataPath(_dir.Path().string());
        // Composing comes after the path is set, so that services which look up the save folder
        // find the test's own.
        project.Compose();
        profile = project.Application().Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
        currencies = project.Application().Resolve<Meta::Data::Providers::PlayerCurrencyProvider>();
    }
    ~DebugCommandsInLobby() override {
        // The project is disposed while the path still points at the temporary folder. Anything it
        // writes on closing lands there and not in the previous folder, and _dir itself goes only
        // after this body.
        project.Dispose();
        engine::Application::SetPersistentDataPath(_previous);
    }

    // Loads the lobby straight through the project and gives it 30 frames to start. The check is
    // an EXPECT because an ASSERT cannot be used in a function that returns a value. The container
    // belongs to the project, so the reference is good only until the scene is unloaded.
    di::Container& LoadLobby() {
        EXPECT_TRUE(project.LoadScene(Scenes::Lobby));
        loop.Step(30);
        return *project.SceneContainer(Scenes::Lobby);
    }

    // Every command that changes the wallet, the resources, the modules, the shuttles,
    // the planets or the boosters, once each.
    static void RaiseStateCommands() {
        DebugCommandsProvider::OnAddCoins().Raise(100);
        DebugCommandsProvider::OnAddHard().Raise(7);
        DebugCommandsProvider::OnAddResources().Raise("stone", 5);
        DebugCommandsProvider::OnAddModule().Raise("module_engine", 1, 3);
        DebugCommandsProvider::OnAddShuttle().Raise(2, 1);
        DebugCommandsProvider::OnAddCompletedPlanet().Raise("p_3");
        DebugCommandsProvider::OnAddMeltingTimerBooster().Raise("debug_melt", 2.f, 60.f);
        DebugCommandsProvider::OnEnableBaseMissions().Raise();
    }

    // Holds values that the profile and the currencies give without a lobby container, so it can
    // be taken before the lobby loads and after it is gone.
    struct Snapshot {
        double coins, hard;
        size_t modules;
        int32_t shuttles;
        bool planet, baseMissions;
        // The defaulted comparison goes member by member and compares the doubles exactly, so the
        // smallest change to the wallet counts.
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() {
        // The values are matched to the members by position, so their order must follow the
        // declaration.
        return {currencies->GetCoinsCount(), currencies->GetHardCount(),        profile->AllModules().size(),
                profile->ShuttlesCount(),    profile->IsPlanetCompleted("p_3"), profile->IsBaseMissionsEnabled()};
    }

    // Members are destroyed in reverse order: the two service pointers are let go first, then the
    // project, then the folder and last the frame loop.
    Tests::FrameLoop loop;
    Tests::TempDir _dir;
    std::string _previous;
    ProjectContext project{[](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
                           Infrastructure::Composition::GameScenes()};
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile;
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> currencies;
};

TEST_F(DebugCommandsInLobby, EachCommandReachesItsService) {
    di::Container& lobby = LoadLobby();
    auto resources = lobby.Resolve<Game::Resources::Providers::PlayerResourcesProvider>();
    auto items = lobby.Resolve<Game::Items::Configs::ItemsDatabase>();
    auto modules = lobby.Resolve<Meta::Modules::Services::ModulesService>();
    // Taken with the lobby already running, so whatever loading it changes is not put down to the
    // commands.
    const Snapshot before = Take();

    DebugCommandsProvider::OnAddCoins().Raise(100);
    DebugCommandsProvider::OnAddHard().Raise(7);
    EXPECT_EQ(currencies->GetCoinsCount(), before.coins + 100);
    EXPECT_EQ(currencies->GetHardCount(), before.hard + 7);

    const double stone = resources->GetResourceCount("stone");
    DebugCommandsProvider::OnAddResources().Raise("stone", 5);
    EXPECT_EQ(resources->GetResourceCount("stone"), stone + 5);
    DebugCommandsProvider::OnTryRemoveResource().Raise("stone", 3);
    EXPECT_EQ(resources->GetResourceCount("stone"), stone + 2);
    // A removal is all or nothing: with 1e9 asked for, the count stays at the stone + 2 left by
    // adding 5 and taking 3, and does not drop to zero.
    DebugCommandsProvider::OnTryRemoveResource().Raise("stone", 1e9);
    EXPECT_EQ(resources->GetResourceCount("stone"), stone + 2) << "more than held removes nothing";

    // Read again after the stone commands and kept in the database's order, so that counts[i]
    // belongs to items[i] below.
    std::vector<double> counts;
    for (const auto& item : items->items) counts.push_back(resources->GetResourceCount(item->Id()));
    DebugCommandsProvider::OnAddAllResources().Raise(10);
    for (size_t i = 0; i < items->items.size(); ++i)
        EXPECT_EQ(resources->GetResourceCount(items->items[i]->Id()), counts[i] + 10) << items->items[i]->Id();

    int updates = 0;
    // The subscription is held in a local so that it lasts through the raise.
    auto updated = modules->ModulesUpdated().Subscribe([&] { ++updates; });
    DebugCommandsProvider::OnAddModule().Raise("module_engine", 1, 3);
    // The list grows by a single entry although the last argument is 3. This is an ASSERT because
    // back() on an empty list would be undefined.
    ASSERT_EQ(profile->AllModules().size(), before.modules + 1);
    EXPECT_EQ(profile->AllModules().back()->level, 1);
    EXPECT_EQ(updates, 1) << "the windows hear of the new module";

    DebugCommandsProvider::OnAddCompletedPlanet().Raise("p_3");
    EXPECT_TRUE(profile->IsPlanetCompleted("p_3"));

    // Both lists are taken by reference, so boosters added later show up in them. They belong to
    // the lobby's services and must not be used after the unload.
    auto& melting = lobby.Resolve<Meta::MultiplierBoosters::Services::MeltingTimerMultiplierBoostersService>()
                        ->BoostersData()
                        .MultiplierBoosters();
    auto& crafting = lobby.Resolve<Meta::MultiplierBoosters::Services::CraftingTimerMultiplierBoostersService>()
                         ->BoostersData()
                         .MultiplierBoosters();
    // The size is copied now, since the reference will show the grown list later.
    const size_t craftingBefore = crafting.size();
    DebugCommandsProvider::OnAddMeltingTimerBooster().Raise("debug_melt", 2.f, 60.f);
    ASSERT_FALSE(melting.empty());
    EXPECT_EQ(melting.back().id, "debug_melt");
    EXPECT_EQ(melting.back().multiplierValue, 2.f);
    EXPECT_EQ(melting.back().duration, 60.0);
    EXPECT_EQ(crafting.size(), craftingBefore) << "melting boosters stay apart";
    // A duration of -1 marks the booster as permanent, which IsPermanent confirms below.
    DebugCommandsProvider::OnAddCraftingTimerBooster().Raise("debug_craft", 3.f, -1.f);
    ASSERT_EQ(crafting.size(), craftingBefore + 1);
    EXPECT_TRUE(crafting.back().IsPermanent());

    DebugCommandsProvider::OnEnableBaseMissions().Raise();
    DebugCommandsProvider::OnEnableTemporaryMissions().Raise();
    EXPECT_TRUE(profile->IsBaseMissionsEnabled());
    EXPECT_TRUE(profile->IsTemporaryMissionsEnabled());

    int unlockAll = 0;
    // The check runs inside the handler, so it sees the profile at the moment of the event.
    // Raising the event before unlocking would fail here even though the final state was right.
    auto unlocked = profile->OnUnlockAllFeatures().Subscribe([&] {
        ++unlockAll;
        EXPECT_TRUE(profile->IsUnlockButtonFeature(FeatureType::Settings)) << "every feature before the event";
    });
    DebugCommandsProvider::OnUnlockAllFeature().Raise();
    EXPECT_EQ(unlockAll, 1);
    // Walks the enumeration itself, so a feature type added later is covered without a change
    // here.
    for (const auto& entry : EnumEntries(FeatureType{}))
        EXPECT_TRUE(profile->IsUnlockButtonFeature(entry.value)) << entry.name;

    auto mediation = project.Application().Resolve<sdk::StandInMediationSdk>();
    const int debuggers = mediation->DebuggerRequests();
    DebugCommandsProvider::OnShowMediationDebugger().Raise();
    EXPECT_EQ(mediation->DebuggerRequests(), debuggers + 1);

    auto keeper = lobby.Resolve<Windows::Keeper::WindowsKeeper>();
    DebugCommandsProvider::OnShowRateUs().Raise();
    // The popup takes some frames to appear. The same condition is checked again afterwards,
    // because the result of the wait is not looked at.
    loop.StepUntil([&] { return keeper->IsPresenterAvailable<RateUs::Presenters::RateUsPresenter>(); }, 120);
    EXPECT_TRUE(keeper->IsPresenterAvailable<RateUs::Presenters::RateUsPresenter>())
        << "the popup opens whatever its rules say";
    project.UnloadScene(Scenes::Lobby);
}

// Each argument is raised to 1 on its own: 0 stars and 0 shuttles give one shuttle of one star,
// while -2 stars and 2 shuttles give two of one star.
TEST_F(DebugCommandsInLobby, AddShuttleAddsAtLeastOneOfAtLeastOneStar) {
    LoadLobby();
    struct Case {
        int32_t stars, count, expectedStars, expectedCount;
    };
    for (const Case c : {Case{0, 0, 1, 1}, Case{3, 4, 3, 4}, Case{-2, 2, 1, 2}}) {
        const int32_t before = profile->ShuttlesCount();
        DebugCommandsProvider::OnAddShuttle().Raise(c.stars, c.count);
        ASSERT_EQ(profile->ShuttlesCount(), before + c.expectedCount) << c.stars << "," << c.count;
        int withStars = 0;
        for (const auto& shuttle : profile->SortShuttleDatas(false))
            if (shuttle->StarsCount() == c.expectedStars) ++withStars;
        // At least, not exactly: the profile carries over between the cases, so the one-star
        // shuttle of the first case is still counted in the third, where two more are added.
        EXPECT_GE(withStars, c.expectedCount) << c.stars << "," << c.count;
    }
    project.UnloadScene(Scenes::Lobby);
}

TEST_F(DebugCommandsInLobby, CommandsAreInertWithoutTheLobby) {
    const Snapshot start = Take();
    // The project is composed by now but no lobby has been loaded, so this shows that composing
    // alone does not connect the commands.
    RaiseStateCommands();
    EXPECT_EQ(Take(), start) << "before the lobby's handler starts";

    LoadLobby();
    project.UnloadScene(Scenes::Lobby);
    loop.Step(5);
    // A fresh reading, because a visit to the lobby may itself change the profile. Comparing with
    // the first one would mix that up with the commands.
    const Snapshot afterLobby = Take();
    RaiseStateCommands();
    // These two change nothing that a Snapshot holds. The reload is checked through the active
    // scene below; the popup request only has to pass quietly.
    DebugCommandsProvider::OnShowRateUs().Raise();
    DebugCommandsProvider::OnReloadGame().Raise();
    loop.Step(5);
    EXPECT_EQ(Take(), afterLobby) << "after it is disposed";
    EXPECT_NE(engine::SceneManager::ActiveSceneName(), Scenes::Game) << "no reload either";
}

TEST_F(DebugCommandsInLobby, ReloadGameLoadsTheRun) {
    // The engine's own scene loads, as the program makes them.
    Infrastructure::Composition::EngineScenes scenes(project);
    // Goes through the scene manager and not through LoadLobby, because the reload is read back
    // from the manager's active scene.
    engine::SceneManager::LoadScene(Scenes::Lobby);
    loop.Step(30);
    // Being in the lobby first makes the final check meaningful: the game scene can only have come
    // from the command.
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), Scenes::Lobby);
    DebugCommandsProvider::OnReloadGame().Raise();
    loop.StepUntil([&] { return engine::SceneManager::ActiveSceneName() == Scenes::Game; }, 300);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), Scenes::Game);
}

}  // namespace
