#pragma once

#include "Infrastructure/Composition/EngineScenes.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Lobby/Presenters/LobbyWindowPresenter.h"
#include "Meta/Lobby/View/LobbyWindowView.h"
#include "Meta/Modules/View/ModulesWindowView.h"
#include "Meta/Shop/View/ShopWindowView.h"
#include "Meta/Tutorials/Configs/TutorialDatabase.h"
#include "Meta/Tutorials/Configs/TutorialDatabaseReader.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"
#include "Meta/Tutorials/Hud/View/TutorialShade.h"
#include "Meta/Tutorials/Services/TutorialService.h"
#include "UI/Components/CloseWindowButton.h"
#include "packages/analytics/Services/IAnalyticsNetwork.h"
#include "packages/windows/Keeper/WindowsKeeper.h"
#include "platform/engine/Application.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HoleShade.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace ModuleTutorialTests {

// The "tutorial" step reports as the statistics networks get them.
class StepReports final : public Analytics::Services::IAnalyticsNetwork {
public:
    void Init(const std::string&) override {}
    void Init() override {}
    void Track(const std::string& name, const nlohmann::ordered_json& parameters, bool) override {
        if (name == "tutorial") steps.push_back(parameters.value("sequence_step", std::string()));
    }
    void OnAppPause(bool) override {}

    std::vector<std::string> steps;
};

// What the player sees while a step runs: which screens take touches, the shade, its holes
// and a drawn hand.
struct Screen {
    bool lobbyLocked = false;
    bool windowLocked = false;  // the shop or the modules window, when open
    bool shaded = false;
    size_t holes = 0;
    bool hand = false;

    bool operator==(const Screen&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Screen& s) {
        return out << "{lobby " << (s.lobbyLocked ? "locked" : "open") << ", window "
                   << (s.windowLocked ? "locked" : "open") << ", shade " << (s.shaded ? "in" : "out") << " with "
                   << s.holes << " holes, " << (s.hand ? "a hand" : "no hand") << "}";
    }
};

// The composed game in its open lobby, ticked by the engine's loop at 60 frames a second.
// A tutorial is given to the lobby's own runner through its database; the screen is noted
// as each step starts.
class ModuleTutorialsLobby : public ::testing::Test {
protected:
    ModuleTutorialsLobby() : _previous(engine::Application::PersistentDataPath()) {
        engine::Screen::SetSize(1080, 1920);
        engine::Application::SetPersistentDataPath(_dir.Path().string());
        project.Compose();
        scenes = std::make_unique<Infrastructure::Composition::EngineScenes>(project);
        engine::SceneManager::LoadScene(Infrastructure::Scenes::Lobby);
        lobby = project.SceneContainer(Infrastructure::Scenes::Lobby);
        EXPECT_NE(lobby, nullptr);
        profile = lobby->Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
        keeper = lobby->Resolve<Windows::Keeper::WindowsKeeper>();
        shade = lobby->Resolve<Meta::Tutorials::Hud::Services::TutorialShadeService>();
        runner = lobby->Resolve<Meta::Tutorials::Services::TutorialService>();
        database = lobby->Resolve<Meta::Tutorials::Configs::TutorialDatabase>();
        // Only the tutorial under test: the shipped ones would start for what a test sets up.
        database->Tutorials.clear();
        loop.StepUntil([&] { return keeper->IsPresenterAvailable<Meta::Lobby::Presenters::LobbyWindowPresenter>(); },
                       300);
    }
    ~ModuleTutorialsLobby() override {
        engine::Input::Reset();
        scenes.reset();
        project.Dispose();
        engine::SceneManager::Reset();
        engine::Application::SetPersistentDataPath(_previous);
    }

