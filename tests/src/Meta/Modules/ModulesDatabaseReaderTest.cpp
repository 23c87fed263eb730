/*
 * Feeds ModulesDatabaseReader a small catalogue from a temporary assets folder and checks which
 * values it reads, which defaults it fills in and which input it refuses with DataAssetError. The
 * fixture writes a valid set of files before each test; a test then overwrites one of them and
 * loads again. Roll tables are read against a database that is already loaded, so LoadModules()
 * comes before LoadRolls().
 */
#include "Meta/Modules/Configs/ModulesDatabaseReader.h"

#include "platform/engine/DataAsset.h"
#include "platform/engine/DataAssetError.h"
#include "platform/engine/Resources.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Meta::Modules::Configs::ModulesDatabaseReader;
using Meta::Modules::Data::ModuleCategory;
using Meta::Modules::Data::RollModuleType;

// The single roll leaves out its count on purpose, to show the default of 1. The names under
// "items" are also the file names looked up in the items folder.
constexpr const char* kDatabase = R"({"modulesCategories": ["Damage", "Fuel"],
    "rollModulePrice": {"resourceType": "Hard", "value": 50}, "rollOneData": {"rollType": "BaseRoll"},
    "rollX10ModulesPrice": {"resourceType": "Hard", "value": 450}, "rollX10Data": {"rollType": "RollX10", "count": 10},
    "breakModuleData": [{"resourceType": "Coins", "value": 100}], "items": ["drill"]})";
// The second level leaves out the merge flag and the components, and the type leaves out its name,
// so one file covers both given and default values.
constexpr const char* kDrill = R"({"ID": "drill", "category": "Fuel", "gradeColors": ["#FF000080"],
    "talentData": [{"isLevelForMerge": false,
        "EcsComponents": {"components": [{"type": "PlayerMultiplyDamage", "value": {"Value": 0.1}}]}},
        {"shortText": "MORE"}]})";

// A catalogue of its own under an assets folder of its own.
class ModulesFiles : public ::testing::Test {
protected:
    // The old root is read before it is replaced. The roll table starts as an empty but valid
    // list, so tests that load modules alone need not care about it.
    void SetUp() override {
        _old = engine::Resources::AssetsRoot();
        engine::Resources::SetAssetsRoot(_dir.Path().string());
        Write("modules_database", kDatabase);
        Write("items/drill", kDrill);
        Write("roll_module_database", R"({"itemsDictionary": []})");
    }
    // The root is set through static calls and outlasts the fixture, so it must be put back or
    // later tests would look for assets in this test's folder.
    void TearDown() override { engine::Resources::SetAssetsRoot(_old); }
    void Write(const std::string& file, const std::string& text) {
        _dir.Write(std::string("configs/modules/") + file + ".json", text);
    }
    // Takes the entries as JSON text, separated by commas, and puts them in a single RollRare
    // table. An empty string gives a table with no entries.
    void Rolls(const std::string& lines) {
        Write("roll_module_database", R"({"itemsDictionary": [{"Type": "RollRare", "rollData": [)" + lines + "]}]}");
    }

private:
    std::string _old;
    Tests::TempDir _dir;
};

