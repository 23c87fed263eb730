/*
 * Plays the bundle offers through the fully composed game: the lobby, the gift button, the offer
 * popup, the countdowns and the purchase. The fixture composes the project on a temporary save
 * folder, and each test loads the lobby, steps frames and container ticks together, and reads
 * results from the profile, the views and the countdown service. Countdown ends are saved in the
 * profile, so they outlast a scene, while the clock can be replaced to jump in time.
 */
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Lobby/Presenters/LobbyWindowPresenter.h"
#include "Meta/Lobby/View/LobbyWindowView.h"
#include "Meta/Offers/Commands/ShowOfferWindowCommand.h"
#include "Meta/Offers/Presenters/OfferWindowPresenter.h"
#include "Meta/Offers/Services/TemporaryProductService.h"
#include "Meta/Offers/Signals/ShowOfferButtonSignal.h"
#include "Meta/Offers/View/GiftView.h"
#include "Meta/Offers/View/OfferWindowView.h"
#include "Meta/Shop/Configs/PackCatalog.h"
#include "packages/windows/Keeper/WindowsKeeper.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Application.h"
#include "platform/ui/PointerEventData.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using Infrastructure::Scenes;
using Meta::Offers::Presenters::OfferWindowPresenter;
using Meta::Offers::View::OfferWindowView;

constexpr const char* FirstKey = "offer_start_bundle";
constexpr const char* MegaKey = "offer_start_bundle_1";
constexpr double Duration = 172800;  // 48 hours

// The composed game's lobby on a save folder of the test's own.
class OffersInLobby : public ::testing::Test {
protected:
    // The old path is remembered before it is replaced, and the replacement comes before Compose
    // so that the composed game finds the test's folder from the start.
    OffersInLobby() : _previous(engine::Application::PersistentDataPath()) {
        engine::Application::SetPersistentDataPath(_dir.Path().string());
        project.Compose();
        profile = project.Application().Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
    }
    ~OffersInLobby() override {
        // The project is disposed while the path still points at the test's folder, so anything
        // written on the way out stays there.
        project.Dispose();
        engine::Application::SetPersistentDataPath(_previous);
    }

    /// Loads the lobby and waits for its window; the countdowns read `now` from the start
    /// when given.
    Meta::Lobby::View::LobbyWindowView& LoadLobby(double now = 0) {
        // The scene's services are resolved again on each load, because a test may unload the
        // lobby and load it a second time.
        EXPECT_TRUE(project.LoadScene(Scenes::Lobby));
        scene = project.SceneContainer(Scenes::Lobby);
        countdowns = scene->Resolve<Meta::Offers::Services::TemporaryProductService>();
        // Set before the first tick, so no label is drawn from the real time first. With the
        // default of 0 the service keeps its own clock.
        if (now > 0) countdowns->SetClock([now] { return now; });
        keeper = scene->Resolve<Windows::Keeper::WindowsKeeper>();
        std::shared_ptr<Meta::Lobby::Presenters::LobbyWindowPresenter> lobbyWindow;
        // The window opens over several frames, so frames and ticks run until its presenter is
        // available, for at most 300 steps.
        loop.StepUntil(
            [&] {
                project.Tick();
                return keeper->TryGetPresenter(lobbyWindow);
            },
            300);
        EXPECT_TRUE(lobbyWindow);
        Frames(30);
        return *dynamic_cast<Meta::Lobby::View::LobbyWindowView*>(lobbyWindow->Window());
    }
    // Gives null when the popup has not appeared within 300 steps; otherwise 30 more frames let it
    // settle before its view is returned.
    OfferWindowView* WaitForPopup() {
        loop.StepUntil(
            [&] {
                project.Tick();
                return keeper->TryGetPresenter(popup);
            },
            300);
        if (!popup) return nullptr;
        Frames(30);
        return dynamic_cast<OfferWindowView*>(popup->Window());
    }
    /// Frames with the containers ticked, as the game's loop ticks them.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step();
            project.Tick();
        }
    }
    bool PopupOpen() const { return keeper->IsPresenterAvailable<OfferWindowPresenter>(); }
    // Returns -1 when no end is saved for the key, which tells "not started" apart from a real end
    // time.
    double EndOf(const char* key) const {
        double end = 0;
        return profile->TryGetTemporaryOfferTimeEnd(key, end) ? end : -1;
    }
    // Calls the handler directly, without any hit testing, so it is the gift itself that must
    // ignore a tap while hidden.
    static void Tap(Meta::Offers::View::GiftView& gift) {
        engine::ui::PointerEventData click;
        gift.OnPointerClick(click);
    }

    Tests::FrameLoop loop;
    // Declared before the project, so the folder is removed only after the project has been
    // destroyed.
    Tests::TempDir _dir;
    std::string _previous;
    Infrastructure::Composition::ProjectContext project{
        [](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
        Infrastructure::Composition::GameScenes()};
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile;
    // Not owned here, and valid only until the lobby is unloaded; LoadLobby points it at the new
    // container.
    di::Container* scene = nullptr;
    std::shared_ptr<Meta::Offers::Services::TemporaryProductService> countdowns;
    std::shared_ptr<Windows::Keeper::WindowsKeeper> keeper;
    std::shared_ptr<OfferWindowPresenter> popup;
};

