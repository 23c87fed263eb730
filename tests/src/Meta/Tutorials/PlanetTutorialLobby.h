/*
 * Runs a single tutorial config in a real lobby with a runner that the test owns, and offers
 * helpers to tap, wait and inspect the hand, the shade and the step reports. A test calls
 * OpenLobby first, which loads the scene and resolves what the rest needs, and then Start, which
 * builds the runner from the lobby's services. From then on time should pass through Frames or the
 * helpers built on it, since only they tick this runner. Reports travel from the runner through
 * the analytics object into a recording that Reports() filters.
 */
#pragma once

#include "Analytics/Services/GameAnalytics.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "Infrastructure/Composition/EngineScenes.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Lobby/Presenters/LobbyWindowPresenter.h"
#include "Meta/Lobby/View/LobbyWindowView.h"
#include "Meta/Tutorials/Configs/TutorialDatabase.h"
#include "Meta/Tutorials/Configs/TutorialDatabaseReader.h"
#include "Meta/Tutorials/Factories/TutorialFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"
#include "Meta/Tutorials/Hud/View/TutorialShade.h"
#include "Meta/Tutorials/Services/TutorialLaunchValidator.h"
#include "Meta/Tutorials/Services/TutorialService.h"
#include "packages/windows/Keeper/WindowsKeeper.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HoleShade.h"
#include "tests/src/Analytics/FakeAnalyticsProfile.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PlanetTutorialTests {

// Fills the level provider that GameAnalytics is constructed with; no level is loaded in these
// tests, so the answers are fixed.
class NoLevel : public Ads::ILevelAnalyticsDataProvider {
public:
    int LoadedLevelNumber() override { return 0; }
    bool RandomLevel() override { return false; }
};

// The composed game in its open lobby on a portrait screen, for a player who has done
// every shipped tutorial, so the scene's own runner stays idle. The runner under test
// works with the lobby's launch rules, factory and services and reports its steps to a
// recording.
class PlanetTutorialLobby : public ::testing::Test {
protected:
    // The old data path is read before the body replaces it. Compose must come after the
    // replacement, so that the profile is resolved with the temporary directory in place.
    PlanetTutorialLobby() : _previous(engine::Application::PersistentDataPath()) {
        engine::Application::SetPersistentDataPath(_dir.Path().string());
        engine::Screen::SetSize(1080, 1920);
        project.Compose();
        profile = project.Application().Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
        // Must happen before OpenLobby, or the scene's own runner could start a shipped tutorial.
        // As a result, Completed() is true from the outset for a shipped id.
        for (const auto& shipped : Meta::Tutorials::Configs::TutorialDatabaseReader::Shipped().Tutorials)
            profile->TutorialsData().MarkAsCompleted(shipped->Id);
    }
    // The runner goes first, while the lobby services it holds are still alive. The scenes go
    // before the project they were built on, and the data path is restored last. The runner and
    // the scenes may be null if a test stopped early.
    ~PlanetTutorialLobby() override {
        if (service) service->Dispose();
        engine::Input::Reset();
        scenes.reset();
        project.Dispose();
        engine::SceneManager::Reset();
        engine::Application::SetPersistentDataPath(_previous);
    }

    /// Loads the lobby (as the game does, so it is the active scene) and waits for its window.
    void OpenLobby() {
        // The scene bridge has to exist before LoadScene, so that the load creates the lobby
        // container asked for two lines below.
        scenes = std::make_unique<Infrastructure::Composition::EngineScenes>(project);
        engine::SceneManager::LoadScene(Infrastructure::Scenes::Lobby);
        lobby = project.SceneContainer(Infrastructure::Scenes::Lobby);
        ASSERT_NE(lobby, nullptr);
        auto keeper = lobby->Resolve<Windows::Keeper::WindowsKeeper>();
        std::shared_ptr<Meta::Lobby::Presenters::LobbyWindowPresenter> window;
        // The result of the wait is not needed: TryGetPresenter fills `window`, and the assertion
        // below fails if it is still null after 300 frames.
        loop.StepUntil([&] { return keeper->TryGetPresenter(window); }, 300);
        ASSERT_NE(window, nullptr);
        loop.Step(5);
        shade = lobby->Resolve<Meta::Tutorials::Hud::Services::TutorialShadeService>();
    }

    // Needs OpenLobby to have succeeded, because `lobby` is dereferenced here. The config replaces
    // the whole content of the fixture's own database, so the lobby's database is not touched.
    void Start(std::shared_ptr<Meta::Tutorials::Configs::TutorialConfig> config) {
        database->Tutorials = {std::move(config)};
        service = std::make_shared<Meta::Tutorials::Services::TutorialService>(
            profile, database, lobby->Resolve<Meta::Tutorials::Factories::TutorialFactory>(),
            lobby->Resolve<Meta::Tutorials::Services::TutorialLaunchValidator>(), analytics);
        service->Initialize();
    }

