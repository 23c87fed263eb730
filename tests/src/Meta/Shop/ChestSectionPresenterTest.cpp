/*
 * Plays the shop's chest section end to end: a press on a card's button goes through the presenter
 * and ends in an opened chest whose drops are granted and queued for the chest window. Ads, the
 * window command and the clock are under the tests' control. The parts share one wallet and one
 * chest service, so effects are read back from the same objects the presenter works with. Videos
 * answer on a later frame, and a cooldown ends when the clock is moved and the time manager ticks.
 */
#include "Meta/Chests/Commands/ShowChestWindowCommand.h"
#include "Meta/Chests/Services/ChestConditionProvider.h"
#include "Meta/Chests/Services/ChestContentProcessor.h"
#include "Meta/Chests/Services/ChestTimeManager.h"
#include "Meta/Chests/Services/ChestWindowContext.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/RewardsClaim/Services/RewardsClaimProvider.h"
#include "Meta/Shop/Models/ChestSectionModel.h"
#include "Meta/Shop/Presenters/ChestSectionPresenter.h"
#include "Meta/Shop/Services/FreeChestsAvailableProvider.h"
#include "Meta/Shop/View/ChestSection.h"
#include "Meta/Shop/View/ChestSectionTemplate.h"
#include "platform/engine/GameObject.h"
#include "tests/src/Meta/Chests/ChestWorld.h"
#include "tests/src/Meta/RecipeExecution/WindowTestDoubles.h"
#include "tests/support/AdsServiceDoubles.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Meta::Chests::RarityId;
using Meta::Chests::TierId;
using Meta::Shop::Data::ChestState;
using Meta::Shop::View::ChestCard;

/// "chest_r": Rare, 60 hard, bundle of 10 for 500; "chest_l": Legendary, 400 hard, bundle
/// of 5 for 1800. Both give 7 coins and cool down 100 s after a video.
std::shared_ptr<ChestTests::ChestDatabase> ShopChests() {
    auto database = std::make_shared<ChestTests::ChestDatabase>();
    const auto chest = [](const char* id, TierId tier, int32_t price, int32_t bundle) {
        auto config = std::make_shared<ChestTests::ChestConfig>();
        config->Id = id;
        config->Tier = tier;
        config->Price = price;
        config->PriceForBundle = bundle;
        config->RVCooldown = 100;
        // A single group with a single drop makes the outcome certain, so coins can be compared
        // exactly: 7 per chest.
        config->Groups = {{RarityId::Common, 1.f, {ChestTests::Soft(7)}}};
        return config;
    };
    database->Chests = {chest("chest_r", TierId::Rare, 60, 500), chest("chest_l", TierId::Legendary, 400, 1800)};
    return database;
}

// Returns the same object switched off, so parts can be added to it before they are woken.
engine::GameObject* Inactive(engine::GameObject* object) {
    object->SetActive(false);
    return object;
}

// Members are built in declaration order, since later ones take earlier ones as arguments. The
// constructor body then wakes the cards and sets the clock before the presenter subscribes and
// constructs the section.
struct ChestShop {
    ChestShop() {
        root->SetActive(true);  // wakes the cards as a window's copy would, their parts in place
        wallet->Initialize();
        // Reads w.now at each call, so moving it in a test moves the time manager's clock too.
        timeManager->SetClock([this] { return w.now; });
        presenter->SubscribeToEvents();
        presenter->ConstructSection();
    }
    ~ChestShop() {
        // A test may have dropped the presenter already. Otherwise it lets go of its events before
        // the section it uses is destroyed.
        if (presenter) presenter->UnsubscribeFromEvents();
        engine::Object::DestroyImmediate(root);
    }

