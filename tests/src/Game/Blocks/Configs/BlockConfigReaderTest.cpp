/*
 * Feeds JSON text and small files to the two config readers and checks both what they build and
 * how they refuse bad input. The first half reads one block at a time from a string through the
 * Read helper. The second half writes block files and a list into a temporary folder and loads
 * them through the list. Refusals are checked by catching ConfigError and comparing the JSON
 * pointer it carries, which locates the faulty value.
 */
#include "Game/Blocks/Configs/BlockConfigReader.h"
#include "Game/Blocks/Configs/CoreConfig.h"
#include "Game/Blocks/Configs/PlanetBlocksConfigReader.h"
#include "Infrastructure/Configs/ConfigError.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Game::Blocks::Configs::BlockConfigReader;
using Game::Blocks::Configs::PlanetBlocksConfigReader;
using Infrastructure::Configs::ConfigError;
using Infrastructure::Configs::ConfigNode;

// Parses under the fixed name block.json, the same name the refusal test expects back from Path().
// The asCore flag decides whether a CoreConfig is built.
std::shared_ptr<Game::Blocks::Configs::BlockConfig> Read(const std::string& text, bool asCore = false) {
    return BlockConfigReader::Read(ConfigNode::Parse("block.json", text), asCore);
}

// Leaves at least one field out of each group, so a default lost while a group is being read shows
// up: resourcesForDestroy stays 1, flashEndDuration 0.07, glintIntensity 1.2, fadeOutDuration 2.
TEST(BlockConfigReader, ReadsEveryGroupAndKeepsDefaultsOfOmittedFields) {
    auto c = Read(R"({
        "id": 8, "blockName": "MagmaCrust", "health": 260, "experience": 5, "durabilityLevel": 5,
        "resourceId": "stone", "resourcesForDamage": 10, "damageVfxId": "LavaDamage", "destroyVfxId": "LavaDestroy",
        "gradientColor1": [0.5, 0.25, 0.125, 1],
        "effectsConfig": {"activeShake": false, "destructionMaskTexture": "blocks/destruction_mask"},
        "effectConfig": {"glowLayer": true, "glowColor": [1, 0.5, 0, 1], "amountCurves": [[[0, 0], [1, 2]]]},
        "coreStageConfig": {"stages": [{"healthTarget": [0, 0.5], "animationMode": "Simultaneous"}],
                            "destructionConfig": {"fadeInEase": "InOutSine", "vibrato": 12}}
    })");
    EXPECT_EQ(c->ID(), 8);
    EXPECT_EQ(c->BlockName(), "MagmaCrust");
    EXPECT_EQ(c->Health(), 260);
    EXPECT_EQ(c->DurabilityLevel(), 5);
    EXPECT_EQ(c->DamageVfxId(), Game::FX::VfxId::LavaDamage);
    EXPECT_EQ(c->DestroyVfxId(), Game::FX::VfxId::LavaDestroy);
    EXPECT_EQ(c->ResourcesForDamage(), 10.0);
    EXPECT_EQ(c->ResourcesForDestroy(), 1.0);
    EXPECT_EQ(c->gradientColor1, (engine::Color{0.5f, 0.25f, 0.125f, 1.f}));
    EXPECT_EQ(c->paintColor, engine::Color::White());
    EXPECT_FLOAT_EQ(c->maxAngleOffset, 45.f);
    ASSERT_NE(c->effectsConfig, nullptr);
    EXPECT_FALSE(c->effectsConfig->activeShake);
    // The JSON does not mention activeBounce, which starts out false, so the reader has to apply
    // the shake and bounce exclusion itself.
    EXPECT_TRUE(c->effectsConfig->activeBounce) << "turning the shake off turns the bounce on";
    EXPECT_EQ(c->effectsConfig->destructionMaskTexture, "blocks/destruction_mask");
    EXPECT_FLOAT_EQ(c->effectsConfig->flashEndDuration, 0.07f);
    ASSERT_NE(c->effectConfig, nullptr);
    EXPECT_TRUE(c->effectConfig->glowLayer);
    EXPECT_FLOAT_EQ(c->effectConfig->glintIntensity, 1.2f);
    // A new BlockEffectConfig already holds one curve, so a size of 1 means the list from the JSON
    // replaced it instead of being appended. The curve's last key is (1, 2), hence 2 at time 1.
    ASSERT_EQ(c->effectConfig->amountCurves.size(), 1u);
    EXPECT_FLOAT_EQ(c->effectConfig->amountCurves[0].Evaluate(1.f), 2.f);
    ASSERT_NE(c->coreStageConfig, nullptr);
    ASSERT_EQ(c->coreStageConfig->stages.size(), 1u);
    EXPECT_EQ(c->coreStageConfig->stages[0].animationMode, Game::Blocks::Configs::AnimationMode::Simultaneous);
    EXPECT_FLOAT_EQ(c->coreStageConfig->stages[0].shakeDuration, 0.3f);
    EXPECT_EQ(c->coreStageConfig->destructionConfig.fadeInEase, tween::Ease::InOutSine);
    EXPECT_EQ(c->coreStageConfig->destructionConfig.vibrato, 12);
    EXPECT_FLOAT_EQ(c->coreStageConfig->destructionConfig.fadeOutDuration, 2.f);
    // Having a coreStageConfig does not make a block a core; without the flag the result is a
    // plain BlockConfig.
    EXPECT_EQ(dynamic_cast<const Game::Blocks::Configs::CoreConfig*>(c.get()), nullptr);
    // The temporary shared pointer lives until the end of the full expression, so the cast pointer
    // is still valid when it is compared.
    EXPECT_NE(
        dynamic_cast<const Game::Blocks::Configs::CoreConfig*>(Read(R"({"id": 1, "resourceId": "x"})", true).get()),
        nullptr);
}