    /// Frames of the game with the runner ticked in each, as the container ticks it.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The game's frame comes first, so the runner's tick sees the effects of input handled
            // in that same frame. Before Start there is no runner and this is a plain frame.
            loop.Step();
            if (service) service->Tick();
        }
    }
    /// Frames until `done` holds, at most `limit`; true when it held.
    bool FramesUntil(const std::function<bool()>& done, int limit = 600) {
        // The condition is tested before each frame, so no frame passes if it already holds. It is
        // evaluated again on return, so it should be cheap and safe to repeat.
        for (int i = 0; i < limit && !done(); ++i) Frames();
        return done();
    }
    /// A finger down on one frame and up on the next, as a player's tap (and the autoplay bot's).
    void Tap(engine::Vector2 at) {
        engine::Input::PointerDown(0, at);
        Frames();
        engine::Input::PointerUp(0, at);
        Frames();
    }

    /// "<tutorial>_<step>" of each step reported, in order.
    std::vector<std::string> Reports() const {
        // The recording holds other events too, so only those named "tutorial" are taken.
        std::vector<std::string> steps;
        for (const auto& e : events->Events())
            if (e.Name == "tutorial") steps.push_back(e.Parameters["sequence_step"].get<std::string>());
        return steps;
    }
    bool Completed(const std::string& id) const { return profile->TutorialsData().IsCompleted(id); }
    // False before Start as well, so a false result does not show that a tutorial ran and ended.
    bool Running(const std::string& id) const { return service && service->InProgress(id); }

    static Meta::Lobby::View::LobbyWindowView* LobbyView() {
        return engine::GameObject::FindObjectOfType<Meta::Lobby::View::LobbyWindowView>();
    }
    // Both buttons must refuse input; one that still works makes this false. A missing lobby view
    // also gives false, so false does not prove that the lobby is open.
    static bool LobbyLocked() {
        auto* view = LobbyView();
        return view && !view->playButton->IsInteractable() && !view->talentsButton.button->IsInteractable();
    }
    static std::vector<Meta::Tutorials::Hud::View::TutorialClickAnimation*> Hands() {
        return engine::GameObject::FindObjectsOfType<Meta::Tutorials::Hud::View::TutorialClickAnimation>();
    }
    // Null for no hand and also for two or more, so a leftover or duplicate hand shows up as a
    // missing one.
    static Meta::Tutorials::Hud::View::TutorialClickAnimation* Hand() {
        const auto hands = Hands();
        return hands.size() == 1 ? hands.front() : nullptr;
    }
    // A hand object can exist without being visible, so its pointer must be present, enabled and
    // active in the scene. Null is accepted and counts as not drawn.
    static bool Drawn(const Meta::Tutorials::Hud::View::TutorialClickAnimation* hand) {
        return hand && hand->Pointer && hand->Pointer->Enabled() && hand->Pointer->IsActiveAndEnabled();
    }
    /// Where the hand's fingertip (the pointer's place) is on the screen.
    static engine::Vector2 ScreenOfPointer(const Meta::Tutorials::Hud::View::TutorialClickAnimation& hand) {
        // The hand must have a pointer, which Drawn() confirms. The conversion uses the root
        // canvas, since the hand may sit in a nested one; without a canvas the result is (-1, -1).
        const engine::Transform* pointer = hand.Pointer->GetTransform();
        auto* canvas = hand.GetGameObject()->GetComponentInParent<engine::ui::Canvas>();
        return canvas ? canvas->RootCanvas()->WorldToScreenPoint(pointer->Position()) : engine::Vector2{-1.f, -1.f};
    }
    // `shade` is set by OpenLobby, so this and ShadeHoles must not be called earlier. A service
    // that has no shade object counts as unshaded, with zero holes.
    bool Shaded() const { return shade->Shade() && shade->Shade()->IsShown(); }
    size_t ShadeHoles() const { return shade->Shade() ? shade->Shade()->fade->HoleCount() : 0u; }

    Tests::FrameLoop loop;
    // Declared before `project`, so the directory object outlives it when the members are
    // destroyed in reverse order.
    Tests::TempDir _dir;
    std::string _previous;
    Infrastructure::Composition::ProjectContext project{
        [](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
        Infrastructure::Composition::GameScenes()};
    std::unique_ptr<Infrastructure::Composition::EngineScenes> scenes;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile;
    // Borrowed from the project and null until OpenLobby.
    di::Container* lobby = nullptr;
    std::shared_ptr<Meta::Tutorials::Hud::Services::TutorialShadeService> shade;
    // Must stay above `analytics`, whose initializer takes this pointer; members are initialized
    // in declaration order.
    std::shared_ptr<Analytics::Services::RecordingAnalyticsService> events =
        std::make_shared<Analytics::Services::RecordingAnalyticsService>();
    std::shared_ptr<Analytics::Services::GameAnalytics> analytics =
        std::make_shared<Analytics::Services::GameAnalytics>(std::make_shared<AnalyticsTests::FakeAnalyticsProfile>(),
                                                             events, std::make_shared<NoLevel>());
    // Shared with the runner and empty until Start puts the one config in.
    std::shared_ptr<Meta::Tutorials::Configs::TutorialDatabase> database =
        std::make_shared<Meta::Tutorials::Configs::TutorialDatabase>();
    std::shared_ptr<Meta::Tutorials::Services::TutorialService> service;
};

}  // namespace PlanetTutorialTests