    ChestCard& Card(const std::string& id) {
        for (const auto& card : section->Chests)
            if (card->Id() == id) return *card.Get();
        // An unknown id ends the test with an exception, as there is no card to refer to.
        throw std::out_of_range(id);
    }
    ChestState State(const std::string& id) { return Card(id).openButton->State(); }
    void Open(const std::string& id) {
        Card(id).openButton->button->Press();
        loop.Step(2);  // a video answers on the next frame
    }
    void Buy(const std::string& id) { Card(id).buyWithHardButton->button->Press(); }
    // Gives the method of each chest_open event in order, one entry per opened chest, so a bundle
    // of 5 gives five entries.
    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        for (const auto& event : w.modules.talents.analytics->Events())
            if (event.Name == "chest_open") methods.push_back(event.Parameters["method"]);
        return methods;
    }
    // Counts requests for the command, not runs: RecordingCommands hands out null, so the request
    // is what there is to see.
    int WindowShows() const {
        int shows = 0;
        for (const auto& type : commands->asked)
            if (type == std::type_index(typeid(Meta::Chests::Commands::ShowChestWindowCommand))) ++shows;
        return shows;
    }
    double Coins() { return wallet->GetCoinsCount(); }
    double Hard() { return wallet->GetHardCount(); }

    Tests::FrameLoop loop;
    ChestTests::ChestWorld w{ShopChests()};
    // The same wallet the chest world holds, so drops and payments both show up in Coins and Hard.
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet = w.modules.talents.wallet;
    std::shared_ptr<Meta::Chests::Services::ChestTimeManager> timeManager =
        std::make_shared<Meta::Chests::Services::ChestTimeManager>(w.modules.talents.world.profile, nullptr);
    std::shared_ptr<Meta::Chests::Services::ChestConditionProvider> conditions =
        std::make_shared<Meta::Chests::Services::ChestConditionProvider>(w.modules.talents.world.profile, w.service);
    std::shared_ptr<Meta::Chests::Services::ChestWindowContext> context =
        std::make_shared<Meta::Chests::Services::ChestWindowContext>();
    std::shared_ptr<Meta::Shop::Models::ChestSectionModel> model =
        std::make_shared<Meta::Shop::Models::ChestSectionModel>(
            wallet, w.service, timeManager, conditions, context,
            std::make_shared<Meta::Chests::Services::ChestContentProcessor>(wallet, w.modules.modules, nullptr),
            w.modules.database);
    std::shared_ptr<WindowTests::RecordingCommands> commands = std::make_shared<WindowTests::RecordingCommands>();
    std::shared_ptr<Tests::ScriptedAdsService> ads = std::make_shared<Tests::ScriptedAdsService>();
    std::shared_ptr<Meta::RewardsClaim::Services::RewardsClaimProvider> claim =
        std::make_shared<Meta::RewardsClaim::Services::RewardsClaimProvider>();
    std::shared_ptr<Meta::Shop::Services::FreeChestsAvailableProvider> freeChests =
        std::make_shared<Meta::Shop::Services::FreeChestsAvailableProvider>(conditions, ShopChests());
    engine::GameObject* root = Inactive(engine::GameObject::Create("Shop"));
    // Bundle sizes come from here, 10 and 5, while the bundle prices 500 and 1800 come from the
    // database.
    Meta::Shop::View::ChestSection* section =
        Meta::Shop::View::ChestSectionTemplate::Build(*root, {{"chest_r", 10}, {"chest_l", 5}});
    std::shared_ptr<Meta::Shop::Presenters::ChestSectionPresenter> presenter =
        std::make_shared<Meta::Shop::Presenters::ChestSectionPresenter>(model, section, w.service, commands, ads,
                                                                        wallet, claim, freeChests);
};

