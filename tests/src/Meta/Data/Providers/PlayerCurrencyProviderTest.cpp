/*
 * Runs the currency provider on a fresh profile and checks balances together with the exact order
 * of the events it raises. Balances are kept in the profile, and the provider adds rounding,
 * buffers, display offsets and events around them. WalletWorld subscribes to three events and
 * writes them into one list, so a test can clear the list, act, and compare what followed.
 */
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using Meta::Currency::Data::GameResourceType;
using Meta::Data::Providers::PlayerCurrencyProvider;

// A wallet on a fresh profile that writes down its three events in order.
struct WalletWorld {
    // Initialize runs before the subscriptions, so anything it might raise is not recorded.
    WalletWorld() : wallet(world.profile) {
        wallet.Initialize();
        subs.push_back(wallet.OnWalletUpdate().Subscribe([this] { events.push_back("wallet"); }));
        subs.push_back(wallet.OnRemoveCurrencyResult().Subscribe(
            [this](bool ok) { events.push_back(std::string("remove ") + (ok ? "true" : "false")); }));
        subs.push_back(wallet.OnAddCoins().Subscribe([this](double n) { events.push_back("coins " + Text(n)); }));
    }
    // Drops the fraction to keep event texts short: 5.0 is logged as "5".
    static std::string Text(double n) { return std::to_string(static_cast<long long>(n)); }

    // The order of these members matters: world is built first because wallet takes its profile,
    // and subs is destroyed first, while the wallet and the event list its callbacks write to
    // still exist.
    ProfileTests::ProfileWorld world;
    PlayerCurrencyProvider wallet;
    std::vector<std::string> events;
    std::vector<core::Subscription> subs;
};

