/*
 * Runs the composed game through its real scenes to show that talents work across them. One test
 * buys levels in the lobby and measures the ship in the next run; the other opens the talents
 * window and closes it with its own button. The fixture composes the project on a temporary save
 * folder, and services are resolved from the container of the scene that is loaded at that moment.
 * Scenes are unloaded before the next one is loaded, so what carries over has to live outside the
 * scene containers.
 */
#include "Ecs/EcsBootstrap.h"
#include "Ecs/MainAspect.h"
#include "Ecs/MainAspectProvider.h"
#include "Game/Fuel/Ecs/Components/FuelComponent.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Talents/Commands/DebugOpenTalentCommand.h"
#include "Meta/Talents/Presenters/TalentsWindowPresenter.h"
#include "Meta/Talents/Services/EngineeringTalentsService.h"
#include "Meta/Talents/Services/PlanetTalentsService.h"
#include "Meta/Talents/Services/RecipeTalentsService.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "Meta/Talents/View/TalentNode.h"
#include "Meta/Talents/View/TalentsWindowView.h"
#include "platform/engine/Application.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Infrastructure::Scenes;
using Infrastructure::Composition::ProjectContext;

// The composed game on a save folder of the test's own.
class TalentsAcrossScenes : public ::testing::Test {
protected:
    // The save path is switched before Compose, so the game starts from an empty folder and not
    // from the saves on this machine. The old path is remembered first, since it is a setting of
    // the whole process.
    TalentsAcrossScenes() : _previous(engine::Application::PersistentDataPath()) {
        engine::Application::SetPersistentDataPath(_dir.Path().string());
        project.Compose();
    }
    // Disposes the project while the path still points to the test's folder, so anything saved on
    // the way out lands there. Members are destroyed only after this body, so the folder still
    // exists.
    ~TalentsAcrossScenes() override {
        project.Dispose();
        engine::Application::SetPersistentDataPath(_previous);
    }

    // Needs the Game scene to be loaded. Returns the tank's maximum, which upgrades raise, and not
    // the fuel left in it.
    float ShipFuel() {
        auto& aspect = *project.SceneContainer(Scenes::Game)->Resolve<Ecs::MainAspectProvider>()->GetMainAspect();
        EXPECT_EQ(aspect.PlayerIt.Count(), 1u);
        return aspect.Fuel.Get(*aspect.PlayerIt.First()).Max;
    }

