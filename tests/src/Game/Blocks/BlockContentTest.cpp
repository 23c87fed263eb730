/*
 * Checks the shipped block content instead of code paths: it loads the real block list, items
 * database, planet authoring files, baked levels and sprites, and tests that they agree. Ids tie
 * these sources together, so a kind renamed or removed in one place shows up here as a missing
 * lookup in another. The planned table fixes the identity of each kind, while the other tests hold
 * ranges and relations that tuning may move within. A change to the content usually needs a
 * matching change here.
 */
#include "Game/Blocks/Configs/CoreConfig.h"
#include "Game/Blocks/Configs/PlanetBlocksConfigReader.h"
#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "Game/Items/Configs/ItemsDatabaseReader.h"
#include "Game/Planet/Data/LevelLayoutReader.h"
#include "Infrastructure/Configs/ConfigNode.h"
#include "platform/engine/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Game::Blocks::Configs::BlockConfig;
using Game::Blocks::Configs::CoreConfig;
using Game::Blocks::Configs::PlanetBlocksConfigReader;
using Game::Blocks::Providers::BlocksConfigsProvider;
using Game::FX::VfxId;

// Decided by the runtime type and not by the id, which lets the plan test compare the two.
bool IsCore(const BlockConfig& c) { return dynamic_cast<const CoreConfig*>(&c) != nullptr; }

BlocksConfigsProvider LoadedProvider() {
    // The provider shares ownership of the loaded list, so it can be returned after this
    // function's locals are gone.
    BlocksConfigsProvider provider(
        std::make_shared<const Game::Blocks::Configs::PlanetBlocksConfig>(PlanetBlocksConfigReader::Load()));
    provider.Initialize();  // refuses duplicate ids
    return provider;
}

TEST(BlockContent, KindsAsPlanned) {
    struct Kind {
        int32_t id;
        const char* name;
        const char* resource;
        int32_t durability;
        VfxId damage, destroy;
    };
    // Order matters: entry i is compared with the i-th loaded config, so a new kind must go in at
    // the same position in both.
    const std::vector<Kind> plan{
        {1, "Regolith", "stone", 0, VfxId::StoneDamage, VfxId::StoneDestroy},
        {2, "IronVein", "iron_ore", 1, VfxId::IronDamage, VfxId::IronDestroy},
        {3, "Basalt", "stone", 2, VfxId::StoneDamage, VfxId::StoneDestroy},
        {4, "SiliconVein", "silicon", 2, VfxId::SiliconDamage, VfxId::SiliconDestroy},
        {5, "GoldVein", "gold_ore", 3, VfxId::GoldDamage, VfxId::GoldDestroy},
        {6, "Granite", "stone", 4, VfxId::StoneDamage, VfxId::StoneDestroy},
        {7, "TitanVein", "titan_ore", 4, VfxId::TitanDamage, VfxId::TitanDestroy},
        {8, "MagmaCrust", "stone", 5, VfxId::LavaDamage, VfxId::LavaDestroy},
        {9, "UranVein", "uran_ore", 5, VfxId::UranDamage, VfxId::UranDestroy},
        {10, "Obsidian", "stone", 6, VfxId::DiamondDamage, VfxId::DiamondDestroy},
        {100, "CoreT1", "core_crystal", 1, VfxId::DamageCore, VfxId::DestroyCore},
        {101, "CoreT2", "core_crystal", 3, VfxId::DamageCore, VfxId::DestroyCore},
        {102, "CoreT3", "core_crystal", 5, VfxId::DamageCore, VfxId::DestroyCore},
        {103, "CoreT4", "core_crystal", 7, VfxId::DamageCore, VfxId::DestroyCore},
    };
    const auto list = PlanetBlocksConfigReader::Load();
    // Has to stop the test on a mismatch, because the loop below indexes the loaded list by the
    // plan's size.
    ASSERT_EQ(list.Configs().size(), plan.size());
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const auto& c = *list.Configs()[i];
        SCOPED_TRACE(c.blockName);
        EXPECT_EQ(c.id, plan[i].id);
        EXPECT_EQ(c.blockName, plan[i].name);
        EXPECT_EQ(c.resourceId, plan[i].resource);
        EXPECT_EQ(c.durabilityLevel, plan[i].durability);
        EXPECT_EQ(c.damageVfxId, plan[i].damage);
        EXPECT_EQ(c.destroyVfxId, plan[i].destroy);
        // Ids from 100 up belong to cores and lower ones to ordinary blocks, in both directions.
        EXPECT_EQ(IsCore(c), c.id >= 100);
    }
}

