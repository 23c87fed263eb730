/*
 * Sets up a whole game in its lobby for tests of the talent tutorial, with steps to drive it and
 * questions to ask of the result. The constructor composes the project, loads the lobby scene and
 * waits for its window; a test then calls Start, which must come before any frame or tap because
 * those tick the service that Start makes. Taps enter as pointer input, the frame loop carries
 * them into the UI, and the tutorial ticks after it. What comes out is read in three places: the
 * objects on screen, the recorded analytics events and the profile's tutorial record.
 */
#pragma once

#include "Analytics/Services/GameAnalytics.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/Composition/EngineScenes.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Lobby/Presenters/LobbyWindowPresenter.h"
#include "Meta/Lobby/View/FeatureLobbyButton.h"
#include "Meta/Lobby/View/LobbyWindowView.h"
#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "Meta/Talents/View/TalentInfoPanel.h"
#include "Meta/Talents/View/TalentNode.h"
#include "Meta/Talents/View/TalentsWindowView.h"
#include "Meta/Tutorials/Configs/TutorialDatabase.h"
#include "Meta/Tutorials/Configs/TutorialDatabaseReader.h"
#include "Meta/Tutorials/Factories/TutorialFactory.h"
#include "Meta/Tutorials/Hud/Controllers/GlobalMapTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Services/LobbyTutorialDropGuard.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"
#include "Meta/Tutorials/Hud/View/TutorialShade.h"
#include "Meta/Tutorials/Services/TutorialLaunchValidator.h"
#include "Meta/Tutorials/Services/TutorialService.h"
#include "packages/windows/Keeper/WindowsKeeper.h"
#include "platform/engine/Application.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HoleShade.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ShadeHighlight.h"
#include "tests/src/Analytics/FakeAnalyticsProfile.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TalentTutorialTests {

// GameAnalytics is built with a source of level data; this one answers level 0, not random, so the
// analytics need no level to be loaded.
class NoLevel : public Ads::ILevelAnalyticsDataProvider {
public:
    int LoadedLevelNumber() override { return 0; }
    bool RandomLevel() override { return false; }
};

// The composed game in its lobby, on a save folder of its own. The talent tutorial under
// test is read from a database text, as the game reads its own, and run by a tutorial
// service of the test's on the lobby's launch rules and factory; the lobby's own service
// is given nothing to launch. Frames step the clock by 1/60 s and tick that service; the
// player taps where the drawn hand points, through the event system.
class TalentTutorialRun : public ::testing::Test {
protected:
    // The old data path is read in the initialiser list, before the body replaces it. Compose has
    // to wait until the path points at the test's folder, so that whatever it reads from the save
    // folder is the test's own.
    TalentTutorialRun() : _previous(engine::Application::PersistentDataPath()) {
        engine::Application::SetPersistentDataPath(_dir.Path().string());
        engine::Screen::SetSize(1080, 1920);
        project.Compose();
        profile = project.Application().Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
        scenes = std::make_unique<Infrastructure::Composition::EngineScenes>(project);
        engine::SceneManager::LoadScene(Infrastructure::Scenes::Lobby);
        lobby = project.SceneContainer(Infrastructure::Scenes::Lobby);
        // The fatal ASSERT macros return from the function they stand in, which a constructor does
        // not allow, so the checks here are EXPECTs.
        EXPECT_NE(lobby, nullptr);
        // Emptied before the frames below run, so that the lobby's own service does not pick up a
        // shipped tutorial while the window is awaited.
        lobby->Resolve<Meta::Tutorials::Configs::TutorialDatabase>()->Tutorials.clear();
        auto keeper = lobby->Resolve<Windows::Keeper::WindowsKeeper>();
        std::shared_ptr<Meta::Lobby::Presenters::LobbyWindowPresenter> window;
        // The frame loop is stepped directly here: FramesUntil also ticks the test's service,
        // which does not exist before Start.
        loop.StepUntil([&] { return keeper->TryGetPresenter(window); }, 300);
        EXPECT_NE(window, nullptr);
        shade = lobby->Resolve<Meta::Tutorials::Hud::Services::TutorialShadeService>();
        resources = lobby->Resolve<Game::Resources::Providers::PlayerResourcesProvider>();
        talents = lobby->Resolve<Meta::Talents::Services::TalentsService>();
        missions = lobby->Resolve<Meta::Missions::Services::BaseMissionsService>();
    }
    // Goes in the reverse of the setup: the tutorial first, while the lobby it acts on still
    // stands, then the scenes, then the project they were built on. Service and guard are null
    // when a test never called Start. The path is put back before the members, the temporary
    // folder among them, are destroyed.
    ~TalentTutorialRun() override {
        if (service) service->Dispose();
        if (guard) guard->Dispose();
        scenes.reset();
        project.Dispose();
        engine::SceneManager::Reset();
        engine::Application::SetPersistentDataPath(_previous);
    }

