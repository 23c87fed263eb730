/*
 * Checks the asteroid service's rules: when one spawns, what it carries, which planet it comes
 * from, what a claim pays and what survives a restart. AsteroidWorld supplies the service with a
 * clock moved by hand, a queue of random draws, a profile and a wallet. Time has two parts: the
 * interval is measured on that clock, while the start delay is used up by other means, so a test
 * has to get past both before a Tick can spawn. A claim clears the asteroid and restarts the
 * interval, which makes room for the next one.
 */
#include "platform/engine/DataAsset.h"
#include "tests/src/Meta/Asteroids/AsteroidWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace AsteroidsTests;

TEST(AsteroidService, SpawnsOnlyAfterTheStartDelayAndStrictlyAfterTheInterval) {
    AsteroidWorld w;
    EXPECT_EQ(w.service->GetInterval(), 450) << "600 less a quarter";
    // Far beyond the interval, so the start delay is the one thing left to hold the spawn back.
    w.now += 10'000;
    for (int i = 0; i < 5; ++i) {
        w.service->Tick();
        EXPECT_EQ(w.spawned, 0) << "still inside the 5 s start delay, frame " << i;
    }
    // Puts the clock at the start plus 450, exactly the interval; one second more is then enough.
    w.now -= 10'000 - 450;
    w.service->Tick();
    EXPECT_EQ(w.spawned, 0) << "exactly the interval is not enough";
    ++w.now;
    w.service->Tick();
    EXPECT_EQ(w.spawned, 1);
    EXPECT_TRUE(w.service->IsAsteroidActive());
    w.service->Tick();
    EXPECT_EQ(w.spawned, 1) << "one asteroid at a time";
}

