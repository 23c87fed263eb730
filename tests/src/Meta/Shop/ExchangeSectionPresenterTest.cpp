/*
 * Checks that the exchange section turns hard currency, or a watched video, into coins at the
 * configured course. The fixture assembles three cards by hand, adds the section, and connects a
 * presenter to the wallet and a scripted ads service. Tests change the balance through the wallet,
 * press a card and compare the wallet with what the card's labels promised. The lock image is the
 * sign of a balance that is too small.
 */
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Shop/Configs/ShopConfig.h"
#include "Meta/Shop/Models/ExchangeSectionModel.h"
#include "Meta/Shop/Presenters/ExchangeSectionPresenter.h"
#include "Meta/Shop/Services/CurrencyExchangeProvider.h"
#include "Meta/Shop/View/ExchangeSection.h"
#include "UI/Templates/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"
#include "tests/support/AdsServiceDoubles.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Meta::Shop::Data::ConversionType;
using Meta::Shop::View::ExchangeCard;
using UI::Templates::TemplateParts;

/// Cards: hard currency of size 1, a video of size 1, hard currency of size 9 (no conversion).
struct Exchange {
    // With the defaults, a size 1 card costs 50 hard currency and yields 50 * 2 = 100 coins.
    // Config and wallet are ready before the presenter constructs the section, which fills the
    // labels.
    explicit Exchange(float course = 2, int32_t amount = 50) {
        config->CurrencyExchangeCourse = course;
        config->Conversion = {{1, amount}};
        wallet->Initialize();
        root->SetActive(false);
        // The tests address cards by their place in this list: 0 is hard currency, 1 the video, 2
        // the size without a conversion. Fields are filled while root is inactive, and the section
        // component is added only once the cards exist.
        for (const auto& [type, size] :
             std::vector<std::pair<ConversionType, int32_t>>{{ConversionType::ForHardCurrency, 1},
                                                             {ConversionType::ForAds, 1},
                                                             {ConversionType::ForHardCurrency, 9}}) {
            auto& object =
                *TemplateParts::Child(*root, "Card", {0.5f, 0.5f}, {0.f, 0.f}, {300.f, 200.f})->GetGameObject();
            auto* card = object.AddComponent<ExchangeCard>();
            card->type = type;
            card->size = size;
            card->hardCurrency = TemplateParts::Label(object, "Hard", {300.f, 50.f}, 24, "");
            card->softCurrency = TemplateParts::Label(object, "Soft", {300.f, 50.f}, 24, "");
            card->lockImage = TemplateParts::Panel(*TemplateParts::Fill(object, "Lock"), engine::Color::White());
            card->button = TemplateParts::Button(object, "Button", {0.5f, 0.5f}, {0.f, -60.f}, {200.f, 60.f},
                                                 engine::Color::White(), "GO", 24);
        }
        section = root->AddComponent<Meta::Shop::View::ExchangeSection>();
        root->SetActive(true);
        loop.Step();  // the cards start listening to their buttons
        presenter = std::make_unique<Meta::Shop::Presenters::ExchangeSectionPresenter>(model, section, wallet, ads);
        presenter->SubscribeToEvents();
        presenter->ConstructSection();
    }
    // Unsubscribing comes first because destroying root takes the section and its cards away,
    // while the presenter object itself lives on until the members are destroyed.
    ~Exchange() {
        presenter->UnsubscribeFromEvents();
        model->Dispose();
        engine::Object::DestroyImmediate(root);
    }
    ExchangeCard& Card(size_t index) { return *section->Converters.at(index).Get(); }
    bool Locked(size_t index) { return Card(index).lockImage->GetGameObject()->ActiveSelf(); }
    // Stepping the frames here lets one helper serve both kinds of card, so the balance can be
    // read as soon as it returns.
    void Press(size_t index) {
        Card(index).button->Press();
        loop.Step(2);  // a video answers on the next frame
    }

