/*
 * Checks when offers may be shown, how a bundle's countdown starts and lasts, what obtaining or
 * cancelling does, and how the provider answers queries. Most of the tests build an OffersWorld,
 * put its profile into a state, create cards and click their buttons, then compare display rules,
 * registered countdowns, granted packs and signal counts. The profile links these steps: it holds
 * the no-ads flags, the obtained ids and the countdown end times, the last two by pack key. The
 * final test leaves that world aside and checks the configs returned by the readers against each
 * other.
 */
#include "Meta/Offers/Configs/OfferConfigsReader.h"
#include "Meta/Shop/Configs/PackCatalogReader.h"
#include "Utils/Utils.h"
#include "tests/src/Meta/Offers/OffersWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Meta::Offers::OfferId;
using Meta::Shop::Purchases::PurchaseResult;
using OffersTests::OffersWorld;

// The rows together give the rules. No-ads needs its announcement and a profile without the no-ads
// flag. A bundle needs the bundles started, neither bundle obtained, and its own countdown either
// absent or not yet over.
TEST(Offers, DisplayRules) {
    struct Case {
        const char* name;
        std::function<void(OffersWorld&)> setup;
        // Expected answers for NoAds, StartBundle and StartBundle1, in that order.
        bool noAds, first, second;
    };
    const std::vector<Case> cases{
        {"nothing announced or started", [](OffersWorld&) {}, false, false, false},
        {"no-ads announced", [](OffersWorld& w) { w.Profile().SetAnnouncementNoAds(); }, true, false, false},
        {"no-ads announced, ads already off",
         [](OffersWorld& w) {
             w.Profile().SetAnnouncementNoAds();
             w.Profile().SetNoAds();
         },
         false, false, false},
        {"bundles started, no countdown yet", [](OffersWorld& w) { w.StartBundles(); }, false, true, true},
        {"first bundle obtained",
         [](OffersWorld& w) {
             w.StartBundles();
             // One id is booked, yet both bundles are expected to go: obtaining either closes the
             // pair.
             w.Profile().AddObtainedOfferId("offer_start_bundle");
         },
         false, false, false},
        {"second bundle obtained",
         [](OffersWorld& w) {
             w.StartBundles();
             w.Profile().AddObtainedOfferId("offer_start_bundle_1");
         },
         false, false, false},
        {"first countdown over, second running",
         [](OffersWorld& w) {
             w.StartBundles();
             // Pins the boundary: an end time equal to now already counts as over, while one
             // second later still counts as running. Each bundle follows its own countdown.
             w.Profile().UpdateTemporaryOffer("offer_start_bundle", w.now);
             w.Profile().UpdateTemporaryOffer("offer_start_bundle_1", w.now + 1);
         },
         false, false, true},
        {"countdown running, bundles not started",
         [](OffersWorld& w) { w.Profile().UpdateTemporaryOffer("offer_start_bundle", w.now + 100); }, false, false,
         false},
    };
    for (const auto& c : cases) {
        // A fresh world per row, so no flag or end time leaks into the next case.
        OffersWorld w;
        c.setup(w);
        EXPECT_EQ(w.CanDisplay(OfferId::NoAds), c.noAds) << c.name;
        EXPECT_EQ(w.CanDisplay(OfferId::StartBundle), c.first) << c.name;
        EXPECT_EQ(w.CanDisplay(OfferId::StartBundle1), c.second) << c.name;
        // The provider is asked by id and must agree with the offer itself.
        EXPECT_EQ(w.provider->CanDisplay(OfferId::StartBundle1), c.second) << c.name;
    }
}

