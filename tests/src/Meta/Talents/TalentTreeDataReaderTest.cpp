/*
 * Checks how the tree reader joins the tree files with the per-talent component assets, what it
 * fills in or refuses, and how installers reuse a tree once read. The fixture writes a small valid
 * set of files into a temporary folder and makes that the assets root. Each test then overwrites
 * only the files it is about and loads the tree. The assets root is global state, so the fixture
 * puts the old one back after each test.
 */
#include "Meta/Talents/Configs/TalentTreeDataReader.h"

#include "Meta/Talents/Configs/TalentTreeData.h"
#include "Meta/Talents/Installers/TalentsInstaller.h"
#include "platform/di/Container.h"
#include "platform/engine/DataAssetError.h"
#include "platform/engine/Resources.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using Meta::Talents::Configs::TalentTreeDataReader;

// A tree of its own under an assets folder of its own.
class TalentTreeFiles : public ::testing::Test {
protected:
    // Leaves a complete, valid tree of just the root behind, with all four list files present but
    // empty. A test that breaks one file therefore gets an error from that file alone.
    void SetUp() override {
        _old = engine::Resources::AssetsRoot();
        engine::Resources::SetAssetsRoot(_dir.Path().string());
        Tree(R"({"id": "base_talent", "levels": [{}]})", "base_talent");
        for (const char* file : {"drone_talents", "craft_talents", "planet_talents", "engineering_talents"})
            Nodes(file, "");
    }
    // Without this, tests that run later in the same process would still read from this test's
    // temporary folder.
    void TearDown() override { engine::Resources::SetAssetsRoot(_old); }

    // The root is spliced in as raw JSON, while the focus is a bare id that gets its quotes here.
    void Tree(const std::string& root, const std::string& focus) {
        _dir.Write("configs/talent_tree/talent_tree.json",
                   R"({"startNode": )" + root + R"(, "startFocusNode": ")" + focus + R"("})");
    }
    // Takes the node objects separated by commas and without brackets. An empty string gives an
    // empty but valid list.
    void Nodes(const std::string& file, const std::string& nodes) {
        _dir.Write("configs/talent_tree/" + file + ".json", R"({"nodes": [)" + nodes + "]}");
    }
    // The id only picks the file name. The id inside the text is written separately, so a test can
    // make the two disagree.
    void Components(const std::string& id, const std::string& text) {
        _dir.Write("configs/talents/" + id + ".json", text);
    }

private:
    std::string _old;
    Tests::TempDir _dir;
};

TEST_F(TalentTreeFiles, LevelsTakeTheirComponentsFromTheTalentsOwnAsset) {
    // The tree file holds prices and layout, the talent's asset holds components, and the two are
    // matched by level index: level 0 gets the fuel request, level 1 stays without components and
    // level 2 gets the drone level request.
    Nodes("drone_talents", R"({"id": "fuel", "prerequisites": ["base_talent"], "hasCoreEcsComponents": true,
        "position": [10, 20], "levels": [
            {"coinsPrice": 5, "resourcePrice": [{"itemId": "stone", "count": 20}]}, {}, {}]})");
    Nodes("craft_talents", R"({"id": "smelter", "levels": [{}]})");
    Components("fuel", R"({"id": "fuel", "levels": [
        {"EcsComponents": {"components": [{"type": "AddFuelRequest", "value": {"Value": 25}}]}},
        {},
        {"EcsComponents": {"components": [{"type": "AddDroneLevelRequest", "value": {"Value": 1}}]}}]})");
    const auto tree = TalentTreeDataReader::Load();

    // The root, "smelter" and "fuel".
    ASSERT_EQ(tree.allTalents.size(), 3u);
    EXPECT_EQ(tree.allTalents[1]->id, "smelter") << "the craft list comes before the drone list";
    const auto& fuel = *tree.droneTalents.at(0);
    EXPECT_EQ(fuel.position.x, 10);
    EXPECT_EQ(fuel.talentData[0].coinsPrice, 5);
    EXPECT_EQ(fuel.talentData[0].resourcePrice.at(0).itemId, "stone");
    // No text is written for this level, so this is the value an omitted member falls back to. The
    // skip flag of "smelter" below is another such default.
    EXPECT_EQ(fuel.talentData[0].fullText, "FULL TALENT TEXT");
    ASSERT_NE(fuel.talentData[0].EcsComponents, nullptr);
    EXPECT_EQ(fuel.talentData[1].EcsComponents, nullptr) << "a level without components";
    ASSERT_NE(fuel.talentData[2].EcsComponents, nullptr);
    EXPECT_EQ(fuel.talentData[2].EcsComponents->components.at(0)->TypeName(), "AddDroneLevelRequest");
    EXPECT_EQ(tree.craftTalents.at(0)->talentData[0].EcsComponents, nullptr) << "no asset, no components";
    EXPECT_TRUE(tree.craftTalents.at(0)->canSkipPurchaseForHardOrRV);
}

