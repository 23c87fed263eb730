/*
 * Plays the tutorial that leads a player from the lobby into the shop to open one free chest, and
 * checks both what the chest gives and that its normal rules come back. The fixture fixes the
 * chest service's random source, so an ordinary opening of chest_1 has a known result, 60 hard
 * currency, and can be told apart from the tutorial's module. Both tests take the same path:
 * launch, wait for step 4, tap the Shop button under the hand, wait for step 9. One then opens the
 * chest and finishes, the other disposes the runner in the middle of the step.
 */
#include "Meta/Chests/Presenters/ChestWindowPresenter.h"
#include "Meta/Chests/Services/ChestService.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Lobby/View/FeatureLobbyButton.h"
#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/Offers/View/GiftView.h"
#include "Meta/Shop/View/ChestCard.h"
#include "Meta/Shop/View/ChestOpenButton.h"
#include "Meta/Shop/View/ChestSection.h"
#include "Meta/Tutorials/Configs/FreeModuleTutorialConfig.h"
#include "packages/windows/IWindowService.h"
#include "tests/src/Meta/Tutorials/ModuleTutorialsLobby.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Meta::Tutorials::Configs::FreeModuleTutorialConfig;
using ModuleTutorialTests::Screen;

class FreeModuleTutorial : public ModuleTutorialTests::ModuleTutorialsLobby {
protected:
    FreeModuleTutorial() {
        // A normal opening of chest_1 then gives its first epic content, 60 hard currency.
        lobby->Resolve<Meta::Chests::Services::ChestService>()->SetRandomSource([] { return 0.0; });
    }

    // The chest and module ids are repeated as literals in the tests and in Drills(), so they have
    // to be changed together.
    std::shared_ptr<FreeModuleTutorialConfig> Config() {
        return Read<FreeModuleTutorialConfig>(R"({"Type": "FreeModuleTutorialConfig", "Id": "FREE_MODULE_1",
            "Condition": {"SceneId": "Lobby"}, "QuestId": "q_set_module", "ChestId": "chest_1",
            "ModuleId": "module_drill", "ScrollY": 0})");
    }
    // Gives null when the shop is closed, has no chest section or holds no card with this id. The
    // card is looked up again after windows change instead of being kept.
    static Meta::Shop::View::ChestCard* Card(const std::string& id) {
        auto* shop = ShopView();
        if (!shop || !shop->ChestSection()) return nullptr;
        for (const auto& card : shop->ChestSection()->Chests)
            if (card && card->Id() == id) return card.Get();
        return nullptr;
    }
    // Null entries are skipped. The tests compare this count with an earlier one, so modules the
    // player already owns do not matter.
    size_t Drills() const {
        const auto& all = profile->AllModules();
        return static_cast<size_t>(
            std::count_if(all.begin(), all.end(), [](const auto& m) { return m && m->ID == "module_drill"; }));
    }
    double Hard() const { return lobby->Resolve<Meta::Data::Providers::PlayerCurrencyProvider>()->GetHardCount(); }
};

