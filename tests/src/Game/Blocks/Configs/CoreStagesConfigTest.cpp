/*
 * Checks how a core stage is picked from a block's health, which values new config records start
 * with, and how shake and bounce are kept apart. The stage cases run as a table over two stage
 * lists built by the Stages helper, one without gaps and one with. The other tests work on
 * default-constructed records and need no setup.
 */
#include "Game/Blocks/Configs/BlockDamageEffectsConfig.h"
#include "Game/Blocks/Configs/BlockEffectConfig.h"
#include "Game/Blocks/Configs/CoreStagesConfig.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Game::Blocks::Configs::CoreStage;
using Game::Blocks::Configs::CoreStagesConfig;

CoreStagesConfig Stages(std::vector<std::pair<float, float>> targets) {
    CoreStagesConfig c;
    for (auto [x, y] : targets) {
        CoreStage s;
        s.healthTarget = {x, y};
        c.stages.push_back(s);
    }
    return c;
}

// healthTarget counts lost health, not remaining health: 600 of 1000 is 0.4 lost, which falls in
// 0.25..0.5, stage 1. A fraction outside the ranges goes to the stage with the closest bound.
TEST(CoreStagesConfig, StageIndexByHealthFraction) {
    // Four quarters: stage 0 covers 75..100 % health, stage 3 covers 0..25 %.
    const auto quarters = Stages({{0.f, 0.25f}, {0.25f, 0.5f}, {0.5f, 0.75f}, {0.75f, 1.f}});
    // Gapped: 75..100 % and 25..50 % (binary fractions, so ties are exact).
    const auto gapped = Stages({{0.f, 0.25f}, {0.5f, 0.75f}});
    struct Case {
        const CoreStagesConfig* config;
        float health, max;
        int32_t stage;
    };
    const std::vector<Case> cases{
        {&quarters, 1000, 1000, 0}, {&quarters, 800, 1000, 0},
        {&quarters, 600, 1000, 1},  {&quarters, 500, 1000, 1},  // on a shared bound the first stage in the list wins
        {&quarters, 250, 1000, 2},  {&quarters, 100, 1000, 3},
        {&quarters, 0, 1000, 3},    {&quarters, -400, 1000, 3},  // below zero: the nearest bound
        {&quarters, 1200, 1000, 0},                              // above full: the nearest bound
        {&gapped, 900, 1000, 0},    {&gapped, 375, 1000, 1},
        {&gapped, 700, 1000, 0},  // 0.05 from stage 0, 0.2 from stage 1
        {&gapped, 625, 1000, 1},  // 0.125 from both: the later stage
        {&gapped, 100, 1000, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.health << " of " << c.max);
        EXPECT_EQ(c.config->GetStageIndex(c.health, c.max), c.stage);
    }
    // With no stages there is no valid index, so callers must expect -1.
    EXPECT_EQ(CoreStagesConfig{}.GetStageIndex(10, 100), -1);
}

TEST(CoreStagesConfig, NewRecordsHaveTheAssetDefaults) {
    const CoreStage stage;
    EXPECT_EQ(stage.animationMode, Game::Blocks::Configs::AnimationMode::Sequential);
    EXPECT_FLOAT_EQ(stage.scaleFactor, 0.9f);
    const CoreStagesConfig config;
    EXPECT_TRUE(config.stages.empty());
    EXPECT_EQ(config.destructionConfig.vibrato, 10);
    EXPECT_EQ(config.destructionConfig.scaleEase, tween::Ease::InQuad);
    EXPECT_EQ(config.destructionConfig.radiusEase, tween::Ease::OutQuad);
    const Game::Blocks::Configs::BlockEffectConfig effect;
    ASSERT_EQ(effect.amountCurves.size(), 1u);
    EXPECT_FLOAT_EQ(effect.amountCurves[0].Evaluate(0.5f), 0.5f);
}

// The fields are plain values and do not keep the rule themselves. ShakeActiveChange has to be
// called after activeShake is written; it sets activeBounce to the opposite.
TEST(BlockDamageEffectsConfig, ShakeAndBounceExcludeEachOther) {
    Game::Blocks::Configs::BlockDamageEffectsConfig c;
    EXPECT_TRUE(c.activeShake);
    EXPECT_FALSE(c.activeBounce);
    c.activeShake = false;
    c.ShakeActiveChange();
    EXPECT_TRUE(c.activeBounce);
    c.activeShake = true;
    c.ShakeActiveChange();
    EXPECT_FALSE(c.activeBounce);
}

}  // namespace