TEST(AsteroidService, IntervalRoundsHalfToEvenInSinglePrecision) {
    struct Case {
        int32_t period;
        const char* decrease;
        int32_t interval;
    };
    // Traced: 600 x 0.75 = 450, 5 x 0.5 = 2.5 to the even 2, 7 x 0.5 = 3.5 to the even 4, and no
    // decrease leaves 600. Rounding halves up would give 3 in the second case.
    for (const Case& c : std::vector<Case>{{600, "0.25", 450}, {5, "0.5", 2}, {7, "0.5", 4}, {600, "0", 600}}) {
        const std::string components = std::string(R"([{"type": "UnlockAsteroids"},
            {"type": "AsteroidSpawnTimeDecrease", "value": {"Value": )") +
                                       c.decrease + "}}]";
        AsteroidWorld w(components.c_str());
        // Set after the service was built; the interval is worked out from the config when it is
        // asked for.
        w.config->spawnPeriod = c.period;
        EXPECT_EQ(w.service->GetInterval(), c.interval) << c.period << " x (1 - " << c.decrease << ")";
    }
}

// The decrease component alone doesn't unlock asteroids, however long the wait.
TEST(AsteroidService, NoSpawnWithoutTheTalent) {
    AsteroidWorld w(R"([{"type": "AsteroidSpawnTimeDecrease", "value": {"Value": 0.25}}])");
    w.PassStartDelay();
    w.now += 100'000;
    w.service->Tick();
    EXPECT_EQ(w.spawned, 0);
}

// A spawn draws the planet, then the boost (0.99 misses a 0.05 chance, 0.01 hits it).
TEST(AsteroidService, TheLoadIsTheRoundedShareOfTheBaseAndABoostMultipliesTheBaseBy20) {
    AsteroidWorld w;
    using Load = AsteroidService::Load;
    auto values = [](const Load& load) {
        std::vector<double> v;
        for (const auto& e : load) v.push_back(e.value);
        return v;
    };
    // ComputeLoad is given its planet, so it takes a single draw, the one for the boost. With a
    // base of 100 the shares give 50, 35 and 15.
    w.randoms = {0.99};
    EXPECT_EQ(values(w.service->ComputeLoad("p_1")), (std::vector<double>{50, 35, 15}));
    // A hit raises the base to 100 x 20 = 2000, so the first share of a half becomes 1000.
    w.randoms = {0.01};
    EXPECT_EQ(values(w.service->ComputeLoad("p_1")), (std::vector<double>{1000, 700, 300}));

    // Half-even on the shares: 100 x 0.125 = 12.5 -> 12, 100 x 0.375 = 37.5 -> 38, 100 x 0.005 -> 0.
    w.yields->yields["p_1"].itemsPercentages = {{"stone", 0.125f}, {"iron_ore", 0.375f}, {"gold_ore", 0.005f}};
    w.randoms = {0.99};
    const auto load = w.service->ComputeLoad("p_1");
    EXPECT_EQ(values(load), (std::vector<double>{12, 38, 0}));
    EXPECT_EQ(load.back().itemId, "gold_ore") << "a share rounding to 0 keeps its slot";
    // Boosted before the rounding: 2000 x 0.005 = 10.
    w.randoms = {0.01};
    EXPECT_EQ(values(w.service->ComputeLoad("p_1")), (std::vector<double>{250, 750, 10}));
    EXPECT_TRUE(w.service->ComputeLoad("p_unknown").empty()) << "no mining data, no load";
}

// A planet isn't picked again until the others have had their turn. After p_2, p_1 and p_3 the
// list is full, so the fourth pick starts a new cycle and the profile then holds p_2 alone.
TEST(AsteroidService, EveryPlanetGetsItsTurnAndTheCycleRestarts) {
    AsteroidWorld w;
    w.PassStartDelay();
    std::vector<std::string> picks;
    for (int i = 0; i < 4; ++i) {
        w.randoms = {0.99, 0.99};  // no boost; the highest index the pick allows
        w.now += 1000;
        w.service->Tick();
        ASSERT_TRUE(w.service->IsAsteroidActive());
        picks.push_back(w.service->PlanetId());
        // The claim makes room: while an asteroid is up, no other spawns.
        ASSERT_TRUE(w.service->ClaimAsteroid());
    }
    EXPECT_EQ(picks, (std::vector<std::string>{"p_2", "p_1", "p_3", "p_2"}));
    EXPECT_EQ(w.Profile().GetAsteroidsPlanetsPicked(), (std::vector<std::string>{"p_2"}));
}

TEST(AsteroidService, AClaimPaysOnceWithItsMultiplierRoundedHalfToEven) {
    AsteroidWorld w;
    w.yields->yields["p_2"].itemsPercentages = {{"stone", 0.07f}};  // a load of 7
    w.PassStartDelay();
    w.randoms = {0.99, 0.99};
    w.now += 1000;
    w.service->Tick();
    ASSERT_EQ(w.service->PlanetId(), "p_2");
    ASSERT_EQ(w.service->Resources().front().value, 7);
    int claims = 0;
    // The subscription is held in a variable so that it lasts for the whole test.
    auto listener = w.service->OnClaimAsteroid().Subscribe([&] { ++claims; });

    EXPECT_TRUE(w.service->ClaimAsteroidForRv());
    EXPECT_EQ(w.Resource("stone"), 10) << "7 x 1.5 = 10.5, to even";
    EXPECT_EQ(w.Profile().GetAsteroidsStartSessionTime(), w.now) << "the claim restarts the interval";
    EXPECT_FALSE(w.Profile().NeedToSpawnAsteroid());
    // The first claim has cleared the asteroid, so both kinds of claim now return false and leave
    // the resources and the event count alone.
    EXPECT_FALSE(w.service->ClaimAsteroid());
    EXPECT_FALSE(w.service->ClaimAsteroidForRv());
    EXPECT_EQ(w.Resource("stone"), 10) << "a second claim pays nothing";
    EXPECT_EQ(claims, 1);
}

TEST(AsteroidService, AHardClaimThePlayerCannotAffordIsRefused) {
    AsteroidWorld w;
    w.PassStartDelay();
    w.randoms = {0.99, 0.99};
    w.now += 1000;
    w.service->Tick();
    ASSERT_TRUE(w.service->IsAsteroidActive());
    // One short of the price of 20, to test the exact limit.
    w.talents.wallet->AddCurrency(Currency::Hard, 19);

    EXPECT_FALSE(w.service->TryClaimAsteroidForHard());
    EXPECT_TRUE(w.service->IsAsteroidActive()) << "the asteroid stays";
    EXPECT_EQ(w.Resource("stone"), 0) << "not turned into a plain claim";
    EXPECT_EQ(w.talents.wallet->GetHardCount(), 19);

    // Now exactly 20, which is enough and leaves the wallet at 0.
    w.talents.wallet->AddCurrency(Currency::Hard, 1);
    EXPECT_TRUE(w.service->TryClaimAsteroidForHard());
    EXPECT_EQ(w.Resource("stone"), 100) << "50 x 2";
    EXPECT_EQ(w.talents.wallet->GetHardCount(), 0);
    // The check for an asteroid has to come before the payment, or a claim with nothing up could
    // still take currency.
    EXPECT_FALSE(w.service->TryClaimAsteroidForHard()) << "nothing up: no payment";
    EXPECT_EQ(w.talents.wallet->GetHardCount(), 0);
}

TEST(AsteroidService, APendingAsteroidKeepsItsPlanetAndLoadAcrossARestart) {
    AsteroidWorld w;
    w.PassStartDelay();
    w.randoms = {0.99, 0.01};  // on p_2, boosted
    w.now += 1000;
    w.service->Tick();
    ASSERT_EQ(w.service->PlanetId(), "p_2");
    ASSERT_EQ(w.service->Resources().front().value, 1000);

    // Starts the service anew on the saved profile. The asteroid isn't active right away, because
    // the start delay applies again.
    w.Restart();
    EXPECT_EQ(w.Profile().GetAsteroidsStartSessionTime(), w.now) << "a new start restarts the interval";
    EXPECT_FALSE(w.service->IsAsteroidActive());
    w.PassStartDelay();
    // These draws would expose a recomputed load: with the planet kept, 0.99 would be taken for
    // the boost, miss it and give 50 instead of 1000.
    w.randoms = {0.99, 0.0};
    // The clock hasn't moved since the restart, so the pending asteroid doesn't wait for the
    // interval, just for the start delay.
    w.service->Tick();
    ASSERT_TRUE(w.service->IsAsteroidActive()) << "the pending one comes back at once";
    EXPECT_EQ(w.service->PlanetId(), "p_2");
    ASSERT_EQ(w.service->Resources().size(), 3u);
    EXPECT_EQ(w.service->Resources().front().itemId, "stone");
    EXPECT_EQ(w.service->Resources().front().value, 1000) << "the same, boosted load";
    EXPECT_EQ(w.Profile().GetAsteroidsPlanetsPicked(), (std::vector<std::string>{"p_2"})) << "no second pick";
}

TEST(AsteroidsConfig, ReadsTheShippedAssetAndRefusesBadValues) {
    const auto shipped = AsteroidsConfig::Load();
    EXPECT_EQ(shipped.spawnPeriod, 600);
    EXPECT_EQ(shipped.rvPlacementForClaim, "reward_asteroid");
    EXPECT_EQ(shipped.hardCostToMultiply.resourceType, Currency::Hard);
    EXPECT_GT(shipped.hardCostToMultiply.value, 0);
    // One bad value each: a negative period, a multiplier below 1 that would shrink the claim, and
    // a currency name that isn't known. Reading must throw instead of falling back to a default.
    for (const char* bad : {R"({"spawnPeriod": -1})", R"({"rvMultiplier": 0.5})",
                            R"({"hardCostToMultiply": {"resourceType": "Gems", "value": 1}})"}) {
        EXPECT_THROW(AsteroidsConfig::FromAsset(engine::DataAsset::Parse("test.json", bad)), engine::DataAssetError)
            << bad;
    }
}

}  // namespace
