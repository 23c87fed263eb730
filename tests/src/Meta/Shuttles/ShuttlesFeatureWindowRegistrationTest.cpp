/*
 * Follows the shuttles window through the lobby's records: registration makes the feature known,
 * opening the presenter makes it the last one, and closing it by hand clears that again. The lobby
 * and the presenter work with the same window service, and the presenter is also given the lobby.
 * The lobby is disposed before the window service it was built on.
 */
#include "Meta/Shuttles/Services/ShuttlesFeatureWindowRegistration.h"

#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Shuttles/Factories/DraggableShuttleViewsFactory.h"
#include "Meta/Shuttles/Models/ShuttlesWindowModel.h"
#include "Meta/Shuttles/Presenters/ShuttlesWindowPresenter.h"
#include "Meta/Shuttles/View/ShuttleViewTemplate.h"
#include "platform/engine/Prefab.h"

#include "tests/src/Meta/Lobby/LobbyTestWindowService.h"
#include "tests/src/Meta/Shuttles/ShuttlesWorld.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Meta::LockButton::FeatureType;

TEST(ShuttlesFeatureWindowRegistration, TheLobbyTracksTheShuttlesWindowAndForgetsItWhenItCloses) {
    Tests::FrameLoop loop;
    ShuttlesTests::ShuttlesWorld w;
    auto windows = std::make_shared<LobbyTests::LobbyTestWindowService>();
    windows->answerShowsWithBackLobby = false;
    auto lobby = std::make_shared<Meta::Lobby::Services::LobbyService>(windows);
    lobby->Initialize();
    // Construction alone registers nothing; the lobby learns of the window only when Initialize
    // runs, as the checks on both sides of that call show.
    Meta::Shuttles::Services::ShuttlesFeatureWindowRegistration registration(lobby, w.commands);
    EXPECT_FALSE(lobby->HasFeatureWindow(FeatureType::Shuttles));
    registration.Initialize();
    ASSERT_TRUE(lobby->HasFeatureWindow(FeatureType::Shuttles));
    // The returned task must already be complete here, as no later event in this test would finish
    // it.
    EXPECT_TRUE(lobby->ShowFeatureWindow(FeatureType::Shuttles).IsCompleted())
        << "a scene without the window's command opens nothing";

    // An empty planet table is enough for the model, because no slot or planet is looked at in
    // this test.
    auto model = std::make_shared<Meta::Shuttles::Models::ShuttlesWindowModel>(
        w.Profile(), w.config, w.shuttles, std::make_shared<Game::Planet::Configs::PlanetsDataBase>(), w.slots,
        w.wallet);
    auto factory = std::make_shared<Meta::Shuttles::Factories::DraggableShuttleViewsFactory>(
        std::make_shared<Meta::Shuttles::Pools::DraggableShuttleViewPool>(
            std::make_shared<engine::Prefab>(Meta::Shuttles::View::ShuttleViewTemplate::DraggablePath,
                                             &Meta::Shuttles::View::ShuttleViewTemplate::BuildDraggable)));
    // The view is null because only the records of opening and closing are checked, not what is
    // drawn.
    auto presenter = std::make_shared<Meta::Shuttles::Presenters::ShuttlesWindowPresenter>(
        model, nullptr, *windows, w.commands, factory,
        std::vector<std::shared_ptr<UI::Components::DraggableViews::IUiCameraProvider>>{}, lobby);
    windows->OpenPopup(presenter);
    // The lobby hands out a raw pointer, so the local shared pointer has to keep the presenter
    // alive while the two are compared.
    EXPECT_EQ(lobby->LastPresenter(), presenter.get());
    lobby->ManualClosingWindow(*presenter);
    EXPECT_EQ(lobby->LastPresenter(), nullptr);
    lobby->Dispose();
    windows->Dispose();
}

}  // namespace
