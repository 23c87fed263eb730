/*
 * Checks the lobby service alone against a window service that records shows and hides and raises
 * popup events at once. The service learns of a window only through the popup event, so the tests
 * open presenters on the fake and then read what the service tracks. No frame loop is needed,
 * because the fake's tasks are already completed.
 */
#include "Meta/Lobby/Services/LobbyService.h"
#include "tests/src/Meta/Lobby/LobbyTestWindowService.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using LobbyTests::FeaturePresenter;
using Meta::Lobby::Services::LobbyService;
using Meta::LockButton::FeatureType;

// Subscribes with a captured this, so it has to stay where it was built. Members are destroyed in
// reverse order, which drops the subscription before the lobby and the lobby before the windows.
struct Service {
    std::shared_ptr<LobbyTests::LobbyTestWindowService> windows =
        std::make_shared<LobbyTests::LobbyTestWindowService>();
    std::shared_ptr<LobbyService> lobby = std::make_shared<LobbyService>(windows);
    int manualClosings = 0;
    core::Subscription closing = lobby->OnManualClosingWindow().Subscribe([this] { ++manualClosings; });

    Service() {
        lobby->Initialize();
        // Both types share FeaturePresenter<0>, which makes that presenter type a known feature
        // window, while FeaturePresenter<1> stays unknown to the service.
        for (auto type : {FeatureType::Talents, FeatureType::Modules})
            lobby->RegisterFeatureWindow<FeaturePresenter<0>>(type, [] { return tasks::Task<void>::Completed(); });
    }
    ~Service() { lobby->Dispose(); }
};

TEST(LobbyService, TracksOnlyTheBackLobbyPopupAndRegisteredFeatureWindows) {
    Service s;
    auto feature = std::make_shared<FeaturePresenter<0>>(*s.windows);
    auto other = std::make_shared<FeaturePresenter<1>>(*s.windows);
    s.windows->OpenPopup(other);
    EXPECT_EQ(s.lobby->LastPresenter(), nullptr) << "a popup of no feature window changes nothing";
    s.windows->OpenPopup(feature);
    EXPECT_EQ(s.lobby->LastPresenter(), feature.get());

    s.lobby->TryShowBackLobbyWindow();
    ASSERT_NE(s.lobby->BackLobbyPresenter(), nullptr);
    s.lobby->TryShowBackLobbyWindow();
    EXPECT_EQ(s.windows->BackLobbyShows(), 1) << "an open back-to-lobby popup is not shown again";
}

TEST(LobbyService, ManualClosingHidesTheBackPopupForgetsTheWindowAndTellsTheLobby) {
    Service s;
    auto feature = std::make_shared<FeaturePresenter<0>>(*s.windows);
    s.lobby->TryShowBackLobbyWindow();
    // The fake keeps a shared pointer to each presenter it opened, so this raw pointer is still
    // valid after the service has forgotten the popup.
    auto* back = s.lobby->BackLobbyPresenter();
    s.windows->OpenPopup(feature);

    s.lobby->ManualClosingWindow(*feature);
    EXPECT_EQ(s.lobby->LastPresenter(), nullptr);
    EXPECT_EQ(s.lobby->BackLobbyPresenter(), nullptr);
    // The single hide is the back popup. The feature window is closing by itself and gets no hide
    // request from here.
    ASSERT_EQ(s.windows->hidden.size(), 1u);
    EXPECT_EQ(s.windows->hidden[0], back);
    EXPECT_EQ(s.manualClosings, 1);
}

TEST(LobbyService, AClosingWindowThatIsNotTheTrackedOneLeavesTheTrackedWindow) {
    Service s;
    auto old = std::make_shared<FeaturePresenter<0>>(*s.windows);
    // Same presenter type as old, so the service can tell them apart only by instance.
    auto current = std::make_shared<FeaturePresenter<0>>(*s.windows);
    s.lobby->TryShowBackLobbyWindow();
    s.windows->OpenPopup(old);
    s.windows->OpenPopup(current);

    s.lobby->ManualClosingWindow(*old);
    EXPECT_EQ(s.lobby->LastPresenter(), current.get());
    EXPECT_NE(s.lobby->BackLobbyPresenter(), nullptr);
    EXPECT_EQ(s.manualClosings, 0);
}

TEST(LobbyService, HidingThePreviousWindowForgetsItAndWithNoneDoesNothing) {
    Service s;
    auto none = s.lobby->TryHidePreviousWindow();
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_TRUE(s.windows->hidden.empty());

    auto feature = std::make_shared<FeaturePresenter<0>>(*s.windows);
    s.windows->OpenPopup(feature);
    auto hiding = s.lobby->TryHidePreviousWindow();
    EXPECT_TRUE(hiding.IsCompleted());
    ASSERT_EQ(s.windows->hidden.size(), 1u);
    EXPECT_EQ(s.windows->hidden[0], feature.get());
    EXPECT_EQ(s.lobby->LastPresenter(), nullptr);
}

TEST(LobbyService, FeatureWindowsOpenByTheirTypeAndAnUnregisteredTypeOpensNothing) {
    Service s;
    int opened = 0;
    // FeaturePresenter<2> is used by no other registration here, and the callback opens no popup,
    // so the count alone shows that it ran.
    s.lobby->RegisterFeatureWindow<FeaturePresenter<2>>(FeatureType::Craft, [&opened] {
        ++opened;
        return tasks::Task<void>::Completed();
    });
    EXPECT_TRUE(s.lobby->ShowFeatureWindow(FeatureType::Craft).IsCompleted());
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(s.lobby->HasFeatureWindow(FeatureType::Missions));
    EXPECT_TRUE(s.lobby->ShowFeatureWindow(FeatureType::Missions).IsCompleted());
    // Still 1: the request for the unregistered type completed without falling back to the craft
    // callback.
    EXPECT_EQ(opened, 1);
}

}  // namespace