TEST_F(OffersInLobby, TheGiftShowsOnTheSignalCountsDownAcrossARestartAndHidesWhenABundleIsObtained) {
    profile->StartBundleOffers();
    auto* gift = LoadLobby().giftView.Get();
    ASSERT_NE(gift, nullptr);
    EXPECT_FALSE(gift->IsShown()) << "the tutorial has not let the lobby show it yet";
    Tap(*gift);
    Frames(30);
    EXPECT_FALSE(PopupOpen()) << "a tap on the hidden gift does nothing";
    EXPECT_EQ(EndOf(FirstKey), -1);

    // The profile records that the button may be shown and the signal tells the running lobby. The
    // record is what lets the second load show the gift with no signal.
    profile->AcceptShowOfferButton();
    scene->Resolve<di::SignalBus>()->Fire<Meta::Offers::Signals::ShowOfferButtonSignal>();
    Frames(20);
    EXPECT_TRUE(gift->IsShown());
    const double end = EndOf(FirstKey);
    ASSERT_GT(end, 0) << "showing the gift starts the first bundle's countdown";
    // Puts the clock 10 seconds after the countdown's start: 172800 - 10 = 172790 seconds left,
    // which is 1 day and 23:59:50.
    countdowns->SetClock([end] { return end - Duration + 10; });
    Frames(1);
    EXPECT_EQ(gift->timerLabel->GetText(), "1d 23:59:50");

    project.UnloadScene(Scenes::Lobby);
    // The earlier gift belonged to the unloaded scene, so the pointer is taken again. One hour
    // before the saved end the label must read 01:00:00.
    gift = LoadLobby(end - 3600).giftView.Get();
    EXPECT_TRUE(gift->IsShown());
    EXPECT_EQ(gift->timerLabel->GetText(), "01:00:00") << "the countdown runs on from its saved end";
    EXPECT_EQ(EndOf(FirstKey), end) << "and never restarts";

    auto wallet = scene->Resolve<Meta::Data::Providers::PlayerCurrencyProvider>();
    // The balance is read before the purchase, so the check is on the 500 gained and not on the
    // starting amount.
    const double hard = wallet->GetHardCount();
    Tap(*gift);
    auto* view = WaitForPopup();
    ASSERT_NE(view, nullptr);
    view->FirstBundle()->button->Press();
    Frames(30);
    EXPECT_EQ(wallet->GetHardCount(), hard + 500);
    EXPECT_TRUE(profile->HasObtainedOfferId(FirstKey));
    EXPECT_FALSE(gift->IsShown()) << "an obtained bundle hides the gift";
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(countdowns->RegisteredCount(), 0u);
    project.UnloadScene(Scenes::Lobby);
}

TEST_F(OffersInLobby, ThePopupStartsBothCountdownsAndTheEndOfAnyClosesIt) {
    profile->StartBundleOffers();
    LoadLobby();
    // No gem count rather than a -1 for a pack without hard currency.
    auto catalog = scene->Resolve<Meta::Shop::Configs::PackCatalog>();
    // The pack is changed before the popup opens, since its labels are filled from the catalog.
    // The first bundle keeps its gems as a contrast.
    for (auto& pack : catalog->packages)
        if (pack->bundleId == MegaKey)
            std::erase_if(pack->content, [](const auto& line) { return line.type == "hard_currency"; });
    // Loading the lobby alone has started neither countdown, so the ends found later come from
    // opening the popup.
    ASSERT_EQ(EndOf(FirstKey), -1);
    ASSERT_EQ(EndOf(MegaKey), -1);

    // The result is not awaited, because the test itself has to step the frames in which the popup
    // opens.
    scene->Resolve<Infrastructure::Commands::ICommandsService>()
        ->GetAsyncCommand<Meta::Offers::Commands::ShowOfferWindowCommand>()
        ->AsyncExecute()
        .Forget();
    auto* view = WaitForPopup();
    ASSERT_NE(view, nullptr);
    // Both ends are read while the popup is open, and the later clock change is based on the saved
    // value.
    const double first = EndOf(FirstKey), mega = EndOf(MegaKey);
    EXPECT_GT(first, 0);
    EXPECT_GT(mega, 0);
    EXPECT_TRUE(countdowns->IsRegistered(view->FirstBundle()));
    EXPECT_TRUE(countdowns->IsRegistered(view->MegaBundle()));
    EXPECT_EQ(view->FirstBundle()->gemsCount->GetText(), "500");
    EXPECT_EQ(view->MegaBundle()->gemsCount->GetText(), "");
    EXPECT_EQ(view->FirstBundle()->bundleName->GetText(), "STARTER BUNDLE");
    EXPECT_EQ(view->MegaBundle()->bundleName->GetText(), "MEGA BUNDLE");

    // The clock is set to the exact end, not past it, so a countdown with 0 seconds left already
    // counts as over.
    countdowns->SetClock([mega] { return mega; });
    Frames(30);
    EXPECT_FALSE(PopupOpen()) << "the end of a countdown closes the popup";
    // Closing the popup must also take its bundles off the countdown service, or it would keep
    // updating views that are gone.
    EXPECT_EQ(countdowns->RegisteredCount(), 0u);
    project.UnloadScene(Scenes::Lobby);
}

}  // namespace
