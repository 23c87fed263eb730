/*
 * Loads the composed game scene and follows a run from its start to its ways out. The fixture
 * composes the project over a temporary save folder, and each test loads the scene, resolves
 * services from its container and steps frames to let time pass. The tests cover the order of the
 * start, the HUD's fade-in, leaving through the pause panel, a planet that cannot be built and a
 * start without a UI camera. Tests that need the run's systems to tick create EngineScenes before
 * loading.
 */
#include "Ecs/EcsBootstrap.h"
#include "Game/Camera/Providers/CamerasProvider.h"
#include "Game/Camera/View/CameraTemplates.h"
#include "Game/Hud/View/GameWindow.h"
#include "Game/LevelCompletion/LevelResult.h"
#include "Game/Planet/Providers/PlanetViewProvider.h"
#include "Game/Planet/View/PlanetCreator.h"
#include "Game/Planet/View/PlanetView.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Game/ResultScreen/View/ResultScreenWindowView.h"
#include "Infrastructure/Composition/EngineScenes.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "UI/Components/UiCameraView.h"
#include "packages/windows/IWindowService.h"
#include "packages/windows/WindowsContainer.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TestLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using Infrastructure::Composition::ProjectContext;

// The composed game with its saves in a folder of the test's own.
class RunStart : public ::testing::Test {
protected:
    // The old path is read in the initializer list, before the body replaces it. The replacement
    // has to come before Compose so that the project finds the test's folder from the outset.
    RunStart() : _previous(engine::Application::PersistentDataPath()) {
        engine::Application::SetPersistentDataPath(_dir.Path().string());
        project.Compose();
    }
    ~RunStart() override {
        // Disposed while the path still points to the temporary folder, so anything saved on the
        // way out does not land in the real one.
        project.Dispose();
        engine::Application::SetPersistentDataPath(_previous);
    }

    template <class T>
    static std::size_t Count() {
        return engine::GameObject::FindObjectsOfType<T>(true).size();
    }

