/*
 * Opens the shop in the fully composed lobby and checks its scroll position, its offers and the
 * handover to settings. The fixture composes the game on a temporary save folder, and each test
 * calls LoadLobby first, since the scene, lobby and profile pointers are empty until then.
 * OpenShop triggers an opening and steps frames until a new shop presenter is the lobby's last
 * one, and View turns that presenter into its window. From there the tests press buttons, step
 * frames and read the window, the profile and the popup count.
 */
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Offers/View/OfferBaseView.h"
#include "Meta/Settings/Presenters/SettingsWindowPresenter.h"
#include "Meta/Shop/Commands/ShowShopWindowForcedCommand.h"
#include "Meta/Shop/Presenters/ShopWindowPresenter.h"
#include "Meta/Shop/View/BundlesContainer.h"
#include "Meta/Shop/View/OfferRenderer.h"
#include "Meta/Shop/View/OfferSection.h"
#include "Meta/Shop/View/ShopWindowView.h"
#include "packages/windows/IWindowService.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Infrastructure::Scenes;
using Infrastructure::Composition::ProjectContext;
using Meta::LockButton::FeatureType;
using Meta::Shop::Presenters::ShopWindowPresenter;
using Meta::Shop::View::ShopWindowView;

// The composed game in its lobby, on a save folder of the test's own.
class ShopInLobby : public ::testing::Test {
protected:
    // project is constructed before this body runs, but it is composed only once the data path
    // points to the temporary folder.
    ShopInLobby() : _previous(engine::Application::PersistentDataPath()) {
        engine::Application::SetPersistentDataPath(_dir.Path().string());
        project.Compose();
    }
    // The project is disposed while the temporary path is still in force. _dir is declared before
    // project, so the folder object also outlives it.
    ~ShopInLobby() override {
        project.Dispose();
        engine::Application::SetPersistentDataPath(_previous);
    }

    void LoadLobby() {
        ASSERT_TRUE(project.LoadScene(Scenes::Lobby));
        scene = project.SceneContainer(Scenes::Lobby);
        lobby = scene->Resolve<Meta::Lobby::Services::LobbyService>();
        profile = scene->Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
        loop.Step(30);
    }
    /// Runs `open` and steps until a new shop is the lobby's window; null when it never is.
    /// Notes whether the window was ever seen visible before its list was laid out.
    ShopWindowPresenter* OpenShop(const std::function<void()>& open) {
        // Remembered so that a shop from an earlier opening is not mistaken for the new one.
        auto* before = lobby->LastPresenter();
        open();
        shownBeforeLayout = false;
        loop.StepUntil(
            [&] {
                // The views are looked up again on each check because the new one may appear only
                // some frames after open() runs. `watched` gives each view one layout
                // subscription, and `layouts` keeps those subscriptions for the fixture's life. A
                // view seen with alpha above 0 before its event has put it in laidOut sets the
                // flag, which then stays set until the next opening.
                for (auto* view : engine::GameObject::FindObjectsOfType<ShopWindowView>()) {
                    if (!watched.count(view)) {
                        watched.insert(view);
                        layouts.push_back(view->OnLayoutRebuilded().Subscribe([this, view] { laidOut.insert(view); }));
                    }
                    if (view->CanvasGroup()->Alpha() > 0 && !laidOut.count(view)) shownBeforeLayout = true;
                }
                auto* now = lobby->LastPresenter();
                return now != before && dynamic_cast<ShopWindowPresenter*>(now) != nullptr;
            },
            120);
        // Null covers both failures: if the last presenter is not a shop, the cast gives null, and
        // if it is still the earlier shop, it equals `before`.
        auto* presenter = dynamic_cast<ShopWindowPresenter*>(lobby->LastPresenter());
        return presenter == before ? nullptr : presenter;
    }
    // Gives null for a null presenter and also when Window() does not yield a shop window, which
    // lets a test wait for the shop to close.
    static ShopWindowView* View(ShopWindowPresenter* presenter) {
        return presenter ? dynamic_cast<ShopWindowView*>(presenter->Window()) : nullptr;
    }

