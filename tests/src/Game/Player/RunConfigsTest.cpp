/*
 * Covers how the knockback and player creation configurations are read from data assets, and how
 * the parameters provider passes knockback values on. The shipped assets are loaded through Load,
 * while small JSON texts go through DataAsset::Parse and FromAsset to show what happens with
 * absent and malformed members. Absent members fall back to defaults; misspelt or wrongly typed
 * ones raise a DataAssetError that names the asset and the member.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/Knockback/Configs/KnockBackPlayerConfig.h"
#include "Game/Player/Configs/PlayerCreationConfig.h"
#include "Game/Player/Providers/PlayerParametersProvider.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/DataAssetError.h"

namespace {

using Game::Knockback::Configs::KnockBackPlayerConfig;
using Game::Player::Configs::PlayerCreationConfig;

TEST(RunConfigs, ShippedAssetsLoad) {
    const auto knockBack = KnockBackPlayerConfig::Load();
    EXPECT_EQ(knockBack.HighKnockBackPow(), 1.2f);
    EXPECT_EQ(knockBack.KnockBackMultiplyFactor(), 1.5f);
    EXPECT_EQ(knockBack.MinFramesBeforeBoost(), 4);
    const auto creation = PlayerCreationConfig::Load();
    EXPECT_EQ(creation.PlayerSpawnOffset(), 10);
    EXPECT_TRUE(creation.UseDepartureFromShip());
    EXPECT_EQ(creation.AnnouncementInterval(), 1);
    // Only the sign is checked, so the shipped duration can be tuned without touching this test.
    EXPECT_GT(creation.DepartureDescriptor().DepartureDuration, 0);
}

TEST(RunConfigs, MissingMembersKeepTheirDefaultsAndBadOnesNameThemselves) {
    const auto empty = KnockBackPlayerConfig::FromAsset(engine::DataAsset::Parse("configs/k", "{}"));
    const KnockBackPlayerConfig defaults;
    EXPECT_EQ(empty.MinKnockBackDuration(), defaults.MinKnockBackDuration());
    EXPECT_EQ(empty.MinFramesBeforeBoost(), 4);
    // A nested object may be partial too: OpenDoorDuration is taken from the text, while its
    // sibling SequenceDelay and the outer interval keep their defaults.
    const auto partial = PlayerCreationConfig::FromAsset(
        engine::DataAsset::Parse("configs/p", R"({"departureDescriptor": {"OpenDoorDuration": 2}})"));
    EXPECT_EQ(partial.DepartureDescriptor().OpenDoorDuration, 2);
    EXPECT_EQ(partial.DepartureDescriptor().SequenceDelay, 0);
    EXPECT_EQ(partial.AnnouncementInterval(), 1);

    struct Case {
        const char* name;
        bool knockBack;
        const char* text;
        // The place the error message must mention, written as a path from the root, so a nested
        // member reads /departureDescriptor/Delay. A root of the wrong kind has no member to name
        // and is reported as (document).
        const char* pointer;
    };
    const Case cases[] = {
        {"misspelt knockback member", true, R"({"minKnockback": 1})", "/minKnockback"},
        {"text for a number", true, R"({"highKnockBackPow": "1.2"})", "/highKnockBackPow"},
        {"negative frame count", true, R"({"minFramesBeforeBoost": -1})", "/minFramesBeforeBoost"},
        {"misspelt descriptor member", false, R"({"departureDescriptor": {"Delay": 1}})", "/departureDescriptor/Delay"},
        {"flag as number", false, R"({"useDepartureFromShip": 1})", "/useDepartureFromShip"},
        {"not an object", false, "[]", "(document)"},
    };
    for (const Case& c : cases) {
        // Parsing stays outside the try block: these texts are all valid JSON, and the error under
        // test has to come from FromAsset.
        const auto asset = engine::DataAsset::Parse("configs/bad", c.text);
        try {
            if (c.knockBack)
                KnockBackPlayerConfig::FromAsset(asset);
            else
                PlayerCreationConfig::FromAsset(asset);
            // Reached only when FromAsset accepted the bad text; without it such a case would pass
            // silently.
            ADD_FAILURE() << c.name << ": expected an error";
        } catch (const engine::DataAssetError& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find("configs/bad"), std::string::npos) << c.name << ": " << text;
            EXPECT_NE(text.find(c.pointer), std::string::npos) << c.name << ": " << text;
        }
    }
}

TEST(RunConfigs, PlayerParametersProviderForwardsTheKnockBackConfig) {
    auto config = std::make_shared<KnockBackPlayerConfig>();
    config->normalKnockBackBase = 3;
    config->minFramesBeforeBoost = 6;
    const Game::Player::Providers::PlayerParametersProvider provider(config);
    EXPECT_EQ(provider.normalKnockBackBase(), 3);
    // Not set above, so this is the configuration's default coming through the provider.
    EXPECT_EQ(provider.highKnockBackPow(), 1.2f);
    EXPECT_EQ(provider.minFramesBeforeBoost(), 6.f);
    EXPECT_THROW(Game::Player::Providers::PlayerParametersProvider(nullptr), std::invalid_argument);
}

}  // namespace
