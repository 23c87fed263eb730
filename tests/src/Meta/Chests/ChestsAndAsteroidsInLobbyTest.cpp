/*
 * Runs the composed project in a temporary data directory and follows one asteroid from unlock to
 * window. The fixture composes the application with the game's scenes, and the test loads the
 * lobby and resolves services from its container. It unlocks asteroids through the talent command,
 * marks one as pending in the profile, and steps frames by hand until the service has spawned it.
 * The view on the map is then passed to the click actions, and the number of open popups shows the
 * result.
 */
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Asteroids/Services/AsteroidService.h"
#include "Meta/Asteroids/View/AsteroidGlobalMapView.h"
#include "Meta/Asteroids/View/AsteroidView.h"
#include "Meta/Chests/Services/ChestService.h"
#include "Meta/GlobalMap/Input/IAsteroidClickAction.h"
#include "Meta/Talents/Services/EngineeringTalentsService.h"
#include "packages/windows/IWindowService.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

// The talent command is built from these.
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Talents/Commands/DebugOpenTalentCommand.h"
#include "Meta/Talents/Services/TalentsService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Infrastructure::Scenes;

// Members are destroyed in reverse order of declaration, so project goes before the temporary
// directory that its data path pointed to.
class ChestsAndAsteroidsInLobby : public ::testing::Test {
protected:
    // The old data path is read in the initializer list, before the body replaces it. The new path
    // has to be in place before Compose, so that whatever composing reads or writes there lands in
    // the temporary directory.
    ChestsAndAsteroidsInLobby() : _previous(engine::Application::PersistentDataPath()) {
        engine::Application::SetPersistentDataPath(_dir.Path().string());
        project.Compose();
    }
    ~ChestsAndAsteroidsInLobby() override {
        // Disposed while the data path still points to the temporary directory; the old path comes
        // back afterwards, so later tests in the same process find it unchanged.
        project.Dispose();
        engine::Application::SetPersistentDataPath(_previous);
    }
    template <class T>
    void Await(tasks::Task<T>& task) {
        loop.StepUntil([&] { return task.IsCompleted(); });
        ASSERT_TRUE(task.IsCompleted());
        try {
            task.GetResult();
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
    }

    Tests::FrameLoop loop;
    Tests::TempDir _dir;
    std::string _previous;
    Infrastructure::Composition::ProjectContext project{
        [](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
        Infrastructure::Composition::GameScenes()};
};

TEST_F(ChestsAndAsteroidsInLobby, APendingAsteroidShowsOnTheMapAndATapOpensItsWindow) {
    ASSERT_TRUE(project.LoadScene(Scenes::Lobby));
    di::Container* lobby = project.SceneContainer(Scenes::Lobby);
    auto talent = lobby->Resolve<Infrastructure::Commands::ICommandsService>()
                      ->GetCommand<Meta::Talents::Commands::DebugOpenTalentCommand>();
    // Asteroids stay locked without their talent, so it is opened first and the unlock is checked
    // before a spawn is asked for.
    ASSERT_TRUE(talent->Execute("asteroid_talent"));
    ASSERT_TRUE(lobby->Resolve<Meta::Talents::Services::EngineeringTalentsService>()->IsAsteroidsUnlocked());
    auto profile = lobby->Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
    // A fresh profile opens its first planet with its first run.
    if (profile->OpenedPlanets().empty()) profile->SetupOpenedPlanets({"p_1"});
    // Set before the frames below are run, because the spawn is expected to happen during them.
    profile->SetNeedSpawnAsteroid(true);

    auto asteroids = lobby->Resolve<Meta::Asteroids::Services::AsteroidService>();
    // The engine's loop would tick the scene's services; here the test does.
    for (int frame = 0; frame < 60 * 10 && !asteroids->IsAsteroidActive(); ++frame) {
        // The loop ends as soon as an asteroid is active. The limit of 60 * 10 = 600 frames keeps
        // a spawn that does not come from hanging the test; the assertion after the loop then
        // reports it.
        loop.Step();
        project.Tick();
    }
    project.Tick();  // the map side is handed its services on the map's first frame
    ASSERT_TRUE(asteroids->IsAsteroidActive()) << "spawned after the start delay";
    auto* map = engine::GameObject::FindObjectOfType<Meta::Asteroids::View::AsteroidGlobalMapView>();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->IsConstructed());
    ASSERT_TRUE(map->asteroid->ActiveInHierarchy()) << "on the map";

    auto windows = lobby->Resolve<Windows::IWindowService>();
    // Counted before the tap, so popups that are already open do not matter and the check is for
    // exactly one more.
    const auto popups = windows->OpenedPopupsCount();
    auto* target = map->asteroid->GetComponent<Meta::Asteroids::View::AsteroidView>();
    ASSERT_NE(target, nullptr);
    for (const auto& action : lobby->ResolveAll<Meta::GlobalMap::Input::IAsteroidClickAction>())
        action->OnAsteroidClick(*target);
    // The window gets 30 more frames to appear before the popups are counted again.
    loop.Step(30);
    EXPECT_EQ(windows->OpenedPopupsCount(), popups + 1) << "the asteroid window";
}

}  // namespace
