/*
 * Follows a new player's first run from the loading of the game scene to the saved completion of
 * the tutorial. The fixture loads the scene through the engine on an empty save folder, and the
 * scene starts the tutorial by itself. The single test then walks through its phases in order:
 * restrictions on, departure over, ship at its target, restrictions lifted, run ended. Each phase
 * relies on the state the one before it left in the ECS world and the HUD, so the checks cannot be
 * reordered.
 */
#include "Ecs/MainAspect.h"
#include "Ecs/MainAspectProvider.h"
#include "Game/Fuel/Ecs/Components/NoFuelConsumption.h"
#include "Game/Gravity/Ecs/Components/NoGravity.h"
#include "Game/Hud/Services/GameHUDController.h"
#include "Game/Hud/View/GameWindow.h"
#include "Game/LevelCompletion/Data/LevelResultSaveData.h"
#include "Game/Player/Ecs/Components/PlayerIdle.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/View/PlayerView.h"
#include "Infrastructure/Composition/EngineScenes.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Tutorials/Hud/View/TutorialInGameText.h"
#include "Meta/Tutorials/Services/TutorialService.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Infrastructure::Scenes;

// A new player's first run in the composed game: the game scene's runner launches the
// shipped core-gameplay tutorial.
class CoreGameplayTutorialRun : public ::testing::Test {
protected:
    // The new folder holds no saved progress, which is what makes this a first run. EngineScenes
    // has to exist before LoadScene, since it links the engine's scene loading to this project.
    // The container is available right after the call, without stepping a frame.
    CoreGameplayTutorialRun() : _previous(engine::Application::PersistentDataPath()) {
        engine::Application::SetPersistentDataPath(_dir.Path().string());
        project.Compose();
        // Through the engine, as the game loads it: the run is then the active scene.
        scenes = std::make_unique<Infrastructure::Composition::EngineScenes>(project);
        engine::SceneManager::LoadScene(Scenes::Game);
        scene = project.SceneContainer(Scenes::Game);
        EXPECT_NE(scene, nullptr);
        profile = scene->Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
        tutorials = scene->Resolve<Meta::Tutorials::Services::TutorialService>();
        aspect = scene->Resolve<Ecs::MainAspectProvider>()->GetMainAspect();
        scene->Resolve<Game::Hud::Services::GameHUDController>()->TryGetWindow(hud);
    }
    // EngineScenes was built over the project, so it goes first. The scene manager and the data
    // path are static and are reset last, so the next test starts clean.
    ~CoreGameplayTutorialRun() override {
        scenes.reset();
        project.Dispose();
        engine::SceneManager::Reset();
        engine::Application::SetPersistentDataPath(_previous);
    }

    ecs::Entity Ship() { return *aspect->PlayerIt.First(); }
    // Looks at the canvas, not at its opacity, so the HUD counts as shown from the first moment of
    // its fade-in.
    bool HudShown() { return hud->canvas->Enabled(); }
    // Moves the physics body and the visible root together, so that code reading either one finds
    // the same place. The velocity is zeroed to keep the ship from drifting on from there.
    void PutShipAt(engine::Vector2 at) {
        auto* view = aspect->Player.Get(Ship()).View.Get();
        view->RigidBody().SetPosition(at);
        view->RigidBody().SetLinearVelocity({0.f, 0.f});
        view->MainRoot()->SetPosition({at.x, at.y, 0.f});
    }

    Tests::FrameLoop loop;
    Tests::TempDir _dir;
    std::string _previous;
    Infrastructure::Composition::ProjectContext project{
        [](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
        Infrastructure::Composition::GameScenes()};
    std::unique_ptr<Infrastructure::Composition::EngineScenes> scenes;
    di::Container* scene = nullptr;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile;
    std::shared_ptr<Meta::Tutorials::Services::TutorialService> tutorials;
    Ecs::MainAspect* aspect = nullptr;
    Game::Hud::View::GameWindow* hud = nullptr;
};

TEST_F(CoreGameplayTutorialRun, GuidesTheFlightToThePlanetThenGivesTheRunBackAndCompletesWithItsEnd) {
    ASSERT_NE(aspect, nullptr);
    ASSERT_NE(hud, nullptr);
    // Nothing in the test starts the tutorial: loading the scene on an empty profile has done it.
    ASSERT_TRUE(tutorials->InProgress("CORE_GAMEPLAY_1"));
    EXPECT_FALSE(HudShown());
    EXPECT_FALSE(hud->pauseButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(aspect->NoFuelConsumption.Has(Ship()));
    EXPECT_TRUE(aspect->GravityIt.Empty()) << "every gravity body is off";
    EXPECT_FALSE(aspect->NoGravityIt.Empty());
    auto* hint = engine::GameObject::FindObjectOfType<Meta::Tutorials::Hud::View::TutorialInGameText>();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->IsRunning()) << "the hint pulses";

    // The departure ends with its own request for the HUD, which the tutorial holds back.
    loop.StepUntil([&] { return aspect->ShipDepartureIt.Empty() && aspect->ShipDepartureProgressIt.Empty(); });
    // Gives the HUD request raised at the end of the departure time to appear and be consumed.
    // Both checks matter: the request is gone, and yet the HUD is still hidden.
    loop.Step(60);
    EXPECT_FALSE(HudShown());
    EXPECT_TRUE(aspect->ShowHUDIt.Empty()) << "the request was taken";
    EXPECT_TRUE(aspect->PlayerIdle.Has(Ship())) << "no finger is down: the idle hint plays";

    // Stands in for the flight. The tutorial has ten frames to notice the position, and the checks
    // below mirror the earlier ones: fuel use, gravity and the HUD are all given back.
    PutShipAt({0.f, 6.2f});
    loop.StepUntil([&] { return HudShown(); }, 10);
    ASSERT_TRUE(HudShown());
    EXPECT_FALSE(aspect->NoFuelConsumption.Has(Ship()));
    EXPECT_FALSE(aspect->PlayerIdle.Has(Ship()));
    EXPECT_TRUE(aspect->NoGravityIt.Empty());
    EXPECT_FALSE(aspect->GravityIt.Empty());
    EXPECT_TRUE(aspect->CoreGameplayTutorialStep1It.Empty());
    EXPECT_TRUE(aspect->NoHUDIt.Empty());
    EXPECT_LT(hud->CanvasGroup()->Alpha(), 1.f) << "the HUD fades in";
    EXPECT_FALSE(hint->IsRunning());
    // The loop above stopped as soon as the canvas was enabled, with both fades still under way.
    // These frames let them finish.
    loop.Step(40);
    EXPECT_FLOAT_EQ(hud->CanvasGroup()->Alpha(), 1.f);
    EXPECT_FLOAT_EQ(hint->Message->GetColor().a, 0.f) << "faded out, and left in the scene";
    EXPECT_FALSE(profile->TutorialsData().IsCompleted("CORE_GAMEPLAY_1")) << "the run has not ended";

    // Writing a result is how the run's end reaches the tutorial. One frame is enough, as the
    // scene ticks the running step itself.
    profile->LevelResultData().UpdateCompleteLevelResult(Game::LevelCompletion::LevelResult::OutOfFuel);
    loop.Step();
    EXPECT_TRUE(profile->TutorialsData().IsCompleted("CORE_GAMEPLAY_1"));
    EXPECT_FALSE(tutorials->InProgress("CORE_GAMEPLAY_1"));
}

}  // namespace