// The tree is read once per assets folder; each scene's installer gets a copy of its own,
// a tree that does not read is not kept, and another folder is read anew.
TEST_F(TalentTreeFiles, InstallersShareOneReadOfTheirAssetsFolderButNotTheTree) {
    // The focus names a node that does not exist, so constructing the installer already throws.
    // The repaired files in the same folder must then be read again, which shows that the failure
    // was not remembered.
    Tree(R"({"id": "base_talent", "levels": [{}]})", "missing");
    EXPECT_THROW(Meta::Talents::Installers::TalentsInstaller(), engine::DataAssetError);
    Tree(R"({"id": "base_talent", "levels": [{}]})", "base_talent");
    // Each call builds a new installer and a new container. The returned pointer shares ownership,
    // so the tree survives both of them.
    const auto treeOf = [](Meta::Talents::Installers::TalentsInstaller installer) {
        di::Container container;
        installer.InstallBindings(container);
        return container.Resolve<Meta::Talents::Configs::TalentTreeData>();
    };
    const auto first = treeOf({});
    Nodes("drone_talents", R"({"id": "fuel", "levels": [{}]})");  // unseen: read once
    const auto second = treeOf({});
    EXPECT_NE(first, second);
    EXPECT_EQ(first->startNode->id, "base_talent");
    // Both trees hold just the root. A second read would have found the added "fuel" and counted
    // 2.
    EXPECT_EQ(second->allTalents.size(), first->allTalents.size());
}

TEST_F(TalentTreeFiles, ExtraLevelsOfTheComponentsAssetAreReportedAndLeftOut) {
    Nodes("drone_talents", R"({"id": "laser", "levels": [{}]})");
    Components("laser", R"({"id": "laser", "levels": [{}, {}]})");
    // Has to exist before the load, or the line logged during it would be missed.
    Tests::LogCapture log;
    const auto tree = TalentTreeDataReader::Load();
    // The tree decides how many levels a talent has, and the surplus in the asset costs a log line
    // instead of an error.
    EXPECT_EQ(tree.droneTalents.at(0)->talentData.size(), 1u);
    EXPECT_THAT(log.Lines(),
                ::testing::Contains(::testing::HasSubstr("configs/talents/laser has 2 levels, the tree 1")));
}

TEST_F(TalentTreeFiles, BadTreesNameTheFileAndTheProblem) {
    struct Case {
        const char* name;
        const char* nodes;  // the drone file's nodes
        const char* error;
    };
    // Each case breaks one rule. The id rule matters because the id becomes part of the component
    // asset's path, so "../secrets" would lead out of the talents folder.
    const Case cases[] = {
        {"repeated id", R"({"id": "a", "levels": [{}]}, {"id": "a", "levels": [{}]})", "\"a\" is used twice"},
        {"unknown prerequisite", R"({"id": "a", "prerequisites": ["ghost"], "levels": [{}]})",
         "needs the unknown talent \"ghost\""},
        {"id that is a path", R"({"id": "../secrets", "levels": [{}]})", "plain, non-empty name"},
        {"no levels", R"({"id": "a", "levels": []})", "at least one level"},
        {"negative coins", R"({"id": "a", "levels": [{"coinsPrice": -1}]})", "not negative"},
        {"empty price line", R"({"id": "a", "levels": [{"resourcePrice": [{"itemId": "stone", "count": 0}]}]})",
         "more than 0"},
    };
    for (const auto& c : cases) {
        Nodes("drone_talents", c.nodes);
        try {
            TalentTreeDataReader::Load();
            ADD_FAILURE() << c.name << ": expected an error";
        } catch (const engine::DataAssetError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(c.error)) << c.name;
            EXPECT_THAT(error.what(), ::testing::HasSubstr("talent")) << c.name << ": names the file";
        }
    }
    // Undoes the last bad case. The checks below only look at the exception type, so a leftover
    // error in the drone list would make them pass for the wrong reason. The focus is repaired
    // before the last check for the same reason.
    Nodes("drone_talents", "");
    Tree(R"({"id": "base_talent", "levels": [{}]})", "nowhere");
    EXPECT_THROW(TalentTreeDataReader::Load(), engine::DataAssetError) << "an unknown focus node";
    Tree(R"({"id": "base_talent", "levels": [{}]})", "base_talent");
    // The file carries the root's name but says it belongs to "other". The reader compares the two
    // and does not trust the file name alone.
    Components("base_talent", R"({"id": "other", "levels": [{}]})");
    EXPECT_THROW(TalentTreeDataReader::Load(), engine::DataAssetError) << "an asset of another talent";
}

}  // namespace
