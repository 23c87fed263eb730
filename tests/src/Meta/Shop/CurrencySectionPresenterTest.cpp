/*
 * Drives the shop's currency section through its presenter, model and time manager, with ads and
 * purchases replaced by scripted doubles. The fixture fills the catalogue and config, builds four
 * cards, lets one frame run and then connects the presenter. A press goes from the card's button
 * through the presenter to the ads or purchase double, and the result ends up in the wallet and
 * the shop save data that the tests read. Wallet, profile and pack processor come from one grant
 * world, so what the presenter grants is what the assertions see.
 */
#include "GameTime/Services/TimeService.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Shop/Configs/PackCatalog.h"
#include "Meta/Shop/Configs/ShopConfig.h"
#include "Meta/Shop/Models/CurrencySectionModel.h"
#include "Meta/Shop/Presenters/CurrencySectionPresenter.h"
#include "Meta/Shop/Purchases/IPurchaseService.h"
#include "Meta/Shop/Services/CurrencyPackProvider.h"
#include "Meta/Shop/Services/ShopTimeManager.h"
#include "Meta/Shop/Services/TessarkContentProcessor.h"
#include "Meta/Shop/View/CurrencySection.h"
#include "Meta/Shop/View/CurrencySectionTemplate.h"
#include "platform/engine/GameObject.h"
#include "Meta/Shop/Data/ShopSaveData.h"
#include "tests/src/Meta/Shop/PackGrantWorld.h"
#include "tests/support/AdsServiceDoubles.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Meta::Shop::Data::CurrencyPackState;
using Meta::Shop::View::CurrencyPackCard;
using Kind = Meta::Shop::View::CurrencyPackCard::Kind;

/// Answers every purchase with the scripted result, within the call, and keeps the products.
class ScriptedPurchases final : public Meta::Shop::Purchases::IPurchaseService {
public:
    // The product is recorded before the answer, and onResult runs before Purchase returns, so the
    // outcome arrives without waiting for a frame. `result` is read at each call, so a test can
    // still change it after the fixture is built.
    void Purchase(const std::string& productId, Callback onResult) override {
        products.push_back(productId);
        onResult(result);
    }
    Meta::Shop::Purchases::PurchaseResult result = Meta::Shop::Purchases::PurchaseResult::Purchased;
    std::vector<std::string> products;
};

/// Two video cards (pack_0, pack_1), "hard_pack_1" (100 hard currency, bonus 20) and a
/// card that needs the battle pass; the video pack gives 10 and cools down 10 s.
struct Packs {
    // Catalogue and config are filled before the section is built, the cards are completed under
    // an inactive root, and a frame runs before the presenter subscribes and constructs the
    // section.
    Packs() {
        catalog->packages = {ShopTests::Pack("hard_pack_1", {{"hard_currency", 100}})};
        config->CurrencyPackageProfitInfos = {{"hard_pack_1", 20}};
        wallet->Initialize();
        root->SetActive(false);
        section = Meta::Shop::View::CurrencySectionTemplate::Build(*root, {{Kind::RewardedVideo, "", false},
                                                                           {Kind::RewardedVideo, "", false},
                                                                           {Kind::CatalogPack, "hard_pack_1", false},
                                                                           {Kind::CatalogPack, "hard_pack_1", true}});
        root->SetActive(true);
        loop.Step();  // the cards start listening to their buttons
        presenter = std::make_unique<Meta::Shop::Presenters::CurrencySectionPresenter>(model, section, wallet, ads,
                                                                                       purchases, catalog, processor);
        presenter->SubscribeToEvents();
        presenter->ConstructSection();
    }
    // The presenter is a member and is destroyed only after this body has run, so it has to let go
    // of its events here, while the section it was given still exists under root. root is a raw
    // pointer and is destroyed by hand.
    ~Packs() {
        presenter->UnsubscribeFromEvents();
        model->Dispose();
        engine::Object::DestroyImmediate(root);
    }
    CurrencyPackCard& Card(size_t index) { return *section->Packs.at(index).Get(); }
    Meta::Shop::Data::ShopSaveData& Shop() { return grant.Profile().ShopData(); }
    void Press(size_t index) {
        Card(index).button->Press();
        loop.Step(2);  // a video answers on the next frame
        presenter->Tick();
    }