TEST_F(FreeModuleTutorial, LeadsIntoTheShopToAFreeChestThatDropsItsModuleAndLeavesEverythingAsItWas) {
    // Both baselines are taken before the launch, so whatever the tutorial itself gives shows up
    // as a difference.
    const size_t drills = Drills();
    const double hard = Hard();
    Launch(Config());

    ASSERT_TRUE(UntilStep(4)) << "the shop's presentation ends by itself";
    EXPECT_TRUE(profile->WasAnnouncementNoAds());
    EXPECT_TRUE(profile->IsBundleOffersStarted());
    EXPECT_TRUE(lobby->Resolve<Meta::Missions::Services::BaseMissionsService>()->IsMissionInProgress("q_set_module"));
    auto* shopButton = LobbyView()->tutorialElements.ShopButton;
    ASSERT_NE(shopButton, nullptr);
    // Once the presentation's popup has gone.
    EXPECT_TRUE(FramesUntil([&] { return Reaches(HandPoint(), shopButton->button.Get()); }, 60))
        << "the hand sits on the Shop button, which the shade lets through";
    // Taps the hand's point and not the button, so a hand in the wrong place or a shade without a
    // hole would stop the tutorial here.
    Tap(HandPoint());

    ASSERT_TRUE(UntilStep(8, 120)) << "the tap opened the shop";
    EXPECT_TRUE(profile->IsCanShowOfferButton());
    EXPECT_TRUE(LobbyView()->giftView->IsShown()) << "the gift shows on the signal";
    // One second and a half-second-longer scroll make 2.5 s, or 150 frames at 60 a second; the
    // limit of 190 leaves 40 to spare.
    ASSERT_TRUE(UntilStep(9, 60 * 3 + 10)) << "a second's pause and a second and a half of scrolling";
    auto* card = Card("chest_1");
    ASSERT_NE(card, nullptr);
    // The card has to lie wholly within the screen height of 1920, so both its ends are checked.
    const auto shown = engine::ui::RectTransform::Of(card->GetGameObject())->ScreenRect();
    EXPECT_GE(shown.y, 0.f) << "scrolled into view";
    EXPECT_LE(shown.y + shown.height, 1920.f);
    EXPECT_TRUE(card->openButton->openFreeRoot->ActiveSelf()) << "the card opens for free";
    Frames(30);
    EXPECT_EQ(Hand(), nullptr) << "the hand waits for the shade to close in";
    // Together with the 30 frames above this makes 92, about a second and a half, after which the
    // hand is expected on the card.
    Frames(62);
    lobby->Resolve<Meta::Chests::Services::ChestService>()->Create("chest_2");  // a change, not an opening
    // Two frames give a wrong reaction to the new chest time to show; the step must still be
    // waiting for its own chest.
    Frames(2);
    EXPECT_EQ(Reported(), 9);
    const auto atChest = HandPoint();
    EXPECT_TRUE(Reaches(atChest, card->openButton.Get()))
        << "the hand sits on the open button, through the shade and the dialogue's blocker";
    Tap(atChest);
    ASSERT_TRUE(FramesUntil([&] { return Done(); }, 10));

    // Had the chest used its own contents, the hard currency would have grown by 60 and the drills
    // not at all.
    EXPECT_EQ(Drills(), drills + 1) << "the tutorial's module, not the chest's own first content";
    EXPECT_DOUBLE_EQ(Hard(), hard);
    EXPECT_EQ(reports->steps,
              (std::vector<std::string>{"FREE_MODULE_1_0", "FREE_MODULE_1_1", "FREE_MODULE_1_2", "FREE_MODULE_1_3",
                                        "FREE_MODULE_1_4", "FREE_MODULE_1_5", "FREE_MODULE_1_6", "FREE_MODULE_1_7",
                                        "FREE_MODULE_1_8", "FREE_MODULE_1_9"}));
    // In order, the fields tell whether the lobby is locked, the shop is locked and the shade is
    // up, then the number of holes and whether the hand is shown.
    const Screen open, shaded{false, false, true, 0, false};
    const Screen lobbyLocked{true, false, false, 0, false}, allLocked{true, true, false, 0, false};
    // Eleven entries for ten steps: one for each report and a last one after the end.
    EXPECT_EQ(seen, (std::vector<Screen>{
                        open,
                        open,
                        open,                          // 0-2: the lobby alone, offers on, the quest
                        shaded,                        // 3: the Shop's presentation over the shade
                        {true, false, true, 1, true},  // 4: the Shop button alone, in a hole, under the hand
                        lobbyLocked,
                        lobbyLocked,                   // 5-6: the shop opening
                        lobbyLocked,                   // 7: the gift
                        allLocked,                     // 8: the shop scrolling, locked
                        {true, true, true, 1, false},  // 9: the card in a hole; the hand not yet drawn
                        open,                          // after: nothing left over
                    }));

    // The chest goes back to its own rules: a chest held is opened for its own contents.
    auto chests = lobby->Resolve<Meta::Chests::Services::ChestService>();
    std::shared_ptr<Meta::Chests::Presenters::ChestWindowPresenter> chestWindow;
    // The drop's window has to be found and hidden first, because the test goes on with the shop's
    // card.
    ASSERT_TRUE(FramesUntil([&] { return keeper->TryGetPresenter(chestWindow); }, 300))
        << "the chest window shows the drop";
    auto hide = lobby->Resolve<Windows::IWindowService>()->HidePopupWindow(*chestWindow);
    // Gives up the test's own reference, so that it does not keep the presenter alive while the
    // window hides.
    chestWindow.reset();
    FramesUntil([&] { return hide.IsCompleted(); }, 120);
    ASSERT_NE(Card("chest_1"), nullptr) << "the shop is still open";
    EXPECT_FALSE(Card("chest_1")->openButton->openFreeRoot->ActiveSelf()) << "no longer free";
    // With the free mode over, an ordinary opening needs a chest in hand; the frame after it lets
    // the card catch up.
    chests->Create("chest_1");
    Frames(1);
    Tap(CenterOf(Card("chest_1")->openButton.Get()));
    EXPECT_DOUBLE_EQ(Hard(), hard + 60) << "the chest's own first content";
    // Still one more than at the start: the second opening no longer drops the tutorial's module.
    EXPECT_EQ(Drills(), drills + 1);
}

TEST_F(FreeModuleTutorial, AChestStepCutShortByTheSceneStillGivesTheChestItsOwnRulesBack) {
    Launch(Config());
    ASSERT_TRUE(UntilStep(4));
    auto* shopButton = LobbyView()->tutorialElements.ShopButton;
    ASSERT_TRUE(FramesUntil([&] { return Reaches(HandPoint(), shopButton->button.Get()); }, 60));
    Tap(HandPoint());
    // This single wait of 240 frames covers both the opening of the shop and the scrolling, which
    // the test above waits for separately.
    ASSERT_TRUE(UntilStep(9, 60 * 4));
    ASSERT_TRUE(Card("chest_1")->openButton->openFreeRoot->ActiveSelf());

    // Step 9 is where the chest is free and its drop is fixed, so disposing here shows that both
    // are undone without the chest being opened.
    runner->Dispose();  // as when the scene ends
    Frames(1);
    EXPECT_FALSE(Card("chest_1")->openButton->openFreeRoot->ActiveSelf()) << "no longer free";
    lobby->Resolve<Meta::Chests::Services::ChestService>()->Create("chest_1");
    Frames(1);
    // The baselines are taken after the dispose, so only the tap below can change them.
    const double hard = Hard();
    const size_t drills = Drills();
    Tap(CenterOf(Card("chest_1")->openButton.Get()));
    EXPECT_DOUBLE_EQ(Hard(), hard + 60) << "the chest's own first content";
    EXPECT_EQ(Drills(), drills);
}

}  // namespace
