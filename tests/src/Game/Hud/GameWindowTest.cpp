/*
 * Exercises the in-run window with its pause panel, and the controller that draws and fades it.
 * Button clicks are followed into the ECS world, where a pause leaves a marker entity and an input
 * request on the ship, and leaving for the lobby posts a level-completion request. The scene load
 * starts only on a frame after the profile has recorded the result, so the window tests set that
 * result by hand. The controller test needs no run world: it works on a windows container, first
 * without a window and then with one.
 */
#include "Ecs/MainAspect.h"
#include "Ecs/MainAspectProvider.h"
#include "Game/Hud/Services/GameHUDController.h"
#include "Game/Hud/View/GameWindow.h"
#include "Game/Input/Ecs/Components/DisableInputRequest.h"
#include "Game/Input/Ecs/Components/EnableInput.h"
#include "Game/Input/Ecs/Components/EnableInputRequest.h"
#include "Game/Input/Ecs/Components/Movement.h"
#include "Game/LevelCompletion/Controllers/CompleteLevelController.h"
#include "Analytics/Services/GameAnalytics.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "Game/LevelCompletion/Ecs/Components/CompleteLevelRequest.h"
#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "tests/src/Game/Cargo/CargoTestWorld.h"
#include "Game/Hud/View/GameWindowTemplate.h"
#include "Game/LevelCompletion/LevelResult.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Game/ResultScreen/Services/ResultScreenService.h"
#include "Infrastructure/Commands/CommandsInstaller.h"
#include "Infrastructure/Commands/SceneCommands/LoadLobbySceneCommand.h"
#include "packages/windows/WindowTemplates.h"
#include "packages/windows/WindowsContainer.h"
#include "platform/di/Container.h"
#include "platform/ecs/World.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TestLoop.h"
#include "tests/support/FrameLoop.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"
#include "tests/support/SceneTestDoubles.h"
#include "tests/support/WindowTestDoubles.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Game::Hud::View::GameWindow;
using Game::LevelCompletion::LevelResult;

// A HUD window in a run world, with the services the scene gives it.
struct HudWorld {
    // Members are built in this order and destroyed in reverse, so the frame loop exists before
    // everything below and outlives it.
    Tests::FrameLoop loop;
    ProfileTests::ProfileWorld profileWorld;
    std::shared_ptr<Ecs::MainAspectProvider> provider = std::make_shared<Ecs::MainAspectProvider>();
    // Kept as a member so that a test can look at the scene loads requested through it.
    std::shared_ptr<Tests::RecordingSceneTransition> transition = std::make_shared<Tests::RecordingSceneTransition>();
    // Receives what the scene's IGameAnalytics reports. The completion controller below has a
    // recorder of its own, so its events cannot mix with these.
    std::shared_ptr<Analytics::Services::RecordingAnalyticsService> statistics =
        std::make_shared<Analytics::Services::RecordingAnalyticsService>();
    di::Container scene;
    // Only its explosion flag is read by the window.
    std::shared_ptr<Game::LevelCompletion::Controllers::CompleteLevelController> completeLevel =
        std::make_shared<Game::LevelCompletion::Controllers::CompleteLevelController>(
            profileWorld.profile, std::vector<std::shared_ptr<Meta::Modules::Services::IModulesService>>{},
            std::make_shared<Game::Planet::Configs::PlanetsDataBase>(
                std::vector<std::shared_ptr<const Game::Planet::Configs::PlanetConfig>>{}),
            std::make_shared<Meta::Data::Providers::PlayerCurrencyProvider>(profileWorld.profile),
            std::make_shared<Meta::Trophies::Services::TrophyService>(profileWorld.profile, nullptr),
            std::make_shared<CargoTests::FakeCommands>(),
            std::make_shared<Analytics::Services::GameAnalytics>(
                profileWorld.profile, std::make_shared<Analytics::Services::RecordingAnalyticsService>()));
    // Points at a component of the instantiated window object; this struct does not own it.
    GameWindow* window = nullptr;
    ecs::Entity ship = ecs::NullEntity;

