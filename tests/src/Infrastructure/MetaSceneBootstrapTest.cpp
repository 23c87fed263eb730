/*
 * Builds a lobby container with MetaSceneBootstrap bound in it and checks both outcomes of its
 * start. When the map is set up, the windows' canvas gets the map's camera and one window opens in
 * stacked mode. When the set-up throws, the exception arrives at the unobserved-failure hook and
 * no window opens. The Lobby helper records both, so a test fills in the map, builds, steps two
 * frames and reads the records.
 */
#include "Infrastructure/MetaSceneBootstrap.h"
#include "Meta/GlobalMap/View/GlobalMapUiCamera.h"
#include "platform/tasks/UnobservedFailureHook.h"
#include "tests/src/Meta/GlobalMap/GlobalMapWorld.h"
#include "tests/support/WindowTestDoubles.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using GlobalMapTests::Entry;

// A lobby container with the map's bindings; the window service only notes what it is
// asked to open.
struct Lobby {
    GlobalMapTests::GlobalMapWorld world;
    std::shared_ptr<Tests::RecordingWindowService> windows = std::make_shared<Tests::RecordingWindowService>();
    std::vector<std::string> failures;
    tasks::UnobservedFailureHook previousHook;

    // The hook captures this, so a Lobby must stay where it was constructed until its destructor
    // puts the previous hook back. Bindings are added here because the tests call Build only
    // afterwards.
    explicit Lobby(std::vector<Meta::GlobalMap::Data::GlobalMapPlanetData> map) : world(std::move(map)) {
        previousHook = tasks::SetUnobservedFailureHook([this](std::exception_ptr failure) {
            try {
                // Rethrowing is the way to get at the message inside an exception_ptr.
                std::rethrow_exception(failure);
            } catch (const std::exception& e) {
                failures.push_back(e.what());
            }
        });
        world.profile->OpenedPlanets() = {"p_1"};
        world.scene.Bind<Windows::IWindowService>().FromInstance(windows);
        world.scene.BindInterfacesTo<Infrastructure::MetaSceneBootstrap>();
    }
    ~Lobby() { tasks::SetUnobservedFailureHook(previousHook); }
};

TEST(MetaSceneBootstrap, SetsUpTheMapThenOpensTheLobbyStacked) {
    Lobby lobby({Entry("p_1", 90, 10)});
    lobby.world.Build(true, false);
    lobby.world.Frame(2);

    EXPECT_TRUE(lobby.failures.empty());
    EXPECT_TRUE(lobby.world.Map().IsPlanetViewsCreated());
    Meta::GlobalMap::View::GlobalMapUiCamera* camera = nullptr;
    ASSERT_TRUE(lobby.world.cameras->TryGetCamera(Game::Camera::CamerasType::GlobalMapUiCamera, camera));
    EXPECT_EQ(lobby.world.windows->TargetCanvas()->WorldCamera(), camera->UICamera()) << "the windows draw with it";
    ASSERT_EQ(lobby.windows->shown.size(), 1u);
    EXPECT_EQ(lobby.windows->shown[0], Windows::WindowMode::Stacked);
}

TEST(MetaSceneBootstrap, AFailedSetUpGoesToTheUnobservedFailureHookAndOpensNothing) {
    // The same id twice, at different places on the map, is what makes the set-up fail.
    Lobby lobby({Entry("p_1", 90, 10), Entry("p_1", 0, 12)});
    lobby.world.Build(true, false);
    lobby.world.Frame(2);

    ASSERT_EQ(lobby.failures.size(), 1u);
    EXPECT_NE(lobby.failures[0].find("two map entries"), std::string::npos) << lobby.failures[0];
    EXPECT_TRUE(lobby.windows->shown.empty()) << "no lobby window";
}

}  // namespace
