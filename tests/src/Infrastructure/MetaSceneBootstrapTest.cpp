#include "Game/Camera/Configs/CameraConfig.h"
#include "Game/Camera/Providers/CamerasProvider.h"
#include "Game/Camera/View/CameraTemplates.h"
#include "Infrastructure/Commands/CommandsInstaller.h"
#include "Infrastructure/MetaSceneBootstrap.h"
#include "UI/Components/UiCameraView.h"
#include "packages/windows/WindowTemplates.h"
#include "packages/windows/WindowsContainer.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TestLoop.h"
#include "tests/support/FrameLoop.h"
#include "platform/tasks/UnobservedFailureHook.h"
#include "tests/support/WindowTestDoubles.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A lobby container with what the map's set-up and the bootstrap use; the window
// service only notes what it is asked to open.
struct Lobby {
    Tests::FrameLoop loop;
    std::shared_ptr<Tests::RecordingWindowService> windows = std::make_shared<Tests::RecordingWindowService>();
    std::shared_ptr<Game::Camera::Providers::CamerasProvider> cameras =
        std::make_shared<Game::Camera::Providers::CamerasProvider>();
    std::shared_ptr<Windows::WindowsContainer> container;
    di::Container scene;
    std::vector<std::string> failures;
    tasks::UnobservedFailureHook previousHook;

    explicit Lobby(const std::string& uiCameraTemplate) {
        previousHook = tasks::SetUnobservedFailureHook([this](std::exception_ptr failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& e) {
                failures.push_back(e.what());
            }
        });
        Game::Camera::View::CameraTemplates::Register();
        Windows::WindowTemplates::RegisterContainer(nullptr);
        auto* go = engine::Object::Instantiate(
            *engine::Resources::Load<engine::Prefab>(Windows::WindowTemplates::ContainerPath));
        container = std::shared_ptr<Windows::WindowsContainer>(go->GetComponent<Windows::WindowsContainer>(),
                                                               [](Windows::WindowsContainer*) {});
        auto config = std::make_shared<Game::Camera::Configs::CameraConfig>();
        config->uiCameraView = uiCameraTemplate;

        scene.Bind<Windows::IWindowService>().FromInstance(windows);
        scene.Bind<Game::Camera::Providers::CamerasProvider>().FromInstance(cameras);
        // Made here already: not injected again.
        scene.Bind<Windows::WindowsContainer>().FromFactory([this](di::Container&) { return container; });
        scene.Bind<Game::Camera::Configs::CameraConfig>().FromInstance(config);
        scene.Install<Infrastructure::Commands::CommandsInstaller>();
        scene.BindInterfacesTo<Infrastructure::MetaSceneBootstrap>();
    }
    ~Lobby() { tasks::SetUnobservedFailureHook(previousHook); }
};

TEST(MetaSceneBootstrap, SetsUpTheMapsUiCameraThenOpensTheLobbyStacked) {
    Lobby lobby(Game::Camera::View::CameraTemplates::UiCameraPath);
    lobby.scene.Start();
    lobby.loop.Step(2);

    EXPECT_TRUE(lobby.failures.empty());
    UI::Components::UiCameraView* camera = nullptr;
    ASSERT_TRUE(lobby.cameras->TryGetCamera(Game::Camera::CamerasType::GlobalMapUiCamera, camera));
    EXPECT_EQ(lobby.container->TargetCanvas()->WorldCamera(), camera->UICamera()) << "the windows draw with it";
    ASSERT_EQ(lobby.windows->shown.size(), 1u);
    EXPECT_EQ(lobby.windows->shown[0], Windows::WindowMode::Stacked);
}

TEST(MetaSceneBootstrap, AFailedSetUpGoesToTheUnobservedFailureHookAndOpensNothing) {
    Lobby lobby("prefabs/no_such_camera");
    lobby.scene.Start();
    lobby.loop.Step(2);

    ASSERT_EQ(lobby.failures.size(), 1u);
    EXPECT_NE(lobby.failures[0].find("no ui camera"), std::string::npos) << lobby.failures[0];
    EXPECT_TRUE(lobby.windows->shown.empty()) << "no lobby window";
}

}  // namespace
