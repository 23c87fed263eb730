/*
 * Runs the shop's cooldown timer on a clock the test owns, so no real time has to pass. Cooldowns
 * are put straight into the profile's shop data, the timer is started with Initialize and advanced
 * with Tick, and the seconds left are read back from the same shop data. Rebuilding the world
 * between two timers shows that time spent away is counted too.
 */
#include "Meta/Shop/Data/ShopSaveData.h"
#include "Meta/Shop/Services/ShopTimeManager.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Meta::Shop::Services::ShopTimeManager;

// The clock lambda captures this, so a Timer must stay where it was built. The member order
// matters: heard is initialized from manager, and is destroyed before it.
struct Timer {
    explicit Timer(ProfileTests::ProfileWorld& world) : manager(world.profile, nullptr) {
        manager.SetClock([this] { return now; });
    }
    ShopTimeManager manager;
    double now = 1'800'000'000;
    int over = 0;
    core::Subscription heard = manager.OnCooldownOver().Subscribe([this] { ++over; });
};

TEST(ShopTimeManager, EachPackCountsDownFromItsLastUpdateEndsOnceAndNeverGrowsWhenTheClockGoesBack) {
    ProfileTests::ProfileWorld world;
    auto& shop = world.profile->ShopData();
    Timer timer(world);
    shop.AddRVCooldown("pack_0", timer.now, 10);
    shop.AddRVCooldown("pack_1", timer.now, 30);
    EXPECT_TRUE(shop.IsRVCooldownActive("pack_0"));
    EXPECT_FALSE(shop.IsRVCooldownActive("pack_2")) << "never had one";
    EXPECT_EQ(shop.GetRVCooldown("pack_2"), 0);

    timer.now += 4;
    timer.manager.Initialize();
    EXPECT_FLOAT_EQ(shop.GetRVCooldown("pack_0"), 6);
    EXPECT_FLOAT_EQ(shop.GetRVCooldown("pack_1"), 26) << "separate countdowns";

    timer.now -= 3600;  // the clock goes back an hour
    timer.manager.Tick();
    EXPECT_FLOAT_EQ(shop.GetRVCooldown("pack_0"), 6) << "no growth";
    // Gives back the hour and adds 6 seconds, which puts the clock 6 past the stamp left by
    // Initialize: 6 - 6 = 0.
    timer.now += 3600 + 6;
    timer.manager.Tick();
    EXPECT_EQ(shop.GetRVCooldown("pack_0"), 0) << "counts on from the last stamp";
    EXPECT_FALSE(shop.IsRVCooldownActive("pack_0"));
    EXPECT_EQ(timer.over, 1);
    timer.manager.Tick();
    EXPECT_EQ(timer.over, 1) << "a cooldown at 0 is skipped";

    shop.AddRVCooldown("pack_0", timer.now, 10);  // restarted after the next video
    const auto& restarted = shop.RVCooldowns().at("pack_0");
    EXPECT_EQ(restarted.StartDate, timer.now);
    EXPECT_EQ(restarted.LastUpdateDate, timer.now);
    EXPECT_EQ(restarted.FullTime, 10);
    EXPECT_EQ(restarted.LeftTime, 10);
    // pack_1 has 20 seconds left here and pack_0 has 10, so 100 seconds end both and over goes
    // from 1 to 3.
    timer.now += 100;
    timer.manager.Tick();
    EXPECT_EQ(timer.over, 3) << "both reached 0 in one pass: raised once for each";
}

TEST(ShopTimeManager, ACooldownRunningAtQuitCountsTheTimeAwayAtTheNextStart) {
    ProfileTests::ProfileWorld world;
    double now = 1'800'000'000;
    world.profile->ShopData().AddRVCooldown("pack_0", now, 600);
    world.Restart();

    Timer timer(world);
    timer.now = now + 250;
    timer.manager.Initialize();
    EXPECT_FLOAT_EQ(world.profile->ShopData().GetRVCooldown("pack_0"), 350);
    world.Restart();

    Timer later(world);
    // 750 seconds after the previous start, with 350 left: the result stops at 0 instead of going
    // negative.
    later.now = now + 1000;
    later.manager.Initialize();
    EXPECT_EQ(world.profile->ShopData().GetRVCooldown("pack_0"), 0);
    EXPECT_EQ(later.over, 1) << "ends at once";
}

}  // namespace