    // The order matters: the world and ship first, then the scene's bindings, and last the window,
    // which is handed the provider and a service resolved from those bindings.
    HudWorld() {
        auto aspect = std::make_shared<Ecs::MainAspect>();
        // Has to come before the first Aspect() call, which dereferences the provider's main
        // aspect.
        provider->SetupEcsWorld(std::make_shared<ecs::World>(aspect));
        // The ship carries Movement and EnableInput, so it is an input entity that a pause can
        // address its request to.
        ship = Aspect().Movement.NewEntity();
        Aspect().EnableInput.Add(ship);

        // Everything is bound before the single Resolve below. The loader and transition are
        // recording doubles, so no real scene is loaded.
        scene.Bind<Infrastructure::SceneLoading::ISceneLoader>().FromInstance(
            std::make_shared<Tests::RecordingSceneLoader>());
        scene.Install<Infrastructure::Commands::CommandsInstaller>();
        scene.Bind<Infrastructure::UserProfile::ExtendedUserProfile>().FromInstance(profileWorld.profile);
        scene.Bind<Game::Resources::Providers::PlayerResourcesProvider>();
        scene.Bind<Infrastructure::SceneTransition::ISceneTransition>().FromInstance(transition);
        scene.Bind<Analytics::Services::IGameAnalytics>().FromInstance(
            std::make_shared<Analytics::Services::GameAnalytics>(profileWorld.profile, statistics));
        scene.Bind<Game::ResultScreen::Services::ResultScreenService>();

        Game::Hud::View::GameWindowTemplate::Register();
        auto prefab = engine::Resources::Load<engine::Prefab>(Game::Hud::View::GameWindowTemplate::Path);
        engine::GameObject* go = engine::Object::Instantiate(*prefab);
        window = go->GetComponent<GameWindow>();
        go->SetActive(true);  // what opening the window does
        // The null arguments are services that the clicks made in these tests get by without.
        window->Construct(scene.Resolve<Game::ResultScreen::Services::ResultScreenService>(), nullptr, provider,
                          profileWorld.profile, nullptr, nullptr, completeLevel);
    }
    Ecs::MainAspect& Aspect() { return *provider->GetMainAspect(); }
    // Raises the button's click event directly, with no pointer input or hit test, so a click
    // arrives even if the button is hidden or covered.
    void Click(engine::Handle<engine::ui::Button>& button) { button->OnClick().Invoke(); }
};

