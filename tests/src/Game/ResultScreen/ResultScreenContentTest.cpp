/*
 * Checks the configs returned by the readers' Load() against what the code offers: template paths,
 * sprites, and the ways a run can end. It then feeds broken JSON to the same readers through
 * Read() and expects a ConfigError that points at the bad value. The last test runs the installer
 * in two containers, one after the other, and counts the pool roots left in the scene. The tests
 * share nothing but the sprite helper, so they can run in any order.
 */
#include "Game/FlyCoins/Configs/FlyResourceConfigReader.h"
#include "Game/FlyCoins/View/FlyResourceViewTemplate.h"
#include "Game/Items/Configs/ItemsDatabaseReader.h"
#include "Game/ResultScreen/Configs/ResultScreenConfigReader.h"
#include "Game/ResultScreen/Installers/ResultScreenInstaller.h"
#include "Game/ResultScreen/Services/ResultScreenService.h"
#include "Game/ResultScreen/View/ResultScreenWindowTemplate.h"
#include "Infrastructure/Configs/ConfigError.h"
#include "Infrastructure/Configs/ConfigNode.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteLibrary.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Game::LevelCompletion::LevelResult;

// A sprite the game names must be authored, or it draws the placeholder.
void ExpectAuthored(const std::string& sprite) {
    // The expectation below compares only sizes, so without this trace a failure would not tell
    // which sprite is missing.
    SCOPED_TRACE(sprite);
    // Exactly one sprite must come back; none and several both fail. Callers pass names without
    // the "sprites/" prefix, as the configs hold them.
    EXPECT_EQ(engine::SpriteLibrary::Generate("sprites/" + sprite).size(), 1u);
}

// The picture list is checked in both directions: each entry needs a title and an authored drone
// sprite, and each listed way to end needs an entry.
TEST(ResultScreenContent, EveryWayARunEndsHasItsPictureAndTheTemplatesAndIconsExist) {
    const auto config = Game::ResultScreen::Configs::ResultScreenConfigReader::Load();
    // Being a set, it counts several entries for one result as one, so count() below is 0 or 1.
    std::set<LevelResult> listed;
    for (const auto& info : config.resultIconInfos) {
        listed.insert(info.levelResult);
        EXPECT_FALSE(info.data.resultTitle.empty());
        ExpectAuthored(info.data.droneSprite);
    }
    // The results are written out by hand, so a new LevelResult value is checked here once it is
    // added to this list.
    for (LevelResult result :
         {LevelResult::CoreDestroyed, LevelResult::OutOfFuel, LevelResult::ReachMaxCapacity, LevelResult::ExitFromUI})
        EXPECT_EQ(listed.count(result), 1u) << static_cast<int>(result);
    // The config holds the paths as plain strings. Comparing them with the template constants
    // catches a rename made on one side only.
    EXPECT_EQ(config.resultScreenResourceView, Game::ResultScreen::View::ResultScreenWindowTemplate::ResourceLinePath);
    EXPECT_EQ(config.resultScreenRewardView, Game::ResultScreen::View::ResultScreenWindowTemplate::RewardLinePath);
    EXPECT_EQ(config.coreGameplayTutorialConfig, "CORE_GAMEPLAY_1");
    ExpectAuthored(config.icon);

    const auto fly = Game::FlyCoins::Configs::FlyResourceConfigReader::Load();
    EXPECT_EQ(fly.prefab, Game::FlyCoins::View::FlyResourceViewTemplate::Path);
    ExpectAuthored(fly.softIcon);
    ExpectAuthored(fly.hardIcon);
    EXPECT_EQ(fly.prefabsCount, 10);

    // The lines show every resource's icon.
    for (const auto& item : Game::Items::Configs::ItemsDatabaseReader::Load().items) ExpectAuthored(item->icon);
}

// Each case breaks a single value, and the error text must contain the JSON pointer to it.
TEST(ResultScreenContent, BadValuesAreRefusedNamingTheirPlace) {
    struct Case {
        const char* json;
        const char* pointer;
    };
    // In the curve case the pointer ends in /0 because the first key, [0], is the bad element, not
    // the list as a whole.
    const Case cases[] = {
        {R"({"prefab": "p", "prefabsCount": 0})", "/prefabsCount"},
        {R"({"prefab": "p", "prepareEase": "Wobbly"})", "/prepareEase"},
        {R"({"prefab": "p", "flyDuration": -1})", "/flyDuration"},
        {R"({"prefab": "p", "flyCurve": [[0]]})", "/flyCurve/0"},
        {R"({"prefab": ""})", "/prefab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Reaching ADD_FAILURE means the reader accepted the value. An exception of another type
        // is not caught here and fails the test through gtest.
        try {
            Game::FlyCoins::Configs::FlyResourceConfigReader::Read(
                Infrastructure::Configs::ConfigNode::Parse("fly.json", c.json));
            ADD_FAILURE() << "accepted";
        } catch (const Infrastructure::Configs::ConfigError& e) {
            EXPECT_NE(std::string(e.what()).find(c.pointer), std::string::npos) << e.what();
        }
    }
    // The other fields are filled in, so the unknown result "Won" inside the first entry is what
    // the reader has to report.
    try {
        Game::ResultScreen::Configs::ResultScreenConfigReader::Read(Infrastructure::Configs::ConfigNode::Parse(
            "result.json", R"({"resourceMultiplyForRV": 2, "resultScreenResourceView": "a",
               "resultScreenRewardView": "b", "resultIconInfos": [{"levelResult": "Won"}]})"));
        ADD_FAILURE() << "accepted";
    } catch (const Infrastructure::Configs::ConfigError& e) {
        EXPECT_NE(std::string(e.what()).find("/resultIconInfos/0/levelResult"), std::string::npos) << e.what();
    }
}

TEST(ResultScreenInstaller, EveryRunSceneParksItsLinesUnderTheOneKeptRoot) {
    Tests::FrameLoop loop;
    Game::ResultScreen::View::ResultScreenWindowTemplate::Register();
    auto config = std::make_shared<Game::ResultScreen::Configs::ResultScreenConfig>(
        Game::ResultScreen::Configs::ResultScreenConfigReader::Load());
    // The container lives for one pass of the loop, so the second install happens after the first
    // container is destroyed, as with two run scenes in a row.
    for (int scene = 0; scene < 2; ++scene) {
        di::Container container;
        container.Install<Game::ResultScreen::Installers::ResultScreenInstaller>(config);
    }
    int roots = 0;
    // Each comparison adds 0 or 1. Two would mean that the second install made its own root, and
    // zero that the root went away with its container.
    for (auto* object : engine::GameObject::FindObjectsOfType<engine::Transform>())
        roots +=
            object->GetGameObject()->Name() == Game::ResultScreen::Installers::ResultScreenInstaller::PoolsRootName;
    EXPECT_EQ(roots, 1);
}

}  // namespace