TEST(BlockContent, YieldsExperienceAndHealthRiseWithHardness) {
    const auto list = PlanetBlocksConfigReader::Load();
    // Points into the list above, which stays alive for the whole loop.
    const BlockConfig* previous = nullptr;
    for (const auto& config : list.Configs()) {
        const auto& c = *config;
        SCOPED_TRACE(c.blockName);
        EXPECT_GE(c.resourcesForDamage, 4.0);
        EXPECT_LE(c.resourcesForDamage, 12.0);
        EXPECT_EQ(c.resourcesForDestroy, 1.0);
        EXPECT_GE(c.experience, 1);
        EXPECT_LE(c.experience, 6);
        ASSERT_NE(c.effectsConfig, nullptr);
        // A block may shake or bounce when hit, or do neither, but not both.
        EXPECT_FALSE(c.effectsConfig->activeShake && c.effectsConfig->activeBounce);
        if (IsCore(c)) {
            // Core crystals do not fill the cargo, so a full hold never ends a run at the core.
            EXPECT_FALSE(c.useCapacity);
            ASSERT_NE(c.coreStageConfig, nullptr);
            EXPECT_EQ(c.coreStageConfig->stages.size(), 4u);
            // Full health must sit in the first stage, or the first hit would skip it.
            EXPECT_EQ(c.coreStageConfig->GetStageIndex(1.f, 1.f), 0);
            EXPECT_FALSE(c.viewTemplate.empty());
        } else {
            EXPECT_TRUE(c.useCapacity);
            EXPECT_EQ(c.coreStageConfig, nullptr);
        }
        // Within blocks and within cores, harder kinds are never cheaper to break.
        if (previous && IsCore(*previous) == IsCore(c) && previous->durabilityLevel <= c.durabilityLevel) {
            // Compares neighbours in list order. CoreT1 follows Obsidian with durability 1 after
            // 6, but one is a core and the other is not, so that pair is skipped. Equal durability
            // is compared too: Granite and TitanVein are both 4, so TitanVein may not have less
            // health.
            EXPECT_GE(c.health, previous->health);
            EXPECT_GE(c.experience, previous->experience);
            EXPECT_GE(c.resourcesForDamage, previous->resourcesForDamage);
        }
        previous = &c;
    }
}

TEST(BlockContent, ResourcesComeFromTheItemsDatabase) {
    const auto items = Game::Items::Configs::ItemsDatabaseReader::Load();
    const auto provider = LoadedProvider();
    const auto list = PlanetBlocksConfigReader::Load();
    for (const auto& c : list.Configs()) {
        SCOPED_TRACE(c->blockName);
        // A resource id that the items database does not know would leave the block yielding an
        // item that cannot be looked up.
        EXPECT_NE(items.GetItem(c->resourceId), nullptr);
        if (IsCore(*c)) EXPECT_EQ(c->resourceId, items.coreResourceId);
    }
    // The first kind of each resource prices skips: the softest one.
    const std::map<std::string, int32_t> first{{"stone", 1},     {"iron_ore", 2}, {"silicon", 4},       {"gold_ore", 5},
                                               {"titan_ore", 7}, {"uran_ore", 9}, {"core_crystal", 100}};
    // Several kinds can share a resource. Stone is yielded by ids 1, 3, 6, 8 and 10, and the
    // lookup must settle on 1, so reordering the list can change the answer.
    for (const auto& [resource, id] : first) {
        SCOPED_TRACE(resource);
        auto config = provider.GetConfigByResourceId(resource);
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->id, id);
    }
}

