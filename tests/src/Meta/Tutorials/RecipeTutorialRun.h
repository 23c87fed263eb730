#pragma once

#include "Analytics/Services/GameAnalytics.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "Infrastructure/Composition/EngineScenes.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Dialogues/Services/IDialogueService.h"
#include "Meta/Dialogues/View/DialogueView.h"
#include "Meta/Dialogues/View/DialogueWindow.h"
#include "Meta/Inventory/Presenters/InventoryWindowPresenter.h"
#include "Meta/Lobby/Presenters/LobbyWindowPresenter.h"
#include "Meta/Lobby/View/LobbyWindowView.h"
#include "Meta/RecipeExecution/Presenters/RecipeExecutionWindowPresenter.h"
#include "Meta/RecipeExecution/View/RecipeExecutionWindowView.h"
#include "Meta/Tutorials/Configs/TutorialDatabase.h"
#include "Meta/Tutorials/Configs/TutorialDatabaseReader.h"
#include "Meta/Tutorials/Factories/TutorialFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"
#include "Meta/Tutorials/Hud/View/TutorialShade.h"
#include "Meta/Tutorials/Services/TutorialLaunchValidator.h"
#include "Meta/Tutorials/Services/TutorialService.h"
#include "packages/timecontrol/TimeKeeper.h"
#include "packages/windows/Keeper/WindowsKeeper.h"
#include "platform/engine/Application.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HoleShade.h"
#include "platform/ui/RectTransform.h"
#include "tests/src/Analytics/FakeAnalyticsProfile.h"
#include "tests/src/GameTime/TrustedClockFixture.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TutorialTests {

/// What a step leaves on screen: the lobby's and the windows' locks, the shade, its holes
/// and the drawn hands. A window that is not open counts as not locked.
struct Screen {
    bool lobbyLocked = false;
    bool inventoryLocked = false;
    bool recipesLocked = false;
    bool shaded = false;
    size_t holes = 0;
    size_t hands = 0;

    bool operator==(const Screen&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Screen& s) {
        return out << "{lobby locked " << s.lobbyLocked << ", inventory locked " << s.inventoryLocked
                   << ", recipes locked " << s.recipesLocked << ", shaded " << s.shaded << ", holes " << s.holes
                   << ", hands " << s.hands << "}";
    }
};

/// The composed game in its lobby, on a save folder of its own and the trusted clock of a
/// fake device that moves with the frames. One tutorial read from a database entry runs on
/// a service of the lobby's launch rules and factory; the player taps through the UI.
class RecipeTutorialRun : public GameTimeTests::TrustedClockFixture {
    struct NoLevel : Ads::ILevelAnalyticsDataProvider {
        int LoadedLevelNumber() override { return 0; }
        bool RandomLevel() override { return false; }
    };

protected:
    using Service = Meta::Tutorials::Services::TutorialService;