    // Declaration order matters: members die in reverse, so the project goes first, then the
    // folder, and the frame loop outlives both.
    Tests::FrameLoop loop;
    Tests::TempDir _dir;
    std::string _previous;
    ProjectContext project{[](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
                           Infrastructure::Composition::GameScenes()};
};

TEST_F(RunStart, ReportsTheSessionThenBuildsTheWorldThenHandsOverTheUiCameraAndOpensTheHud) {
    struct Report {
        Meta::Quests::QuestType type;
        float progress;
        std::optional<std::string> payload;
        std::size_t uiCameras, windows;
    };
    std::vector<Report> reports;
    auto quests = project.Application().Resolve<Meta::Quests::Services::QuestsWrapper>();
    // Subscribed before the scene loads, because the report is made during LoadScene. The callback
    // counts cameras and windows itself, so the counts show the world at the moment of the report
    // and not after the load.
    auto listening = quests->OnCheckProgress().Subscribe(
        [&](Meta::Quests::QuestType type, float progress, const std::optional<std::string>& payload) {
            reports.push_back(
                {type, progress, payload, Count<UI::Components::UiCameraView>(), Count<Game::Hud::View::GameWindow>()});
        });

    ASSERT_TRUE(project.LoadScene(Infrastructure::Scenes::Game));
    di::Container& scene = *project.SceneContainer(Infrastructure::Scenes::Game);

    // No frame has been stepped since the load, so what is checked from here to the window count
    // happened within LoadScene.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].type, Meta::Quests::QuestType::StartArcadeSession);
    EXPECT_EQ(reports[0].progress, 1.f);
    const auto profile = scene.Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
    ASSERT_TRUE(profile->PlanetIdToLoad()) << "seeded before the start";
    EXPECT_EQ(reports[0].payload, profile->PlanetIdToLoad());
    EXPECT_EQ(reports[0].uiCameras, 0u) << "reported before the world exists";
    EXPECT_EQ(reports[0].windows, 0u);

    EXPECT_TRUE(scene.Resolve<Ecs::EcsBootstrap>()->IsInitialized());
    UI::Components::UiCameraView* uiCamera = nullptr;
    ASSERT_TRUE(scene.Resolve<Game::Camera::Providers::CamerasProvider>()->TryGetCamera(
        Game::Camera::CamerasType::UiCamera, uiCamera));
    engine::ui::Canvas* canvas = scene.Resolve<Windows::WindowsContainer>()->TargetCanvas();
    EXPECT_EQ(canvas->WorldCamera(), uiCamera->UICamera());
    // Laid out for that camera at once, not at the first drawing.
    const engine::Transform* cameraTransform = uiCamera->UICamera()->GetTransform();
    // The point the canvas should sit at: from the camera's position, along its forward direction,
    // by the plane distance.
    const engine::Vector3 inFront = cameraTransform->Position() + cameraTransform->Forward() * canvas->PlaneDistance();
    EXPECT_NEAR((canvas->GetTransform()->Position() - inFront).Magnitude(), 0.f, 1e-3f);

    const auto windows = engine::GameObject::FindObjectsOfType<Game::Hud::View::GameWindow>(true);
    ASSERT_EQ(windows.size(), 1u) << "opened without waiting for the show";
    EXPECT_TRUE(windows[0]->CanPause()) << "given the scene's profile";
    // Frames for the show to finish; the service must then count the same single window as opened.
    loop.Step(30);
    EXPECT_EQ(scene.Resolve<Windows::IWindowService>()->OpenedWindowsCount(), 1);
}

TEST_F(RunStart, OnceTheShipHasLeftTheMotherShipTheHudFadesInFromZero) {
    Infrastructure::Composition::EngineScenes frame(project);  // the run's systems tick
    ASSERT_TRUE(project.LoadScene(Infrastructure::Scenes::Game));
    const auto windows = engine::GameObject::FindObjectsOfType<Game::Hud::View::GameWindow>(true);
    ASSERT_EQ(windows.size(), 1u);
    Game::Hud::View::GameWindow* hud = windows[0];
    const auto alpha = [&] { return hud->CanvasGroup()->Alpha(); };

    // The window's own show transition first, then the departure of the authored ship
    // (0.5 + 0.6 + 1.2 s) and the request's 0.4 s fade.
    int frames = loop.StepUntil([&] { return alpha() < 1.f; }, 10);
    EXPECT_FALSE(hud->canvas->Enabled()) << "hidden while the ship leaves the mothership";
    // Alpha passes through three stages: below 1 as the window's show begins, back to 1 when it
    // ends, then close to 0 when the requested fade starts. Waiting for each in turn keeps the
    // first dip from being taken for the last one.
    frames += loop.StepUntil([&] { return alpha() == 1.f; }, 120);
    EXPECT_FALSE(hud->canvas->Enabled());
    const int departed = frames + loop.StepUntil([&] { return alpha() < 0.1f; }, 600);
    // At 60 frames a second the departure of 2.3 s takes about 138 frames, which lies between 120
    // and 180 with room for the show transition before it.
    EXPECT_GE(departed, 2 * 60);
    EXPECT_LE(departed, 3 * 60);
    EXPECT_TRUE(hud->canvas->Enabled());
    // The 0.4 s fade lasts about 24 frames, so 12 frames land near its middle and 20 more go past
    // its end.
    loop.Step(12);
    EXPECT_GT(alpha(), 0.1f);
    EXPECT_LT(alpha(), 0.9f) << "still fading";
    loop.Step(20);
    EXPECT_FLOAT_EQ(alpha(), 1.f);
    EXPECT_TRUE(hud->canvas->Enabled());
}

TEST_F(RunStart, LeavingThroughThePausePanelShowsTheResultTheRunRecorded) {
    Infrastructure::Composition::EngineScenes frame(project);  // the run's systems tick
    ASSERT_TRUE(project.LoadScene(Infrastructure::Scenes::Game));
    di::Container& scene = *project.SceneContainer(Infrastructure::Scenes::Game);
    // Without something gathered there would be nothing to show: the three stones are what the
    // result screen opens for.
    scene.Resolve<Game::Resources::Providers::PlayerResourcesProvider>()->AddResourceToBuffer("stone", 3);
    const auto windows = engine::GameObject::FindObjectsOfType<Game::Hud::View::GameWindow>(true);
    ASSERT_EQ(windows.size(), 1u);
    loop.Step(2);

    // The clicks are invoked directly, in the order a player would make them: pause first, then
    // the button that leaves for the lobby.
    windows[0]->pauseButton->OnClick().Invoke();
    windows[0]->goToLobbyButton->OnClick().Invoke();
    // Searches again on each call, because the screen does not exist until some frames after the
    // click; null means it is not there yet.
    const auto shown = [] {
        const auto screens = engine::GameObject::FindObjectsOfType<Game::ResultScreen::View::ResultScreenWindowView>();
        return screens.empty() ? nullptr : screens[0];
    };
    loop.StepUntil([&] { return shown() != nullptr; }, 120);
    ASSERT_NE(shown(), nullptr) << "the run gathered stone: its result screen opens";
    EXPECT_EQ(scene.Resolve<Infrastructure::UserProfile::ExtendedUserProfile>()->LevelResultData().LevelResult(),
              Game::LevelCompletion::LevelResult::ExitFromUI);
    EXPECT_EQ(shown()->resultTitleText->GetText(), "RUN LEFT") << "the title of the result left through the window";
}

TEST_F(RunStart, APlanetBuildThatFailsOnTheWayGoesBackToTheLobbyLikeAnUnplayablePlanet) {
    Infrastructure::Composition::EngineScenes frame(project);
    Tests::LogCapture log;
    ASSERT_TRUE(project.LoadScene(Infrastructure::Scenes::Game));
    di::Container& scene = *project.SceneContainer(Infrastructure::Scenes::Game);
    // Copied out of the profile now, because the expected message is built after the run's scene
    // has been left.
    const std::string planet = *scene.Resolve<Infrastructure::UserProfile::ExtendedUserProfile>()->PlanetIdToLoad();
    auto* view = scene.Resolve<Game::Planet::Providers::PlanetViewProvider>()->View();
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->Creator()->IsPlanetCreated()) << "the build waits for the pool";
    // Its first stored layer lost its configuration: met after many blocks and frames.
    view->Creator()->saveData.data.front().config = nullptr;