TEST_F(ModulesFiles, ReadsTheCatalogueAndTheTables) {
    const auto database = ModulesDatabaseReader::LoadModules();
    EXPECT_THAT(database.modulesCategories, ::testing::ElementsAre(ModuleCategory::Damage, ModuleCategory::Fuel));
    EXPECT_EQ(database.rollOneData.rollType, RollModuleType::BaseRoll);
    EXPECT_EQ(database.rollOneData.count, 1) << "the default count";
    EXPECT_EQ(database.rollX10Data.count, 10);
    EXPECT_EQ(database.rollX10ModulesPrice.value, 450);
    const auto drill = database.GetItem("drill");
    ASSERT_NE(drill, nullptr);
    EXPECT_EQ(database.GetItem("Drill"), nullptr) << "ids compare exactly";
    EXPECT_EQ(drill->category, ModuleCategory::Fuel);
    EXPECT_EQ(drill->ModuleName, "MODULE NAME");
    ASSERT_EQ(drill->talentData.size(), 2u);
    EXPECT_FALSE(drill->talentData[0].isLevelForMerge);
    EXPECT_NE(drill->talentData[0].EcsComponents, nullptr);
    // A level that says nothing about merging counts as reached by merging; the first level has to
    // switch it off explicitly.
    EXPECT_TRUE(drill->talentData[1].isLevelForMerge);
    EXPECT_EQ(drill->talentData[1].shortText, "MORE");
    EXPECT_EQ(drill->talentData[1].EcsComponents, nullptr);
    // Colour channels are scaled from bytes to the range 0 to 1, so FF becomes 255 / 255 = 1.
    EXPECT_FLOAT_EQ(drill->gradeColors.at(0).r, 1.f);

    // Level 1 is the highest that fits the two levels of "drill", and a weight of 0 is accepted,
    // so this line sits on both limits.
    Rolls(R"({"module": "drill", "level": 1, "weight": 0})");
    const auto rolls = ModulesDatabaseReader::LoadRolls(database);
    ASSERT_NE(rolls.GetItem(RollModuleType::RollRare), nullptr);
    // Compares pointers: the table refers to the type object of the database passed in, not to a
    // copy of it.
    EXPECT_EQ(rolls.GetItem(RollModuleType::RollRare)->rollData.at(0).rollData.module, drill);
    EXPECT_EQ(rolls.GetItem(RollModuleType::RollRare)->rollData.at(0).weight, 0);
    // Asking for a type without a table gives null and does not throw, so callers have to check.
    EXPECT_EQ(rolls.GetItem(RollModuleType::RollEpic), nullptr);
}

TEST_F(ModulesFiles, RefusesIdsThatAreNotPlainNames) {
    // An id becomes part of a file path, so separators, dots and an empty name are refused. The
    // four backslashes are two in the JSON text and one in the id that is read.
    for (const char* id : {"../drill", "items/drill", "drill.json", "a\\\\b", ""}) {
        // The 9 is the length of ["drill"] with its brackets and quotes, so the whole list is
        // replaced and the rest of the catalogue stays valid.
        Write("modules_database", std::string(kDatabase).replace(std::string(kDatabase).find("[\"drill\"]"), 9,
                                                                 std::string("[\"") + id + "\"]"));
        EXPECT_THROW(ModulesDatabaseReader::LoadModules(), engine::DataAssetError) << id;
    }
}

TEST_F(ModulesFiles, RefusesBadTypes) {
    // An empty object is acceptable as a level, so each case is left with the single defect that
    // its name tells.
    const std::vector<std::pair<const char*, std::string>> cases{
        {"another id in the file", R"({"ID": "tank", "talentData": [{}]})"},
        {"no levels", R"({"ID": "drill", "talentData": []})"},
        {"an unknown category", R"({"ID": "drill", "category": "Armor", "talentData": [{}]})"},
        {"an unknown component",
         R"({"ID": "drill", "talentData": [{"EcsComponents": {"components": [{"type": "Nope"}]}}]})"},
    };
    for (const auto& [name, text] : cases) {
        Write("items/drill", text);
        EXPECT_THROW(ModulesDatabaseReader::LoadModules(), engine::DataAssetError) << name;
    }
    // Puts the valid type file back, because the loop left a bad one behind and the repeated id
    // would otherwise not be the cause of the error.
    Write("items/drill", kDrill);
    Write("modules_database",
          std::string(kDatabase).replace(std::string(kDatabase).find("[\"drill\"]"), 9, "[\"drill\", \"drill\"]"));
    EXPECT_THROW(ModulesDatabaseReader::LoadModules(), engine::DataAssetError) << "a repeated id";
}

TEST_F(ModulesFiles, RefusesBadRollTables) {
    const auto database = ModulesDatabaseReader::LoadModules();
    // "drill" has levels 0 and 1, so 2 is just past the end and -1 just before the start. The
    // last, empty entry makes a table with nothing to draw.
    for (const char* lines : {R"({"module": "tank"})", R"({"module": "drill", "level": 2})",
                              R"({"module": "drill", "level": -1})", R"({"module": "drill", "weight": -1})", ""}) {
        Rolls(lines);
        EXPECT_THROW(ModulesDatabaseReader::LoadRolls(database), engine::DataAssetError) << lines;
    }
    // Either table would be valid alone; together they are refused, as a lookup by type could not
    // tell them apart.
    Write("roll_module_database", R"({"itemsDictionary": [{"Type": "RollRare", "rollData": [{"module": "drill"}]},
        {"Type": "RollRare", "rollData": [{"module": "drill"}]}]})");
    EXPECT_THROW(ModulesDatabaseReader::LoadRolls(database), engine::DataAssetError) << "two tables of one type";
}

}  // namespace