TEST(Offers, ACountdownStartsOnceAndRunsOnAcrossSessions) {
    double endAtFirstCard = 0;
    {
        OffersWorld w;
        w.StartBundles();
        // Once the card has been created, the profile holds an end time of now + 172800.
        auto* card = w.BundleCard(OfferId::StartBundle);
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(w.Profile().TryGetTemporaryOfferTimeEnd("offer_start_bundle", endAtFirstCard));
        EXPECT_EQ(endAtFirstCard, w.now + 172800);
        EXPECT_EQ(card->timerText->GetText(), Utils::ToHourMinutesSeconds(172800));
        EXPECT_EQ(card->bundleName->GetText(), "Bundle offer_start_bundle");
        EXPECT_EQ(card->gemsCount->GetText(), "500");
        // An hour passes and a second card is made. The stored end time must stay, so after the
        // tick the first card shows 172800 - 3600 = 169200 seconds.
        w.now += 3600;
        w.BundleCard(OfferId::StartBundle);
        w.timers->Tick();
        double end = 0;
        w.Profile().TryGetTemporaryOfferTimeEnd("offer_start_bundle", end);
        EXPECT_EQ(end, endAtFirstCard) << "a second card does not restart the countdown";
        EXPECT_EQ(card->timerText->GetText(), Utils::ToHourMinutesSeconds(172800 - 3600));
    }
    // A later session over the same profile: two days on, the bundle is withdrawn for good.
    OffersWorld later;
    // The facts that outlive a session are written in explicitly: the bundles are started and the
    // first one has the end time taken from the earlier world.
    later.Profile().StartBundleOffers();
    later.Profile().UpdateTemporaryOffer("offer_start_bundle", endAtFirstCard);
    // Exactly the end time, which is already too late for the first bundle. The second has no end
    // time and stays on offer.
    later.now = endAtFirstCard;
    EXPECT_FALSE(later.CanDisplay(OfferId::StartBundle));
    EXPECT_TRUE(later.CanDisplay(OfferId::StartBundle1)) << "never started";
}

TEST(Offers, ObtainingEitherBundleGrantsItsPackAndWithdrawsBoth) {
    for (OfferId bought : {OfferId::StartBundle, OfferId::StartBundle1}) {
        OffersWorld w;
        w.StartBundles();
        auto* first = w.BundleCard(OfferId::StartBundle);
        auto* second = w.BundleCard(OfferId::StartBundle1);
        // Both bundles are timed, so each card has its own entry before the purchase.
        ASSERT_EQ(w.timers->RegisteredCount(), 2u);
        auto* card = bought == OfferId::StartBundle ? first : second;
        // The scripted store answers inside this call, so the grant, the signal and the withdrawal
        // are all done when it returns.
        card->button->OnClick().Invoke();
        const std::string key = w.provider->GetProductId(bought);
        EXPECT_EQ(w.purchases->asked, (std::vector<std::string>{key}));
        EXPECT_EQ(w.grant.granted, (std::vector<std::string>{key}));
        EXPECT_TRUE(w.provider->IsOfferObtained(bought));
        EXPECT_EQ(w.obtained, 1);
        EXPECT_FALSE(w.CanDisplay(OfferId::StartBundle));
        EXPECT_FALSE(w.CanDisplay(OfferId::StartBundle1));
        // Destruction is deferred: the object is only marked here, so the card pointer can still
        // be used until the loop steps.
        EXPECT_TRUE(card->GetGameObject()->IsDestroying()) << "the obtained bundle's cards go";
        EXPECT_FALSE(w.timers->IsRegistered(card));
    }
}

TEST(Offers, ARefusedPurchaseGrantsNothingAndLeavesTheCardUsable) {
    OffersWorld w;
    w.StartBundles();
    auto* card = w.BundleCard(OfferId::StartBundle);
    w.purchases->answer = PurchaseResult::Cancelled;
    card->button->OnClick().Invoke();
    EXPECT_TRUE(w.grant.granted.empty());
    EXPECT_EQ(w.obtained, 0);
    // A refusal has to leave the button ready for another try, not disabled by the purchase that
    // was under way.
    EXPECT_TRUE(card->button->Interactable());
    EXPECT_TRUE(w.CanDisplay(OfferId::StartBundle));
}

TEST(Offers, TheNoAdsFlagFromAnyPackWithdrawsTheNoAdsOfferAndItsCards) {
    OffersWorld w;
    w.Profile().SetAnnouncementNoAds();
    auto* card = w.Offer(OfferId::NoAds)->CreateView();
    ASSERT_NE(card, nullptr);
    // A shop pack, not the offer, carries the no-ads line.
    w.grant.processor->Process(*w.catalog->GetPackage("hard_pack_1"));
    EXPECT_FALSE(w.CanDisplay(OfferId::NoAds));
    EXPECT_TRUE(card->GetGameObject()->IsDestroying());
    EXPECT_EQ(w.obtained, 0) << "only obtaining the offer itself fires the signal";

    // A second world, because the flag set above already withdraws the offer in the first.
    OffersWorld bought;
    bought.Profile().SetAnnouncementNoAds();
    auto* offerCard = bought.Offer(OfferId::NoAds)->CreateView();
    offerCard->button->OnClick().Invoke();
    // The profile flag is the record of this purchase, so the obtained query below stays false
    // even though the signal fired.
    EXPECT_TRUE(bought.Profile().HasNoAds());
    EXPECT_EQ(bought.obtained, 1);
    EXPECT_FALSE(bought.provider->IsOfferObtained(OfferId::NoAds)) << "no key is booked for no-ads";
    EXPECT_TRUE(offerCard->GetGameObject()->IsDestroying());
}