    Tests::FrameLoop loop;
    // Members are initialised in declaration order, so grant has to stay above wallet, processor,
    // timeManager and model, which take their shared objects from it.
    ShopTests::PackGrantWorld grant;
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet = grant.modules.talents.wallet;
    std::shared_ptr<Meta::Shop::Services::TessarkContentProcessor> processor = grant.processor;
    std::shared_ptr<Meta::Shop::Configs::ShopConfig> config = std::make_shared<Meta::Shop::Configs::ShopConfig>();
    std::shared_ptr<Meta::Shop::Configs::PackCatalog> catalog = std::make_shared<Meta::Shop::Configs::PackCatalog>();
    std::shared_ptr<Tests::ScriptedAdsService> ads = std::make_shared<Tests::ScriptedAdsService>();
    std::shared_ptr<ScriptedPurchases> purchases = std::make_shared<ScriptedPurchases>();
    std::shared_ptr<GameTime::Services::TimeService> time = std::make_shared<GameTime::Services::TimeService>();
    // Shares the profile and the time service with the model, so both work on the same saved
    // cooldowns and the same clock.
    std::shared_ptr<Meta::Shop::Services::ShopTimeManager> timeManager =
        std::make_shared<Meta::Shop::Services::ShopTimeManager>(grant.modules.talents.world.profile, time);
    std::shared_ptr<Meta::Shop::Models::CurrencySectionModel> model =
        std::make_shared<Meta::Shop::Models::CurrencySectionModel>(
            std::make_shared<Meta::Shop::Services::CurrencyPackProvider>(config, catalog),
            grant.modules.talents.world.profile, time, config, timeManager);
    engine::GameObject* root = engine::GameObject::Create("Packs");
    Meta::Shop::View::CurrencySection* section = nullptr;
    std::unique_ptr<Meta::Shop::Presenters::CurrencySectionPresenter> presenter;
};

TEST(CurrencySectionPresenter, EachVideoCardCoolsDownOnItsOwnAndCatalogueCardsShowTheirPack) {
    Packs p;
    EXPECT_EQ(p.Card(0).CurrencyPackState(), CurrencyPackState::GetWithRV);
    EXPECT_EQ(p.Card(0).count->GetText(), "10");
    EXPECT_FALSE(p.Card(0).profitRoot->ActiveSelf());
    EXPECT_EQ(p.Card(2).CurrencyPackState(), CurrencyPackState::GetForPurchase);
    EXPECT_EQ(p.Card(2).count->GetText(), "100") << "the pack's first line";
    EXPECT_TRUE(p.Card(2).profitRoot->ActiveSelf());
    EXPECT_EQ(p.Card(2).profit->GetText(), "+20");
    EXPECT_FALSE(p.Card(3).GetGameObject()->ActiveSelf()) << "needs the battle pass";

    p.Press(1);
    EXPECT_EQ(p.ads->RewardedRequests(), (std::vector<std::string>{"currency_pack_rv"}));
    EXPECT_EQ(p.wallet->GetHardCount(), 10);
    EXPECT_TRUE(p.Shop().IsRVCooldownActive("pack_1")) << "keyed by the card's position";
    EXPECT_FALSE(p.Shop().IsRVCooldownActive("pack_0"));
    EXPECT_EQ(p.Card(1).CurrencyPackState(), CurrencyPackState::RVCooldown);
    EXPECT_EQ(p.Card(1).rvCooldown->GetText(), "00:10");
    EXPECT_EQ(p.Card(0).CurrencyPackState(), CurrencyPackState::GetWithRV);

    p.Press(1);
    EXPECT_EQ(p.ads->RewardedRequests().size(), 1u) << "a cooling card does nothing";
    // Back-dating the entry by the 10 s cooldown makes it due without touching the clock. Only the
    // time manager is ticked afterwards, so the card must return to GetWithRV without a presenter
    // Tick.
    p.Shop().RVCooldowns().at("pack_1").LastUpdateDate -= 10;  // ten seconds pass
    p.timeManager->Tick();
    EXPECT_EQ(p.Card(1).CurrencyPackState(), CurrencyPackState::GetWithRV) << "in the frame the cooldown ends";
}

TEST(CurrencySectionPresenter, APackIsGrantedOnlyForAWatchedVideoOrAPurchase) {
    struct Case {
        const char* name;
        size_t card;
        bool watched;
        Meta::Shop::Purchases::PurchaseResult purchase;
        double hard;
    };
    using Meta::Shop::Purchases::PurchaseResult;
    // `watched` decides the video row and `purchase` the two catalogue rows. A purchase is
    // expected to credit 100, not 120: the "+20" shown on the card is not paid on top.
    for (const Case& c : std::vector<Case>{{"video not watched", 0, false, PurchaseResult::Purchased, 0},
                                           {"pack purchased", 2, true, PurchaseResult::Purchased, 100},
                                           {"purchase cancelled", 2, true, PurchaseResult::Cancelled, 0}}) {
        Packs p;
        p.ads->SetRewardedOutcome(c.watched);
        p.purchases->result = c.purchase;
        int granted = 0;
        auto heard = p.processor->OnPackGranted().Subscribe([&](const std::string&) { ++granted; });
        p.Press(c.card);
        EXPECT_EQ(p.wallet->GetHardCount(), c.hard) << c.name;
        EXPECT_FALSE(p.Shop().IsRVCooldownActive("pack_0")) << c.name;
        // Among these rows only the completed purchase raises the event: card 2 with 100 gives 1,
        // card 2 with 0 gives 0, and the unwatched video gives 0.
        EXPECT_EQ(granted, c.card == 2 && c.hard > 0 ? 1 : 0) << c.name;
    }
}

}  // namespace