// Every block and core id, and every sprite, that the levels and their authoring files name.
TEST(BlockContent, LevelsNameOnlyExistingKindsAndSprites) {
    const auto provider = LoadedProvider();
    const auto list = PlanetBlocksConfigReader::Load();
    // Gathers names from the authoring bands, the baked layers and the block configs, so that a
    // sprite used in many places is generated and checked once, at the end.
    std::set<std::string> sprites;
    // A relative path: the test has to run from the directory that contains tools, or the iterator
    // throws.
    for (const auto& entry : std::filesystem::directory_iterator("tools/levelbaker/planets")) {
        const auto authoring = Infrastructure::Configs::ConfigNode::Load(entry.path().string());
        const std::string id = authoring["id"].String();
        SCOPED_TRACE(id);
        const auto core = provider.GetConfig(authoring["coreConfig"].Int());
        ASSERT_NE(core, nullptr);
        EXPECT_TRUE(IsCore(*core));
        for (const auto& band : authoring["creationData"].Items()) {
            // Bands may name ordinary blocks only; the core has its own key and is checked above.
            const auto block = provider.GetConfig(band["config"].Int());
            ASSERT_NE(block, nullptr);
            EXPECT_FALSE(IsCore(*block));
            for (const auto& sprite : band["layerSprites"].Items()) sprites.insert(sprite.String());
        }
        // The baked level: only the kinds and sprites are read here.
        const auto level =
            Infrastructure::Configs::ConfigNode::Load(Game::Planet::Data::LevelLayoutReader::LevelFile(id));
        // The file was found through the authoring id, so this catches a baked level that carries
        // another planet's id.
        EXPECT_EQ(level["planetId"].String(), id);
        ASSERT_NE(provider.GetConfig(level["coreConfig"].Int()), nullptr);
        // Holds resource ids, not block ids, and starts empty for each planet. Two glowing kinds
        // that yield the same resource therefore take one place of the four.
        std::set<std::string> glowing;
        for (const auto& layer : level["layers"].Items()) {
            const auto block = provider.GetConfig(layer["config"].Int());
            ASSERT_NE(block, nullptr);
            sprites.insert(layer["layerTexture"].String());
            // effectConfig is a separate field from the effectsConfig used below, and it may be
            // null for a block.
            if (block->effectConfig && block->effectConfig->glowLayer) glowing.insert(block->resourceId);
        }
        // The glow camera has room for four glowing resources on a planet.
        EXPECT_LE(glowing.size(), 4u);
    }
    // Each kind's sprite, and the masks its layer material names.
    for (const auto& c : list.Configs()) {
        if (IsCore(*c)) continue;
        // Collected by address to avoid copying the strings; the configs outlive this loop.
        for (const auto* mask :
             {&c->effectsConfig->destructionMaskTexture, &c->effectsConfig->leftMask, &c->effectsConfig->rightMask,
              &c->effectsConfig->topMask, &c->effectsConfig->bottomMask})
            sprites.insert(*mask);
    }
    // Guards the loop below, which would pass without checking anything if no names had been
    // collected.
    EXPECT_GE(sprites.size(), 10u);
    for (const auto& name : sprites) {
        SCOPED_TRACE(name);
        const auto frames = engine::SpriteLibrary::Generate("sprites/" + name);
        // Stops the test when the count is not one, since frames[0] is read next.
        ASSERT_EQ(frames.size(), 1u) << "no description, or more than one frame";
        const auto rect = frames[0]->TextureRect();
        // Masks are told apart by "mask_" in their name and are exempt from the size check; they
        // still need exactly one frame.
        if (name.find("mask_") == std::string::npos) {
            // Four 32-pixel variants (or damage stages) side by side: the view shows a quarter.
            EXPECT_EQ(rect.width, 128.f);
            EXPECT_EQ(rect.height, 32.f);
        }
    }
}

TEST(BlockContent, CoreSpritesExist) {
    for (int tier = 1; tier <= 4; ++tier) {
        // Names run from blocks/core_t1 to blocks/core_t4, one for each of the four planned cores.
        const std::string name = "blocks/core_t" + std::to_string(tier);
        SCOPED_TRACE(name);
        EXPECT_EQ(engine::SpriteLibrary::Generate("sprites/" + name).size(), 1u);
    }
}

}  // namespace