TEST(PlayerCurrencyProvider, TheBufferPaysOutRoundedHalfToEven) {
    struct Case {
        double value;
        double paid;
    };
    // Ties go to the even neighbour, so 2.5 pays 2 and 3.5 pays 4. The last value is the largest
    // double below 0.5; adding 0.5 and flooring would turn it into 1. For -0.5 the comparison
    // treats 0 and -0 as equal.
    const std::vector<Case> cases = {
        {2.5, 2},    {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {-0.5, -0},
        {2.4999, 2}, {2.6, 3}, {-2.6, -3}, {-2.4, -2}, {7, 7},   {0, 0},   {0.49999999999999994, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(PlayerCurrencyProvider::RoundHalfToEven(c.value), c.paid);
    }
}

TEST(PlayerCurrencyProvider, ApplyingTheBufferAddsTheRoundedCoinsAndKeepsTheCachingBuffer) {
    WalletWorld w;
    w.wallet.AddCoinsToBuffer(1.25);
    w.wallet.AddCoinsToBuffer(1.25);
    // Both additions went into two buffers, 2.5 in each. Applying pays 2 and empties the coins
    // buffer, dropping the remaining 0.5, while the caching buffer keeps 2.5 until its own reset.
    w.wallet.ApplyCoinsBuffer();
    EXPECT_EQ(w.wallet.GetCoinsCount(), 2) << "2.5 pays 2";
    EXPECT_EQ(w.wallet.GetCoinsBuffer(), 0);
    EXPECT_EQ(w.wallet.GetCachingCoinsBuffer(), 2.5);
    EXPECT_TRUE(w.wallet.HasCachingCoinsBuffer());
    EXPECT_EQ(w.events, (std::vector<std::string>{"wallet", "coins 2"}));

    w.events.clear();
    w.wallet.ApplyCoinsBuffer();
    EXPECT_EQ(w.events, (std::vector<std::string>{"wallet", "coins 0"})) << "an empty buffer still pays its 0";
    w.wallet.ResetCachingCoinsBuffer();
    EXPECT_FALSE(w.wallet.HasCachingCoinsBuffer());
    // The 4 enters both buffers again, but the coins buffer is reset before it is applied, so the
    // balance stays at 2.
    w.wallet.AddCoinsToBuffer(4);
    w.wallet.ResetCoinsBuffer();
    w.wallet.ApplyCoinsBuffer();
    EXPECT_EQ(w.wallet.GetCoinsCount(), 2);
    EXPECT_EQ(w.wallet.GetCachingCoinsBuffer(), 4);
}

TEST(PlayerCurrencyProvider, EventsComeAfterTheWalletUpdateAndOnlyForAcceptedChanges) {
    struct Case {
        const char* name;
        std::function<bool(PlayerCurrencyProvider&)> act;  // the result, where there is one
        bool result;
        double coinsAfter;
        std::vector<std::string> events;
    };
    // Each case starts with 100 coins. A refused removal still reports "remove false" but raises
    // no wallet event, while a refused addition is silent. Adding -150 would leave -50, so it is
    // refused whole and not cut to 0. Hard currency raises only the wallet event.
    const std::vector<Case> cases = {
        {"add coins",
         [](auto& w) {
             w.AddCoins(5);
             return true;
         },
         true,
         105,
         {"wallet", "coins 5"}},
        {"remove all", [](auto& w) { return w.TryRemoveCoins(100); }, true, 0, {"wallet", "remove true"}},
        {"remove more than held", [](auto& w) { return w.TryRemoveCoins(150); }, false, 100, {"remove false"}},
        {"remove a negative amount", [](auto& w) { return w.TryRemoveCoins(-40); }, false, 100, {"remove false"}},
        {"remove not a number", [](auto& w) { return w.TryRemoveCoins(std::nan("")); }, false, 100, {"remove false"}},
        {"add below zero",
         [](auto& w) {
             w.AddCoins(-150);
             return true;
         },
         true,
         100,
         {}},
        {"add hard", [](auto& w) { return w.AddCurrency(GameResourceType::Hard, 3); }, true, 100, {"wallet"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WalletWorld w;
        w.wallet.AddCoins(100);
        // Drops the events raised by the opening deposit, leaving only those of the action.
        w.events.clear();
        EXPECT_EQ(c.act(w.wallet), c.result);
        EXPECT_EQ(w.wallet.GetCoinsCount(), c.coinsAfter);
        EXPECT_EQ(w.events, c.events);
    }
}

TEST(PlayerCurrencyProvider, BalancesLiveInTheProfilesWalletUnderTheCurrencyNames) {
    WalletWorld w;
    EXPECT_EQ(w.wallet.GetHardCount(), 0) << "never had hard currency";
    w.wallet.AddHard(7);
    w.wallet.AddBattlePassPoints(2);
    w.wallet.AddCoins(11);
    EXPECT_EQ(w.world.profile->GetCurrencyCount("Hard"), 7);
    EXPECT_EQ(w.world.profile->GetCurrencyCount("BattlePassPoints"), 2);
    EXPECT_EQ(w.world.profile->GetCurrencyCount("Coins"), 11);
    EXPECT_TRUE(w.wallet.TryRemoveHard(7));
    EXPECT_FALSE(w.wallet.TryRemoveBattlePassPoints(3));
    EXPECT_EQ(w.wallet.GetCurrencyCount(GameResourceType::BattlePassPoints), 2);

    w.events.clear();
    // Going through the profile directly raises the wallet event alone, as the coins event belongs
    // to the provider's own additions.
    w.world.profile->TryUpdateWallet("Coins", 1);
    EXPECT_EQ(w.events, (std::vector<std::string>{"wallet"})) << "changes made elsewhere through the profile too";
    w.wallet.Dispose();
    w.world.profile->TryUpdateWallet("Coins", 1);
    EXPECT_EQ(w.events.size(), 1u) << "not after Dispose";
}

TEST(PlayerCurrencyProvider, DisplayOffsetsNeverTouchABalance) {
    WalletWorld w;
    w.wallet.AddCoins(10);
    w.events.clear();
    // An offset may go below zero even past the balance, here -30 against 10 coins. The two
    // updates and two resets each raise one wallet event, which makes the four expected at the
    // end.
    w.wallet.UpdateFakeCoins(-30);
    w.wallet.UpdateFakeHard(4);
    EXPECT_EQ(w.wallet.FakeCoins(), -30);
    EXPECT_EQ(w.wallet.FakeHard(), 4);
    EXPECT_EQ(w.wallet.GetCoinsCount(), 10);
    w.wallet.ResetFakeCoins();
    w.wallet.ResetFakeHard();
    EXPECT_EQ(w.wallet.FakeCoins(), 0);
    EXPECT_EQ(w.wallet.FakeHard(), 0);
    EXPECT_EQ(w.events, (std::vector<std::string>(4, "wallet")));
}

}  // namespace