// A missing required key reports an empty pointer, meaning the root object, since there is no
// value to point at. A resourceId that is present but empty is named itself.
TEST(BlockConfigReader, BadValuesNameTheirPointer) {
    struct Case {
        const char* json;
        const char* pointer;
    };
    // Ranges are checked against defaults too: minOffsetX 0.5 is refused on its own because
    // maxOffsetX defaults to 0.1. An effect id must be a name, so the number 9 fails even though
    // it is the value of DamagePart. Nested pointers carry array indexes: amountCurves/0/0 is the
    // first key of the first curve, which has one number instead of a pair.
    const std::vector<Case> cases{
        {R"({"id": 1, "resourceId": "stone", "helth": 5})", "/helth"},
        {R"({"resourceId": "stone"})", ""},
        {R"({"id": 1})", ""},
        {R"({"id": 1, "resourceId": ""})", "/resourceId"},
        {R"({"id": 1, "resourceId": "stone", "health": 0})", "/health"},
        {R"({"id": 1, "resourceId": "stone", "durabilityLevel": -1})", "/durabilityLevel"},
        {R"({"id": 1, "resourceId": "stone", "resourcesForDamage": -4})", "/resourcesForDamage"},
        {R"({"id": 1, "resourceId": "stone", "damageVfxId": "Sparkles"})", "/damageVfxId"},
        {R"({"id": 1, "resourceId": "stone", "damageVfxId": 9})", "/damageVfxId"},
        {R"({"id": 1, "resourceId": "stone", "paintColor": [1, 1, 1]})", "/paintColor"},
        {R"({"id": 1, "resourceId": "stone", "minOffsetX": 0.5})", "/minOffsetX"},
        {R"({"id": 1, "resourceId": "stone", "effectsConfig": {"shakes": 1}})", "/effectsConfig/shakes"},
        {R"({"id": 1, "resourceId": "stone", "effectConfig": {"minGlintTime": 2}})", "/effectConfig/minGlintTime"},
        {R"({"id": 1, "resourceId": "stone", "effectConfig": {"amountCurves": [[[0]]]}})",
         "/effectConfig/amountCurves/0/0"},
        {R"({"id": 1, "resourceId": "stone", "coreStageConfig": {"stages": [{"healthTarget": [0.6, 0.2]}]}})",
         "/coreStageConfig/stages/0/healthTarget"},
        {R"({"id": 1, "resourceId": "stone", "coreStageConfig": {"stages": [{"healthTarget": [0, 1], "animationMode": "Both"}]}})",
         "/coreStageConfig/stages/0/animationMode"},
        {R"({"id": 1, "resourceId": "stone", "coreStageConfig": {"destructionConfig": {"scaleEase": "Wobble"}}})",
         "/coreStageConfig/destructionConfig/scaleEase"},
        {R"({"id": 1, "resourceId": "stone", "ecsComponents": {}})", "/ecsComponents"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            Read(c.json);
            ADD_FAILURE() << "no error";
        } catch (const ConfigError& e) {
            EXPECT_EQ(e.Path(), "block.json");
            EXPECT_EQ(e.Pointer(), c.pointer) << e.what();
        }
    }
}

