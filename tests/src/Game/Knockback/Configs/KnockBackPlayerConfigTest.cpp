/*
 * Checks the knock-back config's own arithmetic: which push a hit gives for a drill and block
 * level, and when a repeated hit counts as boosted. It then pins the values loaded from content
 * and the reader's refusal of bad JSON.
 */
#include "Game/Knockback/Configs/KnockBackPlayerConfigReader.h"
#include "Infrastructure/Configs/ConfigError.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Game::Knockback::Configs::KnockBackPlayerConfig;

TEST(KnockBackPlayerConfig, PushByDrillAndBlockLevels) {
    KnockBackPlayerConfig config;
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
    // A harder block gives the high push, base × pow^(block − drill): levels 0 and 1 give 1 × 1.2
    // = 1.2. Equal levels give the normal push of 0.8, and a softer block the minimum of 0.5. For
    // those two, damage that reaches max health, such as 100 of 100, gives no push at all.
    const std::vector<Case> cases{
        {2, 4, 10, 100, true, 1.44f, 0.2f},   // 1 × 1.2²
        {2, 4, 500, 100, true, 1.44f, 0.2f},  // a harder block throws back whatever the damage
        {0, 1, 10, 100, true, 1.2f, 0.2f},
        {3, 3, 10, 100, true, 0.8f, 0.15f},
        {3, 3, 100, 100, false, 0, 0},        // breaks through: a drill shake instead
        {5, 3, 10, 100, true, 0.5f, 0.1f},
        {5, 3, 150, 100, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "drill " << c.drill << " block " << c.block << " damage " << c.damage);
        const auto push = config.GetPush(c.drill, c.block, c.damage, c.maxHealth);
        // Stops the test on a mismatch, because the lines below dereference the push.
        ASSERT_EQ(push.has_value(), c.push);
        if (!push) continue;
        EXPECT_FLOAT_EQ(push->force, c.force);
        EXPECT_FLOAT_EQ(push->duration, c.duration);
    }
}

TEST(KnockBackPlayerConfig, BoostOnlyAfterTheFirstPhysicsSteps) {
    const KnockBackPlayerConfig config;  // 2 s window, 4 steps
    const float step = 0.02f;
    // The first argument is the time left in the window, not the time passed: 2 − 1.9 = 0.1 s,
    // which is more than 4 × 0.02 = 0.08 s. With 1.95 left just 0.05 s have passed, so there is no
    // boost yet.
    EXPECT_TRUE(config.IsBoosted(1.9f, step));    // 0.1 s after the last hit
    EXPECT_TRUE(config.IsBoosted(0.01f, step));   // just inside the window
    EXPECT_FALSE(config.IsBoosted(1.95f, step));  // within 4 steps
    EXPECT_FALSE(config.IsBoosted(2.f, step));
}

TEST(KnockBackPlayerConfig, ContentIsTheDefaultTuning) {
    const auto loaded = Game::Knockback::Configs::KnockBackPlayerConfigReader::Load();
    EXPECT_EQ(loaded.HighKnockBackBase(), 1.f);
    EXPECT_FLOAT_EQ(loaded.HighKnockBackPow(), 1.2f);
    EXPECT_FLOAT_EQ(loaded.HighKnockBackDuration(), 0.2f);
    EXPECT_EQ(loaded.KnockBackMultiplyTime(), 2.f);
    EXPECT_EQ(loaded.KnockBackMultiplyFactor(), 1.5f);
    EXPECT_EQ(loaded.MinFramesBeforeBoost(), 4);
    EXPECT_EQ(loaded.NormalKnockBackBase(), 1.f);
    EXPECT_EQ(loaded.MinKnockBack(), 1.f);
    // Refused in turn: a negative power, a fraction where a whole number of steps is needed, and a
    // key spelled with a small b, unlike the "KnockBack" of the first one.
    for (const char* json : {R"({"highKnockBackPow": -1.2})", R"({"minFramesBeforeBoost": 1.5})",
                             R"({"knockbackMultiplyTime": 2})"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(Game::Knockback::Configs::KnockBackPlayerConfigReader::Read(
                         Infrastructure::Configs::ConfigNode::Parse("knockback.json", json)),
                     Infrastructure::Configs::ConfigError);
    }
}

}  // namespace