    Tests::FrameLoop loop;
    ProfileTests::ProfileWorld world;
    std::shared_ptr<Meta::Shop::Configs::ShopConfig> config = std::make_shared<Meta::Shop::Configs::ShopConfig>();
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet =
        std::make_shared<Meta::Data::Providers::PlayerCurrencyProvider>(world.profile);
    std::shared_ptr<Tests::ScriptedAdsService> ads = std::make_shared<Tests::ScriptedAdsService>();
    std::shared_ptr<Meta::Shop::Models::ExchangeSectionModel> model =
        std::make_shared<Meta::Shop::Models::ExchangeSectionModel>(
            wallet, std::make_shared<Meta::Shop::Services::CurrencyExchangeProvider>(config));
    engine::GameObject* root = engine::GameObject::Create("Exchange");
    Meta::Shop::View::ExchangeSection* section = nullptr;
    std::unique_ptr<Meta::Shop::Presenters::ExchangeSectionPresenter> presenter;
};

TEST(ExchangeSectionPresenter, CardsShowTheCourseTimesTheirSizeAndLockWhileTheBalanceIsShort) {
    Exchange e;
    e.wallet->AddHard(40);
    EXPECT_EQ(e.Card(0).hardCurrency->GetText(), "Hard required: 50");
    EXPECT_EQ(e.Card(0).softCurrency->GetText(), "Soft result: 100") << "course 2";
    EXPECT_TRUE(e.Locked(0));
    EXPECT_FALSE(e.Locked(1)) << "a video card never locks";
    EXPECT_EQ(e.Card(2).hardCurrency->GetText(), "Hard required: 0") << "no conversion of its size";
    EXPECT_EQ(e.Card(2).softCurrency->GetText(), "Soft result: 0");
    // A required amount of 0 is covered by any balance, so this card stays unlocked; the next test
    // shows that pressing it still moves nothing.
    EXPECT_FALSE(e.Locked(2));
    // 40 + 10 is exactly the required 50, so a balance equal to the price is enough to unlock. No
    // frame is stepped in between: the card must react to the wallet change itself.
    e.wallet->AddHard(10);
    EXPECT_FALSE(e.Locked(0)) << "follows the balance at once";
}

TEST(ExchangeSectionPresenter, EachCardMovesWhatItShowsOrNothing) {
    struct Case {
        const char* name;
        size_t card;
        double hard;
        bool watched;
        double hardAfter;
        double coinsAfter;
        size_t videos;
    };
    // In the first row 60 - 50 leaves 10 and adds 50 * 2 = 100 coins. The video rows start without
    // hard currency and expect one ad request whether or not the video is watched; only the
    // watched one pays.
    for (const Case& c : std::vector<Case>{{"hard currency", 0, 60, true, 10, 100, 0},
                                           {"too little hard currency", 0, 40, true, 40, 0, 0},
                                           {"a watched video", 1, 0, true, 0, 100, 1},
                                           {"a video not watched", 1, 0, false, 0, 0, 1},
                                           {"a size without conversion", 2, 60, true, 60, 0, 0}}) {
        Exchange e;
        e.wallet->AddHard(c.hard);
        e.ads->SetRewardedOutcome(c.watched);
        e.Press(c.card);
        EXPECT_EQ(e.wallet->GetHardCount(), c.hardAfter) << c.name;
        EXPECT_EQ(e.wallet->GetCoinsCount(), c.coinsAfter) << c.name;
        EXPECT_EQ(e.ads->RewardedRequests().size(), c.videos) << c.name;
        if (c.videos) EXPECT_EQ(e.ads->RewardedRequests()[0], "shop_hard") << c.name;
    }
}

TEST(ExchangeSectionPresenter, TheGrantIsTheWholeNumberOfCoinsTheCardShows) {
    Exchange e(1.1f, 3);  // 3.3 coins: the card shows 3
    e.wallet->AddHard(3);
    EXPECT_EQ(e.Card(0).softCurrency->GetText(), "Soft result: 3");
    e.Press(0);
    EXPECT_EQ(e.wallet->GetCoinsCount(), 3) << "not 3.3";
    // The video card needs no hard currency and must pay the same whole 3, giving 3 + 3 = 6;
    // grants with their fractions kept would add up to 6.6.
    e.Press(1);
    EXPECT_EQ(e.wallet->GetCoinsCount(), 6);
}

}  // namespace