// The rows show the order of choice: a held chest or the free mode wins over a cooldown; without
// either, a ready video is offered; during a cooldown the Rare chest shows a countdown and the
// Legendary one its hard price.
TEST(ChestSectionPresenter, TheMainButtonOffersTheFirstWayThatApplies) {
    struct Case {
        const char* name;
        const char* id;
        bool held;
        bool freeMode;
        bool cooling;
        ChestState state;
        const char* label;  // the shown face's text, when it has one
        bool interactable;
    };
    for (const Case& c : std::vector<Case>{
             {"video ready", "chest_r", false, false, false, ChestState::OpenRV, nullptr, true},
             {"held, before the cooldown", "chest_r", true, false, true, ChestState::OpenFree, nullptr, true},
             {"a tutorial's free opening", "chest_l", false, true, true, ChestState::OpenFree, nullptr, true},
             {"cooling: a countdown", "chest_r", false, false, true, ChestState::RVCooldown, "01:40", false},
             {"cooling legendary: its price", "chest_l", false, false, true, ChestState::OpenForHard, "400", true}}) {
        ChestShop s;
        if (c.held) s.w.service->Create(c.id);
        // The clock stands still after this, so the full 100 s remain and the label reads 01:40.
        if (c.cooling) s.w.Save().AddRVCooldown(c.id, s.w.now, 100);
        s.model->SetFreeOpeningMode(c.freeMode);
        // The conditions above were changed after the section was constructed, so the cards are
        // refreshed by hand.
        s.presenter->ForceUpdate();
        auto& button = *s.Card(c.id).openButton;
        EXPECT_EQ(button.State(), c.state) << c.name;
        EXPECT_EQ(button.Interactable(), c.interactable) << c.name;
        if (c.state == ChestState::RVCooldown) EXPECT_EQ(button.rVCooldownLabel->GetText(), c.label) << c.name;
        if (c.state == ChestState::OpenForHard) EXPECT_EQ(button.hardLabel->GetText(), c.label) << c.name;
        EXPECT_TRUE(button.openFreeRoot->ActiveSelf() == (c.state == ChestState::OpenFree)) << c.name;
        EXPECT_TRUE(button.rVCooldownRoot->ActiveSelf() == (c.state == ChestState::RVCooldown)) << c.name;
    }

    ChestShop s;
    EXPECT_EQ(s.Card("chest_l").tier->GetText(), "Legendary CHEST");
    EXPECT_EQ(s.Card("chest_r").buyWithHardButton->hardLabel->GetText(), "500");
    s.w.Save().AddRVCooldown("chest_r", s.w.now, 100);
    s.presenter->Tick();
    EXPECT_EQ(s.State("chest_r"), ChestState::RVCooldown);
    // Exactly the length of the cooldown: 100 s after the start already counts as over.
    s.w.now += 100;
    // The time manager's tick is what leads to the new button state; the presenter is not ticked
    // again here.
    s.timeManager->Tick();
    EXPECT_EQ(s.State("chest_r"), ChestState::OpenRV) << "back to the video as the cooldown ends";
}

// Three ways through the same main button: a held chest opens for nothing, a ready video costs no
// hard, and during a cooldown the press pays the price, 1000 - 60 = 940.
TEST(ChestSectionPresenter, EachWayOpensOneChestWithItsMethodGrantsItAndShowsTheChestWindow) {
    struct Case {
        const char* method;
        bool held;
        bool cooling;
        double hardSpent;
        bool cooldownAfter;
    };
    for (const Case& c : std::vector<Case>{
             {"open_request", true, false, 0, false}, {"rv", false, false, 0, true}, {"hard", false, true, 60, true}}) {
        ChestShop s;
        s.wallet->AddHard(1000);
        if (c.held) s.w.service->Create("chest_r");
        if (c.cooling) s.w.Save().AddRVCooldown("chest_r", s.w.now, 100);
        s.Open("chest_r");
        EXPECT_EQ(s.Methods(), (std::vector<std::string>{c.method}));
        EXPECT_EQ(s.Coins(), 7) << c.method << ": the drop is granted";
        EXPECT_EQ(s.Hard(), 1000 - c.hardSpent) << c.method;
        // Opened chests do not stay in stock: the held one is used up, and the video and hard ways
        // leave none behind.
        EXPECT_EQ(s.conditions->GetChestsCount("chest_r"), 0) << c.method;
        // True after the video because it starts a cooldown, and true after the hard payment
        // because the one set beforehand still runs.
        EXPECT_EQ(s.conditions->IsRVCooldownActive("chest_r"), c.cooldownAfter) << c.method;
        EXPECT_EQ(s.context->Drops().size(), 1u) << c.method << ": queued for the window";
        EXPECT_EQ(s.WindowShows(), 1) << c.method;
    }
    ChestShop s;
    s.Open("chest_r");
    EXPECT_EQ(s.ads->RewardedRequests(), (std::vector<std::string>{"chest_r"})) << "the chest's id is the placement";
}

// Presses the button directly, without Open, so the video is still unanswered when the presenter
// is let go. The answer must therefore work without the fixture keeping the presenter or its
// subscriptions.
TEST(ChestSectionPresenter, AVideoWatchedWhileTheShopClosesStillOpensItsChest) {
    ChestShop s;
    s.Card("chest_r").openButton->button->Press();
    s.presenter->UnsubscribeFromEvents();
    s.presenter.reset();  // the window goes during the video
    s.loop.Step(2);
    EXPECT_EQ(s.Methods(), (std::vector<std::string>{"rv"}));
    EXPECT_EQ(s.Coins(), 7);
    EXPECT_TRUE(s.conditions->IsRVCooldownActive("chest_r"));
}