    // Members are destroyed in reverse order, so the project goes first and the temporary folder
    // and the frame loop outlive it.
    Tests::FrameLoop loop;
    Tests::TempDir _dir;
    std::string _previous;
    ProjectContext project{[](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
                           Infrastructure::Composition::GameScenes()};
};

// A level bought in the lobby is in the next run, and the planet tree charts its planet.
TEST_F(TalentsAcrossScenes, ALevelBoughtInTheLobbyReachesTheNextRun) {
    ASSERT_TRUE(project.LoadScene(Scenes::Game));
    // Measured before anything is bought, so the final check compares a difference and does not
    // depend on the ship's base value.
    const float baseFuel = ShipFuel();
    project.UnloadScene(Scenes::Game);

    ASSERT_TRUE(project.LoadScene(Scenes::Lobby));
    di::Container& lobby = *project.SceneContainer(Scenes::Lobby);
    auto talents = lobby.Resolve<Meta::Talents::Services::TalentsService>();
    auto resources = lobby.Resolve<Game::Resources::Providers::PlayerResourcesProvider>();
    auto wallet = lobby.Resolve<Meta::Data::Providers::PlayerCurrencyProvider>();
    // A new profile can afford nothing, so the change to true below comes from the added stone
    // alone.
    EXPECT_FALSE(talents->HasTalentsToPurchase());
    resources->AddResource("stone", 20);
    EXPECT_TRUE(talents->HasTalentsToPurchase()) << "the first fuel level costs the first run's stone";
    ASSERT_TRUE(talents->TryPurchaseTalent("fuel_talent", "debug"));
    // The 20 stone were the exact price, and no coins are involved in this level.
    EXPECT_EQ(resources->GetResourceCount("stone"), 0);
    EXPECT_EQ(wallet->GetCoinsCount(), 0);
    // The developer's purchase pays its own price.
    auto debugOpen = lobby.Resolve<Infrastructure::Commands::ICommandsService>()
                         ->GetCommand<Meta::Talents::Commands::DebugOpenTalentCommand>();
    ASSERT_TRUE(debugOpen->Execute("drone_talent"));
    ASSERT_TRUE(debugOpen->Execute("planetology_talent"));
    // Both refusals come back as false and not as an exception: the root has no further level, and
    // the other id is unknown.
    EXPECT_FALSE(debugOpen->Execute("base_talent")) << "at its maximum";
    EXPECT_FALSE(debugOpen->Execute("no_such_talent"));
    EXPECT_EQ(wallet->GetCoinsCount(), 0) << "paid exactly";
    auto profile = lobby.Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
    // Charting a planet puts it into the profile as a locked one, so true here means that the
    // planetology level took effect.
    EXPECT_TRUE(profile->IsPlanetLocked("p_2"));
    // The craft and engineering trees were not touched, so their unlocks have to stay off.
    EXPECT_FALSE(lobby.Resolve<Meta::Talents::Services::RecipeTalentsService>()->IsMeltingUnlocked());
    EXPECT_FALSE(lobby.Resolve<Meta::Talents::Services::EngineeringTalentsService>()->IsAsteroidsUnlocked());
    project.UnloadScene(Scenes::Lobby);

    ASSERT_TRUE(project.LoadScene(Scenes::Game));
    // This service comes from the new scene's container, so it can know of the purchases only
    // through state that outlived the lobby.
    auto runTalents = project.SceneContainer(Scenes::Game)->Resolve<Meta::Talents::Services::TalentsService>();
    // A zero-based index: 0 means that the first level is owned.
    EXPECT_EQ(runTalents->GetTalentIndex("fuel_talent"), 0);
    EXPECT_EQ(runTalents->GetDroneLevel(), 1);
    // 25 comes from the fuel talent and 10 from the drone level, and the two add up on top of the
    // base.
    EXPECT_FLOAT_EQ(ShipFuel(), baseFuel + 25 + 10) << "the fuel level and the drone level's fuel";
}

// The lobby opens the talents window as its feature window, built by the scene's container,
// and forgets it when its own close button hides it.
TEST_F(TalentsAcrossScenes, TheLobbyOpensAndClosesTheTalentsWindow) {
    ASSERT_TRUE(project.LoadScene(Scenes::Lobby));
    di::Container& scene = *project.SceneContainer(Scenes::Lobby);
    auto lobby = scene.Resolve<Meta::Lobby::Services::LobbyService>();
    ASSERT_TRUE(lobby->HasFeatureWindow(Meta::LockButton::FeatureType::Talents));
    auto opening = lobby->ShowFeatureWindow(Meta::LockButton::FeatureType::Talents);
    // Opening takes several frames, so the loop is stepped until it completes. Presenter and
    // window are looked up only after that.
    loop.StepUntil([&] { return opening.IsCompleted(); }, 300);
    opening.GetResult();
    auto* presenter = dynamic_cast<Meta::Talents::Presenters::TalentsWindowPresenter*>(lobby->LastPresenter());
    ASSERT_NE(presenter, nullptr);
    auto* view = dynamic_cast<Meta::Talents::View::TalentsWindowView*>(presenter->Window());
    ASSERT_NE(view, nullptr);
    const auto talents = scene.Resolve<Meta::Talents::Services::TalentsService>();
    // The window has one node for each talent the service knows, the root included.
    EXPECT_EQ(view->Nodes().size(), talents->GetAllTalents().size());
    // A few frames for the layout to settle before its limits are read.
    loop.Step(3);
    // Laid out on the screen's viewport: the scroll limits are those of a sized viewport.
    EXPECT_LT(view->Layout().Bottom(), view->Layout().ContainerSize().y / 2);

    // A counter and not a flag, so a closing that is announced twice fails as well.
    int closings = 0;
    auto closed = lobby->OnManualClosingWindow().Subscribe([&] { ++closings; });
    view->exitButton->closeButton->Press();
    // Gives the hiding time to finish, since the lobby drops its presenter only as a result of it.
    // The raw presenter and view pointers from above are not used after this point.
    loop.Step(60);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(lobby->LastPresenter(), nullptr);
    project.UnloadScene(Scenes::Lobby);
}

}  // namespace