    /// `talents` are owned before the lobby opens; `entry` is the tutorial's database entry.
    void Open(const std::vector<std::string>& talents, const std::string& entry) {
        _previous = engine::Application::PersistentDataPath();
        engine::Application::SetPersistentDataPath(dir.string());
        project = std::make_unique<Infrastructure::Composition::ProjectContext>(
            [](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
            Infrastructure::Composition::GameScenes());
        project->Compose();
        profile = project->Application().Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
        for (const auto& talent : talents) profile->TryAddTalent(talent);
        scenes = std::make_unique<Infrastructure::Composition::EngineScenes>(*project);
        engine::SceneManager::LoadScene(Infrastructure::Scenes::Lobby);
        lobby = project->SceneContainer(Infrastructure::Scenes::Lobby);
        ASSERT_NE(lobby, nullptr);
        // The lobby's own runner launches nothing more and lets go of the shipped tutorial its
        // start launched for the talents owned: the tutorial under test runs on its own.
        lobby->Resolve<Meta::Tutorials::Configs::TutorialDatabase>()->Tutorials.clear();
        lobby->Resolve<Meta::Tutorials::Services::TutorialService>()->Dispose();
        keeper = lobby->Resolve<Windows::Keeper::WindowsKeeper>();
        shade = lobby->Resolve<Meta::Tutorials::Hud::Services::TutorialShadeService>();
        dialogues = lobby->Resolve<Meta::Dialogues::Services::IDialogueService>();
        std::shared_ptr<Meta::Lobby::Presenters::LobbyWindowPresenter> window;
        StepUntil([&] { return keeper->TryGetPresenter(window); }, 300);
        ASSERT_NE(window, nullptr);
        lobbyView = dynamic_cast<Meta::Lobby::View::LobbyWindowView*>(window->Window());
        database = std::make_shared<Meta::Tutorials::Configs::TutorialDatabase>(
            Meta::Tutorials::Configs::TutorialDatabaseReader::FromAsset(
                engine::DataAsset::Parse("tutorials.json", R"({"Tutorials": [)" + entry + "]}")));
        Start();
    }

    void TearDown() override {
        _ticking = {};
        if (service) service->Dispose();
        service.reset();
        scenes.reset();
        if (project) project->Dispose();
        project.reset();
        engine::SceneManager::Reset();
        if (!_previous.empty()) engine::Application::SetPersistentDataPath(_previous);
        TrustedClockFixture::TearDown();
    }

    /// A runner for the next scene of the same profile, ticked with the frame like the lobby's.
    void Start() {
        service =
            std::make_shared<Service>(profile, database, lobby->Resolve<Meta::Tutorials::Factories::TutorialFactory>(),
                                      lobby->Resolve<Meta::Tutorials::Services::TutorialLaunchValidator>(), analytics);
        service->Initialize();
        _ticking = engine::PlayerLoop::Add(engine::LoopPhase::Update, engine::PlayerLoop::Tickables, "Tutorial",
                                           [this] { service->Tick(); });
    }
    /// The scene goes: the running tutorial is disposed, the profile keeps its record.
    void Quit() {
        _ticking = {};
        service->Dispose();
    }

    /// One frame of 1/60 s on the game clock and the trusted clock.
    void Frame() {
        constexpr double dt = 1.0 / 60.0;
        device->Pass(dt);
        Ostrel::Time::Control::TimeKeeper::Update(dt, dt);
        loop.Step();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    template <class F>
    int StepUntil(F done, int limit = 600) {
        int frames = 0;
        while (!done() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }
    /// Real time passing on the trusted clock, then one frame.
    void Wait(double seconds) {
        device->Pass(seconds);
        Ostrel::Time::Control::TimeKeeper::Update(seconds, seconds);
        Frame();
    }

    /// The step reports sent so far ("MELTING_1_3" …), in order.
    std::vector<std::string> Reports() const {
        std::vector<std::string> steps;
        for (const auto& e : events->Events())
            if (e.Name == "tutorial") steps.push_back(e.Parameters["sequence_step"].get<std::string>());
        return steps;
    }
    std::string LastReport() const {
        const auto reports = Reports();
        return reports.empty() ? std::string() : reports.back();
    }
    /// Frames until the step's report arrives (fails the test after `limit`).
    int UntilReported(const std::string& id, int step, int limit = 600) {
        const std::string wanted = id + "_" + std::to_string(step);
        const int frames = StepUntil([&] { return LastReport() == wanted; }, limit);
        EXPECT_EQ(LastReport(), wanted);
        return frames;
    }

    /// The drawn hands, as the autoplay finds them.
    static std::vector<Meta::Tutorials::Hud::View::TutorialClickAnimation*> Hands() {
        std::vector<Meta::Tutorials::Hud::View::TutorialClickAnimation*> drawn;
        for (auto* hand : engine::GameObject::FindObjectsOfType<Meta::Tutorials::Hud::View::TutorialClickAnimation>())
            if (auto* pointer = hand->Pointer.Get(); pointer && pointer->IsActiveAndEnabled()) drawn.push_back(hand);
        return drawn;
    }
    /// The first element a touch at `at` meets, through the shade and its holes.
    static engine::GameObject* FirstHit(engine::Vector2 at) {
        const auto hits = engine::ui::EventSystem::RaycastAll(at);
        return hits.empty() ? nullptr : hits.front().gameObject.Get();
    }
    static bool Within(const engine::GameObject* hit, const engine::Component* target) {
        return hit && target && hit->GetTransform()->IsChildOf(target->GetTransform());
    }
    /// A finger down and up at `at`, a frame each.
    void Tap(engine::Vector2 at) {
        engine::Input::PointerDown(0, at);
        Frame();
        engine::Input::PointerUp(0, at);
        Frame();
    }
    /// Taps where the one drawn hand points, as the autoplay does, once the touch reaches `target`.
    void TapHand(const engine::Component* target) {
        const auto hands = Hands();
        ASSERT_EQ(hands.size(), 1u) << "one hand to follow";
        const engine::Vector2 at = hands.front()->TapScreenPoint();
        // A popup on its way out (the unlock presentation) may cover it for a moment.
        StepUntil([&] { return Within(FirstHit(at), target); }, 30);
        const auto* hit = FirstHit(at);
        ASSERT_TRUE(Within(hit, target)) << "the fingertip at (" << at.x << ", " << at.y << ") meets "
                                         << (hit ? hit->Name() : std::string("nothing"));
        Tap(at);
    }
    /// Taps the dialogue's skip button, for real, until the dialogue has played.
    void PlayDialogue() {
        for (int i = 0; i < 40 && dialogues->GetWindow(); ++i) {
            auto* window = dialogues->GetWindow();
            auto* skip = window->Dialogue()->skipDialogueStepButton.Get();
            StepUntil([&] { return !dialogues->GetWindow() || skip->IsInteractable(); }, 300);
            if (!dialogues->GetWindow()) break;
            const auto at = engine::ui::RectTransform::Of(skip->GetGameObject())->ScreenRect().Center();
            ASSERT_TRUE(Within(FirstHit(at), skip)) << "the skip button is reachable";
            Tap(at);
        }
        ASSERT_EQ(dialogues->GetWindow(), nullptr) << "the dialogue has played";
    }

    template <class TPresenter>
    std::shared_ptr<TPresenter> Presenter() const {
        std::shared_ptr<TPresenter> presenter;
        keeper->TryGetPresenter(presenter);
        return presenter;
    }
    Meta::Inventory::View::InventoryWindowView* InventoryView() const {
        auto presenter = Presenter<Meta::Inventory::Presenters::InventoryWindowPresenter>();
        return presenter ? dynamic_cast<Meta::Inventory::View::InventoryWindowView*>(presenter->Window()) : nullptr;
    }
    Meta::RecipeExecution::View::RecipeExecutionWindowView* RecipesView() const {
        auto presenter = Presenter<Meta::RecipeExecution::Presenters::RecipeExecutionWindowPresenter>();
        return presenter ? dynamic_cast<Meta::RecipeExecution::View::RecipeExecutionWindowView*>(presenter->Window())
                         : nullptr;
    }
    Screen Now() const {
        Screen s;
        s.lobbyLocked = !lobbyView->playButton->IsInteractable();
        if (auto* inventory = InventoryView()) s.inventoryLocked = !inventory->closeButton->Interactable();
        if (auto* recipes = RecipesView()) s.recipesLocked = !recipes->exitButton->GetGameObject()->ActiveSelf();
        s.shaded = shade->Shade() && shade->Shade()->IsShown();
        s.holes = shade->Shade() ? shade->Shade()->fade->HoleCount() : 0u;
        s.hands = Hands().size();
        return s;
    }

    Tests::FrameLoop loop;
    std::unique_ptr<Infrastructure::Composition::ProjectContext> project;
    std::unique_ptr<Infrastructure::Composition::EngineScenes> scenes;
    di::Container* lobby = nullptr;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile;
    std::shared_ptr<Windows::Keeper::WindowsKeeper> keeper;
    std::shared_ptr<Meta::Tutorials::Hud::Services::TutorialShadeService> shade;
    std::shared_ptr<Meta::Dialogues::Services::IDialogueService> dialogues;
    Meta::Lobby::View::LobbyWindowView* lobbyView = nullptr;
    std::shared_ptr<Meta::Tutorials::Configs::TutorialDatabase> database;
    std::shared_ptr<Analytics::Services::RecordingAnalyticsService> events =
        std::make_shared<Analytics::Services::RecordingAnalyticsService>();
    std::shared_ptr<Analytics::Services::GameAnalytics> analytics =
        std::make_shared<Analytics::Services::GameAnalytics>(std::make_shared<AnalyticsTests::FakeAnalyticsProfile>(),
                                                             events, std::make_shared<NoLevel>());
    std::shared_ptr<Service> service;

private:
    core::Subscription _ticking;
    std::string _previous;
};

}  // namespace TutorialTests