// The core with id 100 is listed before id 1, so the result would differ if the loader sorted by
// id. File names are looked up in the folder that holds the list.
TEST(PlanetBlocksConfigReader, LoadsTheListInOrderWithItsKinds) {
    Tests::TempDir dir;
    dir.Write("a.json", R"({"id": 1, "resourceId": "stone"})");
    dir.Write("core.json", R"({"id": 100, "resourceId": "core_crystal"})");
    auto list = dir.Write("list.json", R"({"configs": [{"type": "CoreConfig", "file": "core.json"},
                                                      {"type": "BlockConfig", "file": "a.json"}]})");
    auto config = PlanetBlocksConfigReader::Load(list);
    ASSERT_EQ(config.Configs().size(), 2u);
    EXPECT_EQ(config.Configs()[0]->id, 100);
    EXPECT_NE(dynamic_cast<const Game::Blocks::Configs::CoreConfig*>(config.Configs()[0].get()), nullptr);
    EXPECT_EQ(config.Configs()[1]->id, 1);
    EXPECT_EQ(dynamic_cast<const Game::Blocks::Configs::CoreConfig*>(config.Configs()[1].get()), nullptr);
}

TEST(PlanetBlocksConfigReader, RefusesBadEntries) {
    struct Case {
        const char* list;
        const char* pointer;
        const char* text;
    };
    // The two block files written below are valid on their own, so the list entry is at fault. Two
    // files with the same id are reported at the later entry, index 1, with the earlier file named
    // in the message.
    const std::vector<Case> cases{
        {R"({"configs": [{"type": "BlockConfig", "file": "a.json"}, {"type": "BlockConfig", "file": "b.json"}]})",
         "/configs/1/file", "also used by a.json"},
        {R"({"configs": [{"type": "BlockConfig", "file": "../a.json"}]})", "/configs/0/file", "folder"},
        {R"({"configs": [{"type": "Block", "file": "a.json"}]})", "/configs/0/type", "CoreConfig"},
        {R"({"configs": [{"type": "BlockConfig", "file": "missing.json"}]})", "", "missing.json"},
    };
    Tests::TempDir dir;
    dir.Write("a.json", R"({"id": 1, "resourceId": "stone"})");
    dir.Write("b.json", R"({"id": 1, "resourceId": "iron_ore"})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        // Overwrites the list of the previous case; a.json and b.json stay in place for the whole
        // loop.
        auto list = dir.Write("list.json", c.list);
        try {
            PlanetBlocksConfigReader::Load(list);
            ADD_FAILURE() << "no error";
        } catch (const ConfigError& e) {
            EXPECT_EQ(e.Pointer(), c.pointer) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.text), std::string::npos) << e.what();
        }
    }
}

}  // namespace
