/*
 * Checks the knock-back formulas as static functions that take the config as an argument, first
 * with hand-set values and then with the loaded tuning. The first two tests cover the choice of
 * push and the boost window; the last one shows that the content leads to the expected results.
 */
#include "Game/Knockback/Configs/KnockBackRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Game::Knockback::Configs::KnockBackPlayerConfig;
using Game::Knockback::Configs::KnockBackRules;

TEST(KnockBackRules, PushByDrillAndBlockLevels) {
    KnockBackPlayerConfig config;
    // With the defaults the normal and the minimum push are equal, so a mix-up of the two would go
    // unseen.
    config.minKnockBack = 0.5f;  // tell the three pushes apart
    config.minKnockBackDuration = 0.1f;
    config.normalKnockBackBase = 0.8f;
    config.normalKnockBackDuration = 0.15f;
    struct Case {
        int32_t drill, block;
        float damage, maxHealth;
        bool push;
        float force, duration;
    };
    // The level difference picks the push. Drill 2 on block 4 is two levels short, so the force is
    // 1.2 × 1.2 = 1.44; drill 5 on block 3 is ahead and gets the minimum. Max health matters just
    // for equal or softer blocks: 150 damage on 100 breaks through and returns no push.
    const std::vector<Case> cases{
        {2, 4, 10, 100, true, 1.44f, 0.2f},   // 1 × 1.2²
        {2, 4, 500, 100, true, 1.44f, 0.2f},  // a harder block throws back whatever the damage
        {0, 1, 10, 100, true, 1.2f, 0.2f},   {3, 3, 10, 100, true, 0.8f, 0.15f},
        {3, 3, 100, 100, false, 0, 0},  // breaks through: a drill shake instead
        {5, 3, 10, 100, true, 0.5f, 0.1f},   {5, 3, 150, 100, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "drill " << c.drill << " block " << c.block << " damage " << c.damage);
        const auto push = KnockBackRules::GetPush(config, c.drill, c.block, c.damage, c.maxHealth);
        ASSERT_EQ(push.has_value(), c.push);
        // Without a push there is no force or duration to compare.
        if (!push) continue;
        EXPECT_FLOAT_EQ(push->force, c.force);
        EXPECT_FLOAT_EQ(push->duration, c.duration);
    }
}

TEST(KnockBackRules, BoostOnlyAfterTheFirstPhysicsSteps) {
    const KnockBackPlayerConfig config;  // 2 s window, 4 steps
    const float step = 0.02f;
    // The value passed is what remains of the 2 s window. The boost needs more than 4 × 0.02 =
    // 0.08 s to have passed: 1.9 left means 0.1 s and qualifies, 1.95 left means 0.05 s and does
    // not.
    EXPECT_TRUE(KnockBackRules::IsBoosted(config, 1.9f, step));    // 0.1 s after the last hit
    EXPECT_TRUE(KnockBackRules::IsBoosted(config, 0.01f, step));   // just inside the window
    EXPECT_FALSE(KnockBackRules::IsBoosted(config, 1.95f, step));  // within 4 steps
    EXPECT_FALSE(KnockBackRules::IsBoosted(config, 2.f, step));
}

// The shipped tuning is the one the formulas above were checked with.
TEST(KnockBackRules, ShippedTuningGivesThePlannedPushes) {
    const auto config = KnockBackPlayerConfig::Load();
    const auto high = KnockBackRules::GetPush(config, 2, 4, 10, 100);
    // An ASSERT, since the following lines read through the optional.
    ASSERT_TRUE(high.has_value());
    EXPECT_FLOAT_EQ(high->force, 1.44f);
    EXPECT_FLOAT_EQ(high->duration, 0.2f);
    const auto normal = KnockBackRules::GetPush(config, 3, 3, 10, 100);
    ASSERT_TRUE(normal.has_value());
    // The loaded normal base is 1, not the 0.8 set by hand in the first test.
    EXPECT_FLOAT_EQ(normal->force, 1.f);
    EXPECT_TRUE(KnockBackRules::IsBoosted(config, 1.9f, 0.02f));
    EXPECT_FALSE(KnockBackRules::IsBoosted(config, 1.95f, 0.02f));
    EXPECT_FLOAT_EQ(config.KnockBackMultiplyFactor(), 1.5f);
}

}  // namespace