// A pause needs both conditions: no level result yet and no core explosion. A refused click must
// leave no trace, so the marker count and the ship's input request are checked along with the
// panel.
TEST(GameWindow, PauseOnlyWhileTheLevelRunsAndTheCoreIsWhole) {
    struct Case {
        const char* name;
        LevelResult result;
        bool exploding;
        bool pauses;
    };
    const Case cases[] = {
        {"running", LevelResult::None, false, true},
        {"level ended", LevelResult::OutOfFuel, false, false},
        {"left through the window", LevelResult::ExitFromUI, false, false},
        {"core exploding", LevelResult::None, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case keeps markers and results from carrying over.
        HudWorld w;
        // The result and the explosion flag are set after the window was constructed, so the
        // window has to look at them at the click and not remember them from construction.
        w.profileWorld.profile->LevelResultData().UpdateCompleteLevelResult(c.result);
        if (c.exploding) w.completeLevel->SetCoreStartExplosion();
        EXPECT_FALSE(w.window->IsPaused()) << "the panel starts hidden";

        w.Click(w.window->pauseButton);
        EXPECT_EQ(w.window->IsPaused(), c.pauses);
        EXPECT_EQ(w.Aspect().PauseCooldownIt.Count(), c.pauses ? 1u : 0u);
        EXPECT_EQ(w.Aspect().DisableInputRequest.Has(w.ship), c.pauses);
    }
}

// Follows one window through pausing twice, going back, pausing again and leaving for the lobby.
// The steps build on each other, so the marker counts depend on their order.
TEST(GameWindow, BackUndoesEveryPauseAndLobbyEndsTheRunThroughTheResultScreen) {
    HudWorld w;
    w.Click(w.window->pauseButton);
    // A click while already paused is not ignored; it adds a second marker, and the single Back
    // click below has to remove both.
    w.Click(w.window->pauseButton);
    EXPECT_EQ(w.Aspect().PauseCooldownIt.Count(), 2u) << "two pauses, two markers";

    w.Click(w.window->backButton);
    EXPECT_FALSE(w.window->IsPaused());
    EXPECT_TRUE(w.Aspect().PauseCooldownIt.Empty());
    EXPECT_TRUE(w.Aspect().EnableInputRequest.Has(w.ship));

    // Back has cleared the earlier markers, so this pause accounts for the one marker that must
    // still be there after the lobby click.
    w.Click(w.window->pauseButton);
    w.Click(w.window->goToLobbyButton);
    EXPECT_FALSE(w.window->IsPaused());
    // An ASSERT, because the next line dereferences the first match and there must be one.
    ASSERT_EQ(w.Aspect().CompleteLevelRequestIt.Count(), 1u);
    const ecs::Entity request = *w.Aspect().CompleteLevelRequestIt.First();
    EXPECT_EQ(w.Aspect().CompleteLevelRequest.Get(request).result, LevelResult::ExitFromUI);
    EXPECT_EQ(w.Aspect().PauseCooldownIt.Count(), 1u) << "the run stays paused";
    // Several frames pass with the request still pending, to show that the click by itself does
    // not start the load.
    w.loop.Step(3);
    EXPECT_TRUE(w.transition->loads.empty()) << "nothing leaves before the run records its end";

    // What the run's late systems do with the request.
    w.Aspect().CompleteLevelRequest.Remove(request);
    // This is what releases the wait: once the profile holds a result, a single frame is enough
    // for the load to be requested.
    w.profileWorld.profile->LevelResultData().UpdateCompleteLevelResult(LevelResult::ExitFromUI);
    w.loop.Step(1);
    ASSERT_EQ(w.transition->loads.size(), 1u) << "a run that gathered nothing goes to the lobby";
    EXPECT_EQ(w.statistics->Names(), std::vector<std::string>{"level_finish"}) << "and its end is reported once";
    EXPECT_EQ(w.statistics->Events().back().Parameters["result"], "game_closed");
    // The cast yields null for any other command type, so this checks which scene is being loaded,
    // not merely that a load was requested.
    EXPECT_NE(
        dynamic_cast<Infrastructure::Commands::SceneCommands::LoadLobbySceneCommand*>(w.transition->loads[0].get()),
        nullptr);
}

TEST(GameHUDController, DrawsAndFadesTheWindowUnderTheContainerAndNothingWithout) {
    Tests::FrameLoop loop;
    Windows::WindowTemplates::RegisterContainer(nullptr);
    auto prefab = engine::Resources::Load<engine::Prefab>(Windows::WindowTemplates::ContainerPath);
    auto* containerObject = engine::Object::Instantiate(*prefab);
    // The empty deleter gives the controller the shared_ptr it expects without taking ownership;
    // the default one would delete a component that belongs to its game object.
    auto container = std::shared_ptr<Windows::WindowsContainer>(
        containerObject->GetComponent<Windows::WindowsContainer>(), [](Windows::WindowsContainer*) {});

    // The cast gives both list elements the same pointer type; a bare nullptr next to a pointer
    // would not let the list's type be deduced.
    for (auto* controllerContainer : {static_cast<Windows::WindowsContainer*>(nullptr), container.get()}) {
        SCOPED_TRACE(controllerContainer ? "empty container" : "no container");
        Game::Hud::Services::GameHUDController hud(controllerContainer ? container : nullptr);
        GameWindow* found = nullptr;
        EXPECT_FALSE(hud.TryGetWindow(found));
        // With no window to be found, each call must simply do nothing. The two frames afterwards
        // give anything the fade might have scheduled a chance to run.
        hud.Draw(false);
        hud.FadeWindowFromZero(1.f, 0.5f);
        hud.DrawPauseButton(false);
        loop.Step(2);
    }

    Game::Hud::View::GameWindowTemplate::Register();
    auto* windowObject = engine::Object::Instantiate(
        *engine::Resources::Load<engine::Prefab>(Game::Hud::View::GameWindowTemplate::Path));
    // Being under the container's root is what lets the controller find the window. The object is
    // not activated here, so the search has to include inactive ones.
    windowObject->GetTransform()->SetParent(container->WindowsRoot()->GetTransform(), false);
    Game::Hud::Services::GameHUDController hud(container);
    GameWindow* window = nullptr;
    ASSERT_TRUE(hud.TryGetWindow(window)) << "found while still inactive";

    // Drawing switches the canvas, whereas the pause button is hidden through its object's active
    // flag.
    hud.Draw(false);
    EXPECT_FALSE(window->canvas->Enabled());
    hud.Draw(true);
    EXPECT_TRUE(window->canvas->Enabled());
    hud.DrawPauseButton(false);
    EXPECT_FALSE(window->pauseButton->GetGameObject()->ActiveSelf());

    // Starting from full alpha makes the reset visible: the fade must drop it to 0 at once, before
    // any frame has run.
    window->CanvasGroup()->SetAlpha(1.f);
    hud.FadeWindowFromZero(0.8f, 0.5f);
    EXPECT_FLOAT_EQ(window->CanvasGroup()->Alpha(), 0.f);
    // The frames stepped have to outlast the half-second fade, which must then stop at the
    // requested 0.8 and not go on to 1.
    loop.Step(40);
    EXPECT_NEAR(window->CanvasGroup()->Alpha(), 0.8f, 1e-4f);
}

}  // namespace