TEST(Offers, AnUntimedBundleKeepsItsTemplateAndTouchesNoCountdown) {
    // The duration of 100 is there to be ignored: with timed false no countdown may be registered.
    OffersWorld w(OffersTests::Configs(100, false));
    w.StartBundles();
    auto* card = w.BundleCard(OfferId::StartBundle1);
    // The text comes from the template, not from the configured name "Bundle
    // offer_start_bundle_1".
    EXPECT_EQ(card->bundleName->GetText(), "MEGA BUNDLE");
    // The pack lists hard_currency as 100 and 1500. The card shows 1500, neither the first line
    // nor the sum of 1600.
    EXPECT_EQ(card->gemsCount->GetText(), "1500");
    EXPECT_EQ(w.timers->RegisteredCount(), 0u);
    card->button->OnClick().Invoke();
    EXPECT_TRUE(card->GetGameObject()->IsDestroying());
}

TEST(Offers, AClearedCardLeavesTheCountdowns) {
    OffersWorld w;
    w.StartBundles();
    auto* card = w.BundleCard(OfferId::StartBundle);
    w.Offer(OfferId::StartBundle)->ClearView(card);
    // The countdown service is given plain view pointers, so the entry has to go before the frame
    // step frees the card.
    EXPECT_FALSE(w.timers->IsRegistered(card));
    w.loop.Step();  // the card is freed; the countdowns must not tell it anything
    w.timers->Tick();
}

TEST(Offers, ProviderQueriesAndFailures) {
    OffersWorld w;
    EXPECT_EQ(w.provider->GetProductId(OfferId::StartBundle1), "offer_start_bundle_1");
    EXPECT_EQ(w.provider->GetBundleName(OfferId::StartBundle), "Bundle offer_start_bundle");
    EXPECT_EQ(w.provider->GetDurationTime(OfferId::StartBundle), 172800);
    // For an unknown id these queries fall back to an empty string, 0 or false, while
    // TryDisplayPopup throws.
    EXPECT_EQ(w.provider->GetProductId(OfferId::Unknown), "");
    EXPECT_EQ(w.provider->GetDurationTime(OfferId::Unknown), 0);
    EXPECT_FALSE(w.provider->IsOfferObtained(OfferId::Unknown));
    EXPECT_FALSE(w.provider->TryDisplayPopup(OfferId::StartBundle));
    try {
        w.provider->TryDisplayPopup(OfferId::Unknown);
        // Reached only if the call returns. FAIL leaves the test by returning, so the handler
        // below does not swallow it.
        FAIL() << "an unknown id throws";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[OFFER]: Unknown offer id: Unknown");
    }

    auto configs = OffersTests::Configs();
    // Index 1 is the first bundle, behind no-ads, so the lookup for StartBundle has nothing to
    // find.
    configs->offerBaseConfigs.erase(configs->offerBaseConfigs.begin() + 1);
    try {
        configs->GetOfferBaseConfig(OfferId::StartBundle);
        FAIL() << "a missing config throws";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Not found cfg by offer id : StartBundle");
    }
}

TEST(Offers, TheAuthoredOffersNameCataloguePacks) {
    // Uses the readers' data in place of the fixtures, so a pack key renamed on one side alone
    // fails here.
    const auto configs = Meta::Offers::Configs::OfferConfigsReader::Load();
    const auto catalog = Meta::Shop::Configs::PackCatalogReader::Load();
    for (OfferId id : {OfferId::NoAds, OfferId::StartBundle, OfferId::StartBundle1}) {
        const auto config = configs.GetOfferBaseConfig(id);
        EXPECT_NE(catalog.GetPackage(config->packKey), nullptr) << config->packKey;
    }
    EXPECT_EQ(configs.GetOfferBaseConfig(OfferId::StartBundle)->durationTimeInSeconds, 48 * 3600);
    EXPECT_EQ(configs.GetOfferBaseConfig(OfferId::StartBundle1)->durationTimeInSeconds, 48 * 3600);
    // The pack has to carry a no_ads line, since that line sets the flag which withdraws the
    // offer.
    EXPECT_GT(
        catalog.GetPackage(configs.GetOfferBaseConfig(OfferId::NoAds)->packKey)->GetCountFromContentType("no_ads"), 0);
}

}  // namespace