    /// Read as the shipped database reads it, dialogues included.
    template <class TConfig>
    std::shared_ptr<TConfig> Read(const std::string& entry) {
        const auto read = Meta::Tutorials::Configs::TutorialDatabaseReader::FromAsset(
            engine::DataAsset::Parse("tutorials.json", R"({"Tutorials": [)" + entry + "]}"));
        auto config = std::dynamic_pointer_cast<TConfig>(read.Tutorials.at(0));
        EXPECT_NE(config, nullptr);
        return config;
    }
    /// The lobby's runner launches it on its next frame.
    void Launch(std::shared_ptr<Meta::Tutorials::Configs::TutorialConfig> config) {
        _id = config->Id;
        database->Tutorials.push_back(std::move(config));
        Frames(1);
        ASSERT_TRUE(runner->InProgress(_id));
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step();
            Note();
        }
    }
    template <class F>
    bool FramesUntil(F done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    }
    /// Until the step of that id is the running one.
    bool UntilStep(int step, int limit = 600) {
        return FramesUntil([&] { return Reported() >= step; }, limit);
    }
    int Reported() const { return static_cast<int>(reports->steps.size()); }
    bool Done() const { return profile->TutorialsData().IsCompleted(_id) && !runner->InProgress(_id); }

    /// The drawn hand, if there is one.
    static Meta::Tutorials::Hud::View::TutorialClickAnimation* Hand() {
        for (auto* hand : engine::GameObject::FindObjectsOfType<Meta::Tutorials::Hud::View::TutorialClickAnimation>())
            if (hand->Pointer && hand->Pointer->IsActiveAndEnabled()) return hand;
        return nullptr;
    }
    /// Where the hand's fingertip is on the screen: what the autoplay bot taps.
    static engine::Vector2 HandPoint() {
        auto* hand = Hand();
        EXPECT_NE(hand, nullptr) << "no hand is drawn";
        return hand ? engine::ui::RectTransform::Of(hand->GetGameObject())->ScreenRect().Center() : engine::Vector2{};
    }
    static engine::Vector2 CenterOf(engine::Component* widget) {
        return engine::ui::RectTransform::Of(widget->GetGameObject())->ScreenRect().Center();
    }
    /// The first thing the UI's raycast meets at the point, under the shade, its holes and
    /// any dialogue's blocker, is `target` or lies under it.
    static bool Reaches(engine::Vector2 point, engine::Component* target) {
        const auto hits = engine::ui::EventSystem::RaycastAll(point);
        if (hits.empty() || !target) return false;
        for (auto* t = hits.front().gameObject->GetTransform(); t; t = t->Parent())
            if (t == target->GetTransform()) return true;
        return false;
    }
    /// A finger down and up at the point, a frame each.
    void Tap(engine::Vector2 point) {
        engine::Input::PointerDown(0, point);
        Frames(1);
        engine::Input::PointerUp(0, point);
        Frames(2);
    }

    static Meta::Lobby::View::LobbyWindowView* LobbyView() {
        return engine::GameObject::FindObjectOfType<Meta::Lobby::View::LobbyWindowView>();
    }
    static Meta::Shop::View::ShopWindowView* ShopView() {
        return engine::GameObject::FindObjectOfType<Meta::Shop::View::ShopWindowView>();
    }
    static Meta::Modules::View::ModulesWindowView* ModulesView() {
        return engine::GameObject::FindObjectOfType<Meta::Modules::View::ModulesWindowView>();
    }
    Screen Now() const {
        Screen s;
        auto* lobbyView = LobbyView();
        s.lobbyLocked = lobbyView && lobbyView->playButton && !lobbyView->playButton->Interactable();
        if (auto* shop = ShopView(); shop && shop->exitButton)
            s.windowLocked = !shop->exitButton->closeButton->Interactable();
        if (auto* modules = ModulesView(); modules && modules->exitButton)
            s.windowLocked = !modules->exitButton->GetGameObject()->ActiveSelf();
        s.shaded = shade->Shade() && shade->Shade()->IsShown();
        s.holes = shade->Shade() ? shade->Shade()->fade->HoleCount() : 0u;
        s.hand = Hand() != nullptr;
        return s;
    }
    /// The screen as each step started, by step id; the last entry is after the end.
    void Note() {
        if (_id.empty() || _ended) return;
        const int current = Reported();
        if (!runner->InProgress(_id)) {
            _ended = true;
            seen.push_back(Now());
        } else if (static_cast<int>(seen.size()) <= current) {
            seen.push_back(Now());
        }
    }

    Tests::FrameLoop loop;
    Tests::TempDir _dir;
    std::string _previous;
    std::shared_ptr<StepReports> reports = std::make_shared<StepReports>();
    Infrastructure::Composition::ProjectContext project{
        [reports = reports](di::Container& c) {
            Infrastructure::Composition::InstallApplication(c);
            c.Bind<Analytics::Services::IAnalyticsNetwork>().FromInstance(reports);
        },
        Infrastructure::Composition::GameScenes()};
    std::unique_ptr<Infrastructure::Composition::EngineScenes> scenes;
    di::Container* lobby = nullptr;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile;
    std::shared_ptr<Windows::Keeper::WindowsKeeper> keeper;
    std::shared_ptr<Meta::Tutorials::Hud::Services::TutorialShadeService> shade;
    std::shared_ptr<Meta::Tutorials::Services::TutorialService> runner;
    std::shared_ptr<Meta::Tutorials::Configs::TutorialDatabase> database;
    std::vector<Screen> seen;

private:
    std::string _id;
    bool _ended = false;
};

}  // namespace ModuleTutorialTests