    Tests::FrameLoop loop;
    Tests::TempDir _dir;
    std::string _previous;
    ProjectContext project{[](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
                           Infrastructure::Composition::GameScenes()};
    di::Container* scene = nullptr;
    std::shared_ptr<Meta::Lobby::Services::LobbyService> lobby;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile;
    bool shownBeforeLayout = false;
    std::set<const ShopWindowView*> laidOut;
    std::set<const ShopWindowView*> watched;
    std::vector<core::Subscription> layouts;
};

// The shop button's window opens at the top of the list, a forced one at the currency
// packs; each stays transparent until its list is laid out.
TEST_F(ShopInLobby, ANormalOpeningEndsAtTheTopAndAForcedOneAtTheCurrencyPacks) {
    LoadLobby();
    // Both offers on, so the list is longer than its viewport.
    profile->SetAnnouncementNoAds();
    profile->StartBundleOffers();
    // Both openings run in the same lobby, so the first shop has to be closed before the second
    // pass; the popup count at the end of each pass checks that nothing is left open.
    for (bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "forced" : "normal");
        auto* presenter = OpenShop([&] {
            if (forced) {
                auto commands = scene->Resolve<Infrastructure::Commands::ICommandsService>();
                commands->GetAsyncCommand<Meta::Shop::Commands::ShowShopWindowForcedCommand>()->AsyncExecute().Forget();
            } else {
                lobby->ShowFeatureWindow(FeatureType::Shop).Forget();
            }
        });
        auto* view = View(presenter);
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(shownBeforeLayout) << "invisible until laid out";
        loop.Step(5);
        EXPECT_EQ(view->CanvasGroup()->Alpha(), 1.f);
        // 1 is the top of the list and 0 its bottom, where a forced opening has to end up.
        EXPECT_NEAR(view->scrollRect->VerticalNormalizedPosition(), forced ? 0.f : 1.f, 1e-3);
        EXPECT_TRUE(view->offerSection->Enabled());
        EXPECT_TRUE(view->offerSection->bundlesContainer->nextButton->GetGameObject()->ActiveSelf())
            << "two bundles: the arrows show";

        view->exitButton->closeButton->Press();
        loop.StepUntil([&] { return !View(presenter); }, 120);
        EXPECT_EQ(scene->Resolve<Windows::IWindowService>()->OpenedPopupsCount(), 0);
    }
}

// Its card's button buys the no-ads pack through the store stand-in: the ads go, the card
// goes and the section redraws without the offer.
TEST_F(ShopInLobby, TheNoAdsCardObtainsItsPackAndTheSectionHidesWithoutOffers) {
    LoadLobby();
    // Only the no-ads offer is started, so buying it leaves the section with nothing to show,
    // which is the state checked at the end.
    profile->SetAnnouncementNoAds();
    auto* view = View(OpenShop([&] { lobby->ShowFeatureWindow(FeatureType::Shop).Forget(); }));
    ASSERT_NE(view, nullptr);
    loop.Step(5);
    Meta::Shop::View::OfferRenderer* noAds = nullptr;
    for (const auto& slot : view->offerSection->offers)
        if (slot->Id == Meta::Offers::OfferId::NoAds) noAds = slot.Get();
    ASSERT_NE(noAds, nullptr);
    ASSERT_TRUE(noAds->Visible());
    EXPECT_FALSE(view->offerSection->bundlesContainer->GetGameObject()->ActiveSelf()) << "no bundle started";
    ASSERT_NE(noAds->View(), nullptr);

    noAds->View()->button->Press();
    loop.Step(2);
    EXPECT_TRUE(profile->HasNoAds());
    EXPECT_FALSE(noAds->Visible());
    EXPECT_FALSE(view->offerSection->Enabled());
    EXPECT_FALSE(view->offerSection->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(view->offerSection->spacer->ActiveSelf()) << "the spacer keeps the list's place";
}

// Settings from the shop: the shop closes first, then the settings popup opens over the
// back-to-lobby popup and becomes the lobby's window; its close hands the lobby back.
TEST_F(ShopInLobby, SettingsClosesTheShopFirst) {
    LoadLobby();
    auto* shop = OpenShop([&] { lobby->ShowFeatureWindow(FeatureType::Shop).Forget(); });
    auto* view = View(shop);
    ASSERT_NE(view, nullptr);
    loop.Step(5);
    auto windows = scene->Resolve<Windows::IWindowService>();
    // `hides` counts closed popups, and the flag is taken at the moment the settings presenter
    // opens; reading the count afterwards could not tell which came first. The cast skips other
    // popups, such as the back-to-lobby one.
    int hides = 0;
    bool shopGoneBeforeSettings = false;
    auto hidden = windows->OnHidePopup().Subscribe([&] { ++hides; });
    auto opened = windows->OnPopupOpen().Subscribe([&](const Windows::IWindowService::PresenterPtr& presenter) {
        if (dynamic_cast<Meta::Settings::Presenters::SettingsWindowPresenter*>(presenter.get()))
            shopGoneBeforeSettings = hides > 0;
    });

    view->settingsButton->Press();
    // The wait is on the lobby's last presenter, not on the popup event, because settings must
    // also take over as the lobby's window.
    loop.StepUntil(
        [&] { return dynamic_cast<Meta::Settings::Presenters::SettingsWindowPresenter*>(lobby->LastPresenter()); },
        120);
    EXPECT_TRUE(shopGoneBeforeSettings);
    EXPECT_NE(dynamic_cast<Meta::Settings::Presenters::SettingsWindowPresenter*>(lobby->LastPresenter()), nullptr);
    EXPECT_NE(lobby->BackLobbyPresenter(), nullptr);
    EXPECT_EQ(windows->OpenedPopupsCount(), 2) << "the back-to-lobby popup and the settings";
}

}  // namespace