    // Takes the text of a whole database, with its "Tutorials" list, not a single entry. The
    // parsed result is assigned into the object that the database pointer already shares. Call it
    // once per test: another call would replace service and guard without disposing the earlier
    // pair.
    void Start(const std::string& databaseText) {
        *database = Meta::Tutorials::Configs::TutorialDatabaseReader::FromAsset(
            engine::DataAsset::Parse("talent_tutorials.json", databaseText));
        service = std::make_shared<Meta::Tutorials::Services::TutorialService>(
            profile, database, lobby->Resolve<Meta::Tutorials::Factories::TutorialFactory>(),
            lobby->Resolve<Meta::Tutorials::Services::TutorialLaunchValidator>(), analytics);
        // The lobby's drop guard, on this service as the lobby's own is on its.
        guard = std::make_unique<Meta::Tutorials::Hud::Services::LobbyTutorialDropGuard>(
            service, lobby->Resolve<Meta::Tutorials::Hud::Controllers::LobbyTutorialHUDController>(),
            lobby->Resolve<Meta::Tutorials::Hud::Controllers::GlobalMapTutorialHUDController>(), shade);
        // The guard goes first, so that it is in place by the time the service's Initialize runs.
        guard->Initialize();
        service->Initialize();
    }

    // The loop steps before the service ticks, so the tutorial sees the state that this very frame
    // has left. Needs Start to have been called.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            loop.Step();
            service->Tick();
        }
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.33 s is 19.8 frames, 20.3 after
    // the addition, so 20 run where plain truncation would give 19.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.f + 0.5f)); }
    template <class F>
    bool FramesUntil(F done, int limit = 600) {
        // The condition is asked before each frame, so nothing runs if it already holds, and once
        // more after the loop, so the effect of the last frame counts. It must therefore bear
        // being asked repeatedly. The default limit of 600 frames is 10 seconds of game time.
        for (int i = 0; i < limit && !done(); ++i) Frames();
        return done();
    }

    // The step ids the service reported, in order.
    std::vector<int> Steps() const {
        std::vector<int> steps;
        for (const auto& e : events->Events())
            if (e.Name == "tutorial") {
                // "<tutorial id>_<step id>"
                const auto step = e.Parameters["sequence_step"].get<std::string>();
                // Tutorial ids hold underscores themselves, so the cut is made at the last one:
                // "MELTING_1_3" gives 3. A tail that is not a number makes stoi throw.
                steps.push_back(std::stoi(step.substr(step.rfind('_') + 1)));
            }
        return steps;
    }
    // The steps 0 to `last` inclusive, to compare with Steps(): Upto(3) is {0, 1, 2, 3}.
    static std::vector<int> Upto(int last) {
        std::vector<int> steps;
        for (int i = 0; i <= last; ++i) steps.push_back(i);
        return steps;
    }

    // What the player sees.
    bool Shaded() const { return shade->Shade() && shade->Shade()->IsShown(); }
    // Without a shade object there are no holes, so the count can be asked before a shade has
    // appeared.
    size_t Holes() const { return shade->Shade() ? shade->Shade()->fade->HoleCount() : 0u; }
    static size_t Highlights() {
        return engine::GameObject::FindObjectsOfType<engine::ui::ShadeHighlight>(true).size();
    }
    // A hand marked for destruction can still be found for a while, so it is dropped here. Hands
    // that exist without being drawn stay in the list; DrawnHand sorts those out.
    static std::vector<Meta::Tutorials::Hud::View::TutorialClickAnimation*> Hands() {
        std::vector<Meta::Tutorials::Hud::View::TutorialClickAnimation*> hands;
        for (auto* hand :
             engine::GameObject::FindObjectsOfType<Meta::Tutorials::Hud::View::TutorialClickAnimation>(true))
            if (!hand->GetGameObject()->IsDestroying()) hands.push_back(hand);
        return hands;
    }
    // The hand whose pointer is drawn, as the autoplay bot looks for it; null when none is.
    static Meta::Tutorials::Hud::View::TutorialClickAnimation* DrawnHand() {
        Meta::Tutorials::Hud::View::TutorialClickAnimation* drawn = nullptr;
        for (auto* hand : Hands()) {
            auto* pointer = hand->Pointer.Get();
            if (!pointer || !pointer->Enabled() || !pointer->GetGameObject()->ActiveInHierarchy()) continue;
            // The check does not stop the search: with two hands drawn the test is marked failed
            // and the later one is returned.
            EXPECT_EQ(drawn, nullptr) << "one drawn hand at a time";
            drawn = hand;
        }
        return drawn;
    }
    // The fingertip: the pointer's pivot, on the screen of the canvas it is drawn on.
    static engine::Vector2 PointedAt(Meta::Tutorials::Hud::View::TutorialClickAnimation& hand) {
        // Expects a hand whose pointer is set, as DrawnHand guarantees. The root canvas does the
        // conversion, so a pointer on a nested canvas is handled too.
        auto* pointer = hand.Pointer.Get();
        auto* canvas = pointer->GetGameObject()->GetComponentInParent<engine::ui::Canvas>()->RootCanvas();
        return canvas->WorldToScreenPoint(pointer->GetTransform()->Position());
    }
    // Plain geometry with the edges included: for a rect from x 100 with width 50, both 100 and
    // 150 are inside. It does not tell whether something else covers the target at that point.
    static bool Inside(engine::Vector2 point, engine::Component* target) {
        const auto rect = engine::ui::RectTransform::Of(target->GetGameObject())->ScreenRect();
        return point.x >= rect.x && point.x <= rect.x + rect.width && point.y >= rect.y &&
               point.y <= rect.y + rect.height;
    }
    // A finger down and up where the drawn hand points, over two frames.
    void TapTheHand(engine::Component* expectedTarget) {
        // A failed ASSERT leaves this helper without tapping, but the calling test goes on to its
        // next line.
        auto* hand = DrawnHand();
        ASSERT_NE(hand, nullptr) << "no hand shows what to tap";
        const engine::Vector2 at = PointedAt(*hand);
        ASSERT_TRUE(Inside(at, expectedTarget))
            << "the hand points at (" << at.x << ", " << at.y << "), off " << expectedTarget->GetGameObject()->Name();
        Tap(at);
    }
    // Press and release get a frame each, so the loop and the tutorial both run between the two
    // halves of the tap.
    void Tap(engine::Vector2 at) {
        engine::Input::PointerDown(0, at);
        Frames();
        engine::Input::PointerUp(0, at);
        Frames();
    }

    static Meta::Lobby::View::LobbyWindowView* LobbyView() {
        return engine::GameObject::FindObjectOfType<Meta::Lobby::View::LobbyWindowView>();
    }
    static engine::ui::Button* TalentsButton() { return LobbyView()->tutorialElements.TalentsButton->button.Get(); }
    // The play button stands for the whole lobby: it is the one control asked.
    static bool LobbyLocked() { return !LobbyView()->playButton->IsInteractable(); }
    static Meta::Talents::View::TalentsWindowView* TalentsWindow() {
        return engine::GameObject::FindObjectOfType<Meta::Talents::View::TalentsWindowView>();
    }
    // Null both when the window is not open and when the tree has no such node, so it can be
    // polled while the window is still opening.
    static Meta::Talents::View::TalentNode* Node(const std::string& id) {
        auto* window = TalentsWindow();
        if (!window) return nullptr;
        const auto found = window->Nodes().find(id);
        return found == window->Nodes().end() ? nullptr : found->second;
    }
    // This and ExitButton read through the talents window without a check, so the window has to be
    // open.
    static engine::ui::Button* BuyButton() { return TalentsWindow()->talentInfoPanel->buyButton.Get(); }
    static engine::ui::Button* ExitButton() { return TalentsWindow()->exitButton->closeButton.Get(); }
    // The tree is held: no scrolling, no exit, no node but `target`.
    static bool TreeLocked(const std::string& target) {
        auto* window = TalentsWindow();
        if (!window || window->scroll->Horizontal() || window->scroll->Vertical() || ExitButton()->IsInteractable())
            return false;
        // The node named `target` must react and the others must not. An id that is not in the
        // tree therefore asks that no node reacts at all.
        for (const auto& [id, node] : window->Nodes())
            if (node->IsInteractive() != (id == target)) return false;
        return true;
    }
    // Not the opposite of TreeLocked: both are false while the window is closed or the tree is
    // partly held, so a test should ask for the state it means.
    static bool TreeFree() {
        auto* window = TalentsWindow();
        if (!window || !window->scroll->Horizontal() || !ExitButton()->IsInteractable()) return false;
        for (const auto& [id, node] : window->Nodes())
            if (!node->IsInteractive()) return false;
        return true;
    }
    bool Completed(const std::string& id) const { return profile->TutorialsData().IsCompleted(id); }

    Tests::FrameLoop loop;
    Tests::TempDir _dir;
    std::string _previous;
    // Constructed before the constructor's body runs, and so before the data path is changed; the
    // work that needs the path is left to Compose.
    Infrastructure::Composition::ProjectContext project{
        [](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
        Infrastructure::Composition::GameScenes()};
    std::unique_ptr<Infrastructure::Composition::EngineScenes> scenes;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile;
    // Borrowed from the project, which keeps the scene's container; not to be used once the
    // project is disposed.
    di::Container* lobby = nullptr;
    std::shared_ptr<Meta::Tutorials::Hud::Services::TutorialShadeService> shade;
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources;
    std::shared_ptr<Meta::Talents::Services::TalentsService> talents;
    std::shared_ptr<Meta::Missions::Services::BaseMissionsService> missions;
    // Shared with the analytics below, which writes to it while Steps reads it. It must be
    // declared before `analytics`, whose initialiser copies this pointer.
    std::shared_ptr<Analytics::Services::RecordingAnalyticsService> events =
        std::make_shared<Analytics::Services::RecordingAnalyticsService>();
    std::shared_ptr<Analytics::Services::GameAnalytics> analytics =
        std::make_shared<Analytics::Services::GameAnalytics>(std::make_shared<AnalyticsTests::FakeAnalyticsProfile>(),
                                                             events, std::make_shared<NoLevel>());
    std::shared_ptr<Meta::Tutorials::Configs::TutorialDatabase> database =
        std::make_shared<Meta::Tutorials::Configs::TutorialDatabase>();
    std::shared_ptr<Meta::Tutorials::Services::TutorialService> service;
    std::unique_ptr<Meta::Tutorials::Hud::Services::LobbyTutorialDropGuard> guard;
};

}  // namespace TalentTutorialTests
