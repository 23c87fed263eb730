/*
 * Exercises the lookup of block configs by id and by resource id, along with the defaults of a new
 * BlockConfig. The Block helper makes a config, and Provider wraps a list of them and runs
 * Initialize, which has to come before the queries. Found configs are compared as shared pointers,
 * so a match means the same object, not an equal copy. Bad lists skip the Provider helper, so that
 * the test can catch what Initialize throws.
 */
#include "Game/Blocks/Configs/CoreConfig.h"
#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using Game::Blocks::Configs::BlockConfig;
using Game::Blocks::Configs::PlanetBlocksConfig;
using Game::Blocks::Providers::BlocksConfigsProvider;

std::shared_ptr<const BlockConfig> Block(int32_t id, std::string resource) {
    auto c = std::make_shared<BlockConfig>();
    c->id = id;
    c->resourceId = std::move(resource);
    return c;
}

BlocksConfigsProvider Provider(std::vector<std::shared_ptr<const BlockConfig>> configs) {
    BlocksConfigsProvider provider(std::make_shared<const PlanetBlocksConfig>(std::move(configs)));
    provider.Initialize();
    return provider;
}

// regolith and basalt share the resource stone, yet each is found by its own id. A CoreConfig sits
// in the same list and is found in the same way.
TEST(BlocksConfigsProvider, FindsConfigsByIdAndByFirstConfigOfAResource) {
    auto regolith = Block(1, "stone");
    auto iron = Block(2, "iron_ore");
    auto basalt = Block(3, "stone");
    auto core = std::make_shared<Game::Blocks::Configs::CoreConfig>();
    core->id = 100;
    core->resourceId = "core_crystal";
    auto unnamed = Block(7, "");
    auto provider = Provider({regolith, iron, basalt, core, unnamed});

    EXPECT_EQ(provider.GetConfig(1), regolith);
    EXPECT_EQ(provider.GetConfig(3), basalt);
    EXPECT_EQ(provider.GetConfig(100), core);
    // The earlier kind of a resource wins, whatever comes later.
    EXPECT_EQ(provider.GetConfigByResourceId("stone"), regolith);
    EXPECT_EQ(provider.GetConfigByResourceId("iron_ore"), iron);
    EXPECT_EQ(provider.GetConfigByResourceId("core_crystal"), core);
    // An empty resource id is a key like any other.
    EXPECT_EQ(provider.GetConfigByResourceId(""), unnamed);
}

TEST(BlocksConfigsProvider, MissingIdsLogAndAnswerNull) {
    auto provider = Provider({Block(1, "stone")});
    // Created after the provider, so only lines from the lookups are captured. The whole list is
    // compared below, so an extra or repeated line would fail the test.
    Tests::LogCapture log;
    EXPECT_EQ(provider.GetConfig(42), nullptr);
    EXPECT_EQ(provider.GetConfigByResourceId("gold_ore"), nullptr);
    // Lookups are exact: no case folding.
    EXPECT_EQ(provider.GetConfigByResourceId("Stone"), nullptr);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "BaseLogs: [BASE LOG] NO BLOCK CONFIG WITH ID: [42]",
                               "BaseLogs: [BASE LOG] NO BLOCK CONFIG WITH ID: [gold_ore]",
                               "BaseLogs: [BASE LOG] NO BLOCK CONFIG WITH ID: [Stone]",
                           }));
}

TEST(BlocksConfigsProvider, RefusesDuplicateIdsAndEmptySlots) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<const BlockConfig>> configs;
        const char* message;
    };
    const std::vector<Case> cases{
        {"duplicate id", {Block(1, "stone"), Block(2, "iron_ore"), Block(1, "silicon")}, "duplicate block id 1"},
        {"empty slot", {Block(1, "stone"), nullptr}, "entry 1 is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The constructor accepts these lists; the refusal comes from Initialize. Entry numbers in
        // the message start at 0, so the null in second place is entry 1.
        BlocksConfigsProvider provider(std::make_shared<const PlanetBlocksConfig>(c.configs));
        try {
            provider.Initialize();
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // A refused list leaves nothing half filled.
        Tests::LogCapture log;
        // Id 1 stands before the faulty entry in both lists, so finding nothing shows that no
        // partial result was kept.
        EXPECT_EQ(provider.GetConfig(1), nullptr);
    }
}

// A null list is refused on construction, before Initialize is reached.
TEST(BlocksConfigsProvider, NeedsAList) { EXPECT_THROW(BlocksConfigsProvider(nullptr), std::invalid_argument); }

TEST(BlockConfig, NewConfigHasTheAssetDefaults) {
    const BlockConfig c;
    EXPECT_EQ(c.Health(), 100);
    EXPECT_EQ(c.ResourcesForDestroy(), 1.0);
    EXPECT_EQ(c.ResourcesForDamage(), 100.0);
    EXPECT_TRUE(c.UseCapacity());
    EXPECT_EQ(c.DamageVfxId(), Game::FX::VfxId::DamagePart);
    EXPECT_EQ(c.DestroyVfxId(), Game::FX::VfxId::DestroyPart);
    // The numeric values are fixed as well as the names, so a reordering of the enum that moves
    // either effect shows up here.
    EXPECT_EQ(static_cast<int>(c.DamageVfxId()), 9);
    EXPECT_EQ(static_cast<int>(c.DestroyVfxId()), 15);
    EXPECT_FLOAT_EQ(c.minOffsetX, -0.1f);
    EXPECT_FLOAT_EQ(c.maxOffsetX, 0.1f);
    EXPECT_FLOAT_EQ(c.minOffsetY, -0.1f);
    EXPECT_FLOAT_EQ(c.maxOffsetY, 0.1f);
    EXPECT_FLOAT_EQ(c.minAngleOffset, -45.f);
    EXPECT_FLOAT_EQ(c.maxAngleOffset, 45.f);
    EXPECT_EQ(c.gradientColor2, engine::Color::Black());
    EXPECT_TRUE(c.affectedDrillGlow);
    EXPECT_FALSE(c.useExplosionEffect);
    // These two groups start as null, so code that uses them has to check first.
    EXPECT_EQ(c.effectsConfig, nullptr);
    EXPECT_EQ(c.coreStageConfig, nullptr);
}

}  // namespace
