/*
 * Runs the whole composed game headed for the lobby scene and follows the missions button from
 * click to popup and back. The fixture points the persistent data path at a temporary folder
 * before composing, then disposes the project and restores the path. The test takes its services
 * from the scene's container and steps frames between actions, because windows open and close over
 * several frames.
 */
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Lobby/Presenters/LobbyWindowPresenter.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Lobby/View/LobbyWindowView.h"
#include "Meta/Missions/Presenters/MissionsPopupPresenter.h"
#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/Missions/View/MissionsPopupView.h"
#include "packages/windows/Keeper/WindowsKeeper.h"
#include "platform/engine/Application.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Infrastructure::Scenes;
using Infrastructure::Composition::ProjectContext;
using Meta::LockButton::FeatureType;

// The composed game on a save folder of the test's own.
class MissionsInLobby : public ::testing::Test {
protected:
    // The old path is read in the initializer list, before the body replaces it. Compose comes
    // last, so that whatever it loads or saves uses the test's folder.
    MissionsInLobby() : _previous(engine::Application::PersistentDataPath()) {
        engine::Application::SetPersistentDataPath(_dir.Path().string());
        project.Compose();
    }
    // The project is disposed while the path still points at the test's folder; restoring the path
    // first would send any late save to the previous location.
    ~MissionsInLobby() override {
        project.Dispose();
        engine::Application::SetPersistentDataPath(_previous);
    }

    // Members are destroyed in reverse order, so the project goes first and the temporary folder
    // outlives it.
    Tests::FrameLoop loop;
    Tests::TempDir _dir;
    std::string _previous;
    ProjectContext project{[](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
                           Infrastructure::Composition::GameScenes()};
};

// The lobby's missions button opens the popup over the base missions; its close button
// hands the lobby back.
TEST_F(MissionsInLobby, TheMissionsButtonOpensThePopupAndItsCloseReturns) {
    ASSERT_TRUE(project.LoadScene(Scenes::Lobby));
    // This is a reference to the scene's own container, so it is used only before UnloadScene at
    // the end.
    di::Container& scene = *project.SceneContainer(Scenes::Lobby);
    scene.Resolve<Meta::Missions::Services::BaseMissionsService>()->EnableMissions();
    auto lobby = scene.Resolve<Meta::Lobby::Services::LobbyService>();
    auto keeper = scene.Resolve<Windows::Keeper::WindowsKeeper>();
    std::shared_ptr<Meta::Lobby::Presenters::LobbyWindowPresenter> lobbyWindow;
    // The wait is limited to 300 steps, and the assertion after it reports a lobby window that did
    // not appear.
    loop.StepUntil([&] { return keeper->TryGetPresenter(lobbyWindow); }, 300);
    ASSERT_TRUE(lobbyWindow);
    auto* lobbyView = dynamic_cast<Meta::Lobby::View::LobbyWindowView*>(lobbyWindow->Window());
    ASSERT_NE(lobbyView, nullptr);
    loop.Step(30);

    lobbyView->missionsButton.Click();
    loop.StepUntil([&] { return lobby->LastPresenter() != nullptr; }, 300);
    auto* presenter = dynamic_cast<Meta::Missions::Presenters::MissionsPopupPresenter*>(lobby->LastPresenter());
    ASSERT_NE(presenter, nullptr);
    auto* view = dynamic_cast<Meta::Missions::View::MissionsPopupView*>(presenter->Window());
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(presenter->ShouldShowTemporary()) << "only the base missions are on";
    const auto running = scene.Resolve<Infrastructure::UserProfile::ExtendedUserProfile>()->BaseMissions().size();
    ASSERT_GT(running, 0u);
    // The widget holds a fixed set of cards, so those with an index below the number of running
    // missions are active and the rest are off. With two running, cards 0 and 1 show.
    const auto& cards = view->baseMissionsWidget->missionsWidget->views;
    for (size_t i = 0; i < cards.size(); ++i)
        EXPECT_EQ(cards[i]->GetGameObject()->ActiveInHierarchy(), i < running) << i;
    // ActiveSelf looks at the button's own switch, so a hidden parent cannot make this check pass.
    EXPECT_FALSE(view->tabsWidget->temporaryButton->GetGameObject()->ActiveSelf());

    int closings = 0;
    // The subscription is kept in a variable so that it lasts through the closing. Exactly one
    // report is expected for one press.
    auto closed = lobby->OnManualClosingWindow().Subscribe([&] { ++closings; });
    loop.Step(30);
    view->closeWindowButton->closeButton->Press();
    loop.Step(60);
    EXPECT_EQ(closings, 1);
    // Closing must clear both records of the popup: the lobby's last presenter and the keeper's
    // entry.
    EXPECT_EQ(lobby->LastPresenter(), nullptr);
    EXPECT_FALSE(keeper->IsPresenterAvailable<Meta::Missions::Presenters::MissionsPopupPresenter>());
    project.UnloadScene(Scenes::Lobby);
}

}  // namespace