    // Up to 900 frames are allowed, since the failure surfaces only during the build and the lobby
    // has to load afterwards.
    loop.StepUntil([] { return engine::SceneManager::ActiveSceneName() == "Lobby"; }, 900);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Lobby");
    EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::HasSubstr(
                                 "Planet \"" + planet +
                                 "\" cannot be played: its level cannot be built: PlanetCreator: stored layer 0 has no "
                                 "block configuration; back to the lobby")));
}

TEST_F(RunStart, WithoutAUiCameraTheStartStopsAndNoHudOpens) {
    // A UI camera template that lost its view: the world makes no UI camera.
    engine::Resources::RegisterPrefab(Game::Camera::View::CameraTemplates::UiCameraPath, [](engine::GameObject&) {});
    // Captures from before the load, because the failure is logged inside LoadScene.
    Tests::LogCapture log;

    EXPECT_FALSE(project.LoadScene(Infrastructure::Scenes::Game)) << "the scene does not start";
    EXPECT_EQ(project.SceneContainer(Infrastructure::Scenes::Game), nullptr);
    // Both fragments must be in the same line, so the cause is tied to the scene that failed.
    EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(), [](const std::string& line) {
        return line.find("Scene \"Game\"") != std::string::npos &&
               line.find("No ui camera found.") != std::string::npos;
    }));
    EXPECT_EQ(Count<Game::Hud::View::GameWindow>(), 0u);
    loop.Step(2);  // and the loop goes on
}

}  // namespace
