/*
 * Plays a first start from end to end: the composed application loads the real loading scene, the
 * bar is drawn, the consent window is accepted and the Game scene takes over. Frames are stepped
 * by hand, and the test acts as the player by looking for the accept button between frames. The
 * save path and the current prefs are process-wide, so both are swapped for temporary ones first
 * and put back last.
 */
#include "Infrastructure/Composition/EngineScenes.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "packages/consent/GdprWindowTemplate.h"
#include "packages/vibration/HapticsVibrationController.h"
#include "Loading/LoadingScreen.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Looks for the fill texture by part of its name, so a folder or extension around it doesn't
// matter. The last check of the test relies on the list not keeping the calls of earlier frames.
bool DrewLoadingBar(engine::NullRenderer& renderer) {
    const auto& calls = renderer.DrawCalls();
    return std::any_of(calls.begin(), calls.end(),
                       [](const auto& call) { return call.texture.find("loading_bar_fill") != std::string::npos; });
}

TEST(LoadingScene, AFreshInstallGoesFromTheDrawnLoadingScreenToGame) {
    Tests::TempDir dir;
    const std::string previous = engine::Application::PersistentDataPath();
    engine::Application::SetPersistentDataPath(dir.Path().string());
    engine::Prefs* previousPrefs = engine::Prefs::Current();
    engine::Prefs prefs((dir.Path() / "prefs.json").string());
    engine::Prefs::SetCurrent(&prefs);
    {
        Tests::FrameLoop loop;
        Infrastructure::Composition::ProjectContext project(
            [](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
            Infrastructure::Composition::GameScenes());
        Infrastructure::Composition::EngineScenes scenes(project);
        project.Compose();
        // Capturing starts before the scene loads, because the controller logs its start-up during
        // that load.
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

        // Half a second at 60 frames per second, well before the loading can end.
        loop.Step(30);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Loading");
        EXPECT_TRUE(DrewLoadingBar(loop.Loop().Renderer())) << "the bar is on screen while loading";
        // A first start asks for consent; the player accepts at once.
        bool asked = false;
        // The condition doubles as the player's hand: it presses the button when the window
        // exists, then reports whether Game is active. Without the press the loading would keep
        // waiting for an answer.
        const int frames = loop.StepUntil(
            [&] {
                if (auto* accept = engine::GameObject::Find(UCM::GdprWindowTemplate::AcceptButtonName)) {
                    asked = true;
                    accept->GetComponent<engine::ui::Button>()->Press();
                }
                return engine::SceneManager::ActiveSceneName() == "Game";
            },
            400);
        EXPECT_TRUE(asked);
        EXPECT_EQ(prefs.GetInt("cons"), 1);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
        // The count leaves out the 30 frames stepped above, so 240 frames here mean at least 4.5 s
        // since the scene was loaded. Staying under 400 shows that the wait ended by itself and
        // not at its limit.
        EXPECT_GE(frames, 4 * 60) << "the consent branch holds the screen at least 4 s";
        EXPECT_LT(frames, 400);
        EXPECT_NE(project.SceneContainer("Game"), nullptr);
        EXPECT_EQ(project.SceneContainer("Loading"), nullptr) << "the loading scene's container is gone";
        // Gives the new scene frames of its own, so that the renderer's calls no longer come from
        // the loading screen.
        loop.Step(2);
        EXPECT_FALSE(DrewLoadingBar(loop.Loop().Renderer()));
    }
    engine::Prefs::SetCurrent(previousPrefs);
    engine::Application::SetPersistentDataPath(previous);
}

}  // namespace
