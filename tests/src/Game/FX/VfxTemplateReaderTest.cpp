/*
 * Feeds small inline JSON documents to the two effect config readers and checks the values they
 * produce or the ConfigError they throw. The refusal tests run a table of cases through one helper
 * that turns the exception into its message, then look for a telling fragment in it. The service
 * reader opens the templates its entries point to, so its test depends on the vfx/ assets being
 * reachable, while the template reader works from the parsed text alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Game/FX/Configs/VfxServiceConfigReader.h"
#include "Game/FX/Configs/VfxTemplateReader.h"
#include "Infrastructure/Configs/ConfigError.h"
#include "Infrastructure/Configs/ConfigNode.h"

namespace {

using Game::FX::Configs::VfxServiceConfigReader;
using Game::FX::Configs::VfxTemplateReader;
using Infrastructure::Configs::ConfigError;
using Infrastructure::Configs::ConfigNode;

// Turns a ConfigError into its message so that the case tables can compare text. Other exception
// types are not caught here and fail the running test.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const ConfigError& e) {
        return e.what();
    }
    return "";
}

TEST(VfxTemplateReader, ReadsRangesColoursAndChildren) {
    // The second system ends at 0.5 + 0.3 = 0.8 s, exactly the longest lifetime of the first, so
    // this document sits at the limit the reader accepts; lengthening either number means
    // lengthening the root too.
    const auto data = VfxTemplateReader::Read(ConfigNode::Parse("vfx/t.json", R"({
        "prewarmCount": 3, "sortingOrder": 12, "changeableColor": true,
        "systems": [
          {"sprite": "fx/shard", "lifetime": [0.4, 0.8], "speed": 2, "size": [0.1, 0.2],
           "colors": ["#ff0000", "#00ff0080"], "endColor": "#0000ff", "burst": 6},
          {"name": "Late", "lifetime": 0.3, "burst": 2, "burstTime": 0.5, "offset": [0, 1, 0]}
        ]})"));
    EXPECT_EQ(data.prewarmCount, 3);
    EXPECT_EQ(data.sortingOrder, 12);
    EXPECT_TRUE(data.changeableColor);
    ASSERT_EQ(data.systems.size(), 2u);
    const auto& root = data.systems[0];
    EXPECT_FLOAT_EQ(root.lifetimeMin, 0.4f);
    EXPECT_FLOAT_EQ(root.lifetimeMax, 0.8f);
    EXPECT_FLOAT_EQ(root.speedMin, 2.f);
    // A single number in place of a pair sets both ends of the range: "speed": 2 gives min 2 and
    // max 2.
    EXPECT_FLOAT_EQ(root.speedMax, 2.f);
    ASSERT_EQ(root.colors.size(), 2u);
    // The fourth pair of hex digits is alpha: 80 is 128 of 255, about 0.5.
    EXPECT_FLOAT_EQ(root.colors[1].a, 128.f / 255.f);
    ASSERT_TRUE(root.endColor.has_value());
    EXPECT_FLOAT_EQ(root.endColor->b, 1.f);
    EXPECT_FLOAT_EQ(data.systems[1].duration, 0.5f) << "lasts up to its burst";
    EXPECT_FLOAT_EQ(data.systems[1].offset.y, 1.f);
}

TEST(VfxTemplateReader, RefusesWhatWouldShowWrongOrBePutAwayEarly) {
    struct Case {
        const char* name;
        const char* json;
        const char* error;  // part of the message
    };
    // A system ends when its last particle dies, and that may not be later than the first system's
    // lifetime. The late burst ends at 0.3 + 0.3 = 0.6 s against 0.5. The rate case has one
    // system, which fails against its own lifetime: it emits until 0.2 s, and the last particle
    // lives to 0.2 + 0.5 = 0.7 s.
    const Case cases[] = {
        {"no systems", R"({"systems": []})", "needs at least one particle system"},
        {"emits nothing", R"({"systems": [{"lifetime": 1}]})", "emits nothing"},
        {"child outlives the root", R"({"systems": [{"lifetime": 0.5, "burst": 1}, {"lifetime": 0.6, "burst": 1}]})",
         "outlives the first system"},
        {"late burst outlives the root",
         R"({"systems": [{"lifetime": 0.5, "burst": 1}, {"lifetime": 0.3, "burst": 1, "burstTime": 0.3}]})",
         "outlives the first system"},
        {"rate emits through the duration", R"({"systems": [{"lifetime": 0.5, "rate": 10, "duration": 0.2}]})",
         "outlives the first system"},
        {"burst after the duration", R"({"systems": [{"lifetime": 1, "burst": 1, "burstTime": 0.5, "duration": 0.2}]})",
         "never fires"},
        {"min above max", R"({"systems": [{"lifetime": [0.8, 0.4], "burst": 1}]})", "min is above max"},
        {"bad colour", R"({"systems": [{"burst": 1, "colors": ["red"]}]})", "expected a colour"},
        {"misspelt key", R"({"systems": [{"burst": 1, "lifetme": 1}]})", "lifetme"},
        {"sprite leaving the assets", R"({"systems": [{"burst": 1, "sprite": "../secret"}]})", "not a sprite name"},
        {"negative prewarm", R"({"prewarmCount": -1, "systems": [{"burst": 1}]})", "must not be negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = ErrorOf([&] { VfxTemplateReader::Read(ConfigNode::Parse("vfx/t.json", c.json)); });
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(VfxServiceConfigReader, RefusesUnknownRepeatedAndMissingEffects) {
    struct Case {
        const char* name;
        const char* json;
        const char* error;
    };
    // The number 7 falls in a gap of the enum, between 5 and 8, so being within the range is not
    // enough. The repeated effect is given once by name and once as 37, which shows that
    // duplicates are found after both forms have been resolved to a kind.
    const Case cases[] = {
        {"unknown name", R"({"vfxData": [{"id": "Sparkles", "vfx": "vfx/stone_damage"}]})", "unknown effect"},
        {"unknown number", R"({"vfxData": [{"id": 7, "vfx": "vfx/stone_damage"}]})", "unknown effect number 7"},
        {"listed twice",
         R"({"vfxData": [{"id": "StoneDamage", "vfx": "vfx/stone_damage"}, {"id": 37, "vfx": "vfx/part_damage"}]})",
         "listed twice"},
        {"missing template", R"({"vfxData": [{"id": "StoneDamage", "vfx": "vfx/none"}]})", "cannot open"},
        {"path out of the assets", R"({"vfxData": [{"id": "StoneDamage", "vfx": "../vfx/stone_damage"}]})",
         "not a resource path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = ErrorOf([&] { VfxServiceConfigReader::Read(ConfigNode::Parse("cfg.json", c.json)); });
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }

    // Numbers and names both name kinds; kinds may share one template.
    const auto config = VfxServiceConfigReader::Read(ConfigNode::Parse(
        "cfg.json",
        R"({"vfxData": [{"id": 37, "vfx": "vfx/stone_damage"}, {"id": "DamagePart", "vfx": "vfx/stone_damage"}]})"));
    ASSERT_EQ(config.VFXData().size(), 2u);
    EXPECT_EQ(config.VFXData()[0].id, Game::FX::VfxId::StoneDamage);
    // Sharing a template is allowed because the check for repeats looks at the kind, not at the
    // path.
    EXPECT_EQ(config.VFXData()[0].vfx, config.VFXData()[1].vfx);
}

}  // namespace