// The price is taken once, 2000 - 1800 = 200, while the opening runs five times, 5 x 7 = 35 coins.
// The method name is x10 even though this bundle holds 5, and no video cooldown starts.
TEST(ChestSectionPresenter, TheBundleOpensItsCountForOnePaymentAndShowsTheWindowOnce) {
    ChestShop s;
    s.wallet->AddHard(2000);
    s.Buy("chest_l");
    EXPECT_EQ(s.Methods(), std::vector<std::string>(5, "x10"));
    EXPECT_EQ(s.Hard(), 200);
    EXPECT_EQ(s.Coins(), 35);
    EXPECT_EQ(s.context->Drops().size(), 5u);
    EXPECT_EQ(s.WindowShows(), 1);
    EXPECT_FALSE(s.conditions->IsRVCooldownActive("chest_l"));
}

// The first two rows let a video succeed, so their refusal comes from the missing hard; the last
// one fails the video and must not report a lack of hard.
TEST(ChestSectionPresenter, NothingChangesWithoutEnoughHardOrAWatchedVideo) {
    struct Case {
        const char* name;
        bool bundle;
        bool cooling;
        bool watched;
        int notEnoughHard;
        const char* log;
    };
    for (const Case& c : std::vector<Case>{{"main button, 50 of 60", false, true, true, 1,
                                            "[SHOP]Не хватило хард-валюты, для покупки сундука с id chest_r"},
                                           {"bundle, 50 of 500", true, false, true, 1,
                                            "[SHOP]Не хватило хард-валюты, для покупки 10 сундуков с id chest_r"},
                                           {"video not watched", false, false, false, 0, nullptr}}) {
        ChestShop s;
        s.wallet->AddHard(50);
        s.ads->SetRewardedOutcome(c.watched);
        if (c.cooling) s.w.Save().AddRVCooldown("chest_r", s.w.now, 100);
        // Starts after the set-up, so it holds the messages of the press. The list is compared
        // whole, so an extra message fails the test too.
        Tests::LogCapture log;
        int scrolls = 0;
        auto heard = s.presenter->OnNotEnoughHard().Subscribe([&] { ++scrolls; });
        if (c.bundle)
            s.Buy("chest_r");
        else
            s.Open("chest_r");
        EXPECT_EQ(scrolls, c.notEnoughHard) << c.name << ": the shop scrolls to the packs";
        EXPECT_EQ(log.Texts(), c.log ? std::vector<std::string>{c.log} : std::vector<std::string>{}) << c.name;
        EXPECT_TRUE(s.Methods().empty()) << c.name;
        EXPECT_EQ(s.Hard(), 50) << c.name;
        EXPECT_EQ(s.Coins(), 0) << c.name;
        // The cooldown stays as the row set it: a refused payment does not end one, and an
        // unwatched video does not start one.
        EXPECT_EQ(s.conditions->IsRVCooldownActive("chest_r"), c.cooling) << c.name;
        EXPECT_EQ(s.WindowShows(), 0) << c.name;
    }
}

// The chests are set up to drop 7 coins, so a drill here comes from the fixed mode. It has to
// reach three places: the queued drop, the inventory and the claim provider.
TEST(ChestSectionPresenter, TheFixedModuleModeDropsThatModuleAndTheClaimShowsIt) {
    ChestShop s;
    // With a chest held, the press opens it for free, with no video or hard involved.
    s.w.service->Create("chest_r");
    s.model->SetConcreteModuleChestDropMode(true, "drill");
    s.Open("chest_r");
    ASSERT_EQ(s.context->Drops().size(), 1u);
    EXPECT_EQ(s.context->Drops().front().contentType, Meta::Chests::ContentType::Module);
    ASSERT_FALSE(s.w.modules.Inventory().empty());
    EXPECT_EQ(s.w.modules.Inventory().back()->ID, "drill");
    EXPECT_EQ(s.w.modules.Inventory().back()->level, 0);
    ASSERT_EQ(s.claim->ModuleIds().size(), 1u);
    EXPECT_EQ(s.claim->ModuleIds()[0]->ID, "drill");
}

}  // namespace
