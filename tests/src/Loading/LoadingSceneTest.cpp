#include "Infrastructure/Composition/EngineScenes.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "packages/vibration/HapticsVibrationController.h"
#include "Loading/LoadingScreen.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

bool DrewLoadingBar(engine::NullRenderer& renderer) {
    const auto& calls = renderer.DrawCalls();
    return std::any_of(calls.begin(), calls.end(),
                       [](const auto& call) { return call.texture.find("loading_bar_fill") != std::string::npos; });
}

TEST(LoadingScene, AFreshInstallGoesFromTheDrawnLoadingScreenToGame) {
    Tests::TempDir dir;
    const std::string previous = engine::Application::PersistentDataPath();
    engine::Application::SetPersistentDataPath(dir.Path().string());
    {
        Tests::FrameLoop loop;
        Infrastructure::Composition::ProjectContext project(
            [](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
            Infrastructure::Composition::GameScenes());
        Infrastructure::Composition::EngineScenes scenes(project);
        project.Compose();
        Tests::LogCapture log("engine");
        engine::SceneManager::LoadScene("Loading");
        ASSERT_NE(engine::GameObject::FindObjectOfType<Loading::LoadingScreen>(), nullptr);
        // The screen starts the application's vibration controller, the one the run plays through.
        EXPECT_NE(dynamic_cast<Vibration::HapticsVibrationController*>(
                      project.SceneContainer("Loading")->Resolve<Vibration::IVibrationController>().get()),
                  nullptr);
        EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                                [](const std::string& line) {
                                    return line.find("[HapticsVibrationController] Initialized. Vibration state: ") !=
                                           std::string::npos;
                                }),
                  1);

        loop.Step(30);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Loading");
        EXPECT_TRUE(DrewLoadingBar(loop.Loop().Renderer())) << "the bar is on screen while loading";
        const int frames = loop.StepUntil([] { return engine::SceneManager::ActiveSceneName() == "Game"; }, 200);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
        EXPECT_LT(frames, 200);
        EXPECT_NE(project.SceneContainer("Game"), nullptr);
        EXPECT_EQ(project.SceneContainer("Loading"), nullptr) << "the loading scene's container is gone";
        loop.Step(2);
        EXPECT_FALSE(DrewLoadingBar(loop.Loop().Renderer()));
    }
    engine::Application::SetPersistentDataPath(previous);
}

}  // namespace
