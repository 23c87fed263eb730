/*
 * Composes the application with its real installers and scene definitions, without an engine loop,
 * and checks what is shared and what belongs to one scene. Services bound at application level are
 * reachable from the scenes, while commands and pool cancellation are made anew for each scene and
 * end with it. The fixture redirects the persistent data path before a test composes anything,
 * because composing starts the save system.
 */
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/GameSceneInitializer.h"
#include "Infrastructure/MetaSceneBootstrap.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/Services/PerformanceService.h"
#include "Infrastructure/Services/PoolsCancellationService.h"
#include "Meta/LobbyPlanetPopup/Commands/ShowLobbyPlanetPopupCommand.h"
#include "packages/savesystem/DataContainer.h"
#include "packages/savesystem/DataIntegration.h"
#include "packages/savesystem/IDataRepository.h"
#include "packages/savesystem/PreSaveHooksManager.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Application.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Infrastructure;
using Composition::ProjectContext;

// The saves of a composed application go to a folder of the test's own.
class GameScenes : public ::testing::Test {
protected:
    // The path is static state of the engine, so the old value is kept for TearDown(). TearDown()
    // runs before the members are destroyed, which means the path is switched back while _dir
    // still exists.
    void SetUp() override {
        _previous = engine::Application::PersistentDataPath();
        engine::Application::SetPersistentDataPath(_dir.Path().string());
    }
    void TearDown() override { engine::Application::SetPersistentDataPath(_previous); }

private:
    std::string _previous;
    Tests::TempDir _dir;
};

TEST_F(GameScenes, ScenesByNameAndBuildIndex) {
    const auto scenes = Composition::GameScenes();
    // A wrong count stops the test here, as the loop below indexes expected by the position in
    // scenes.
    ASSERT_EQ(scenes.size(), 3u);
    const std::vector<std::pair<std::string, int>> expected = {{"Loading", 0}, {"Lobby", 1}, {"Game", 2}};
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        EXPECT_EQ(scenes[i].name, expected[i].first);
        EXPECT_EQ(scenes[i].buildIndex, expected[i].second);
    }
    EXPECT_STREQ(Scenes::Loading, "Loading");
    EXPECT_EQ(Scenes::GameIndex, 2);
}

TEST_F(GameScenes, TheApplicationHoldsWhatEverySceneShares) {
    ProjectContext project([](di::Container& c) { Composition::InstallApplication(c); }, Composition::GameScenes());
    project.Compose();
    auto& app = project.Application();
    EXPECT_NE(app.TryResolve<di::SignalBus>(), nullptr);
    EXPECT_NE(app.TryResolve<Services::PerformanceService>(), nullptr);
    EXPECT_NE(app.TryResolve<SaveSystem::IDataRepository>(), nullptr);
    EXPECT_NE(app.TryResolve<SaveSystem::DataIntegration>(), nullptr);
    // Compares addresses: the hooks manager must work on the very container that others resolve,
    // not on a second one with equal content.
    EXPECT_EQ(&app.Resolve<SaveSystem::PreSaveHooksManager>()->Container(),
              app.Resolve<SaveSystem::DataContainer>().get());
    EXPECT_EQ(app.TryResolve<Commands::ICommandsService>(), nullptr) << "commands belong to scenes";

    // Built at start, the save integration already listens for the focus loss that saves.
    auto integration = app.Resolve<SaveSystem::DataIntegration>();
    engine::Application::RaiseFocus(false);
    engine::Application::RaiseFocus(true);
    // One loss and one return of focus give a count of 1, so coming back does not save again.
    EXPECT_EQ(integration->SaveCount(), 1);

    // Copied before the project is disposed, so the check need not go back to the service. It
    // relies on copies of a source sharing their cancellation state.
    auto source = *app.Resolve<Services::PoolsCancellationService>()->Source();
    project.Dispose();
    EXPECT_TRUE(source.IsCancellationRequested()) << "the application's pools end with the application";
}

// The scenes are loaded and unloaded one after another against a single application, which shows
// that ending a scene leaves the application's services working for the next.
TEST_F(GameScenes, EachSceneComposesWithItsOwnCommandsAndCancellation) {
    ProjectContext project([](di::Container& c) { Composition::InstallApplication(c); }, Composition::GameScenes());
    project.Compose();
    auto appCancellation = project.Application().Resolve<Services::PoolsCancellationService>();
    std::vector<std::shared_ptr<Commands::ICommandsService>> services;
    for (const char* name : {Scenes::Loading, Scenes::Lobby, Scenes::Game}) {
        SCOPED_TRACE(name);
        // Reset before each load so that a 60 can come only from the start of this scene.
        // "Loading" does not set a rate and must still show 30 afterwards.
        engine::Application::SetTargetFrameRate(30);
        ASSERT_TRUE(project.LoadScene(name));
        auto* scene = project.SceneContainer(name);
        ASSERT_NE(scene, nullptr);
        // Holding the service past the unload keeps its address in use, so the comparisons after
        // the loop cannot mistake a reused address for a shared service.
        services.push_back(scene->Resolve<Commands::ICommandsService>());
        EXPECT_NE(scene->Resolve<Services::PoolsCancellationService>(), appCancellation);
        // The save data is found through the application and must be the same object in the three
        // scenes; a separate one would split the saved state.
        EXPECT_EQ(scene->Resolve<SaveSystem::DataContainer>(),
                  project.Application().Resolve<SaveSystem::DataContainer>());
        const bool lobby = std::string(name) == Scenes::Lobby;
        const bool game = std::string(name) == Scenes::Game;
        // Bound as its interfaces only, the lobby's bootstrap is not reachable by its class.
        EXPECT_EQ(scene->TryResolve<MetaSceneBootstrap>(), nullptr);
        // Compares two booleans: the initializer has to be present in "Game" and absent from the
        // other two.
        EXPECT_EQ(scene->TryResolve<GameSceneInitializer>() != nullptr, game);
        EXPECT_EQ(engine::Application::TargetFrameRate(), lobby || game ? 60 : 30) << "set by the scene's start";
        if (lobby)
            EXPECT_NE(services.back()->GetAsyncCommand<Meta::LobbyPlanetPopup::Commands::ShowLobbyPlanetPopupCommand>(),
                      nullptr)
                << "the planet popup's command finds all it needs, the shuttles' config too";
        auto source = *scene->Resolve<Services::PoolsCancellationService>()->Source();
        project.UnloadScene(name);
        EXPECT_EQ(project.SceneContainer(name), nullptr);
        EXPECT_TRUE(source.IsCancellationRequested()) << "the scene's pools end with the scene";
        // Cancellation must not travel upwards: pools of the application go on after a scene has
        // ended.
        EXPECT_FALSE(appCancellation->Source()->IsCancellationRequested());
    }
    EXPECT_NE(services[0], services[1]);
    EXPECT_NE(services[1], services[2]);
    // The target rate is shared by the whole process, so the test leaves a fixed value for those
    // that run after it.
    engine::Application::SetTargetFrameRate(60);
}

}  // namespace
