#include "Meta/Tutorials/Configs/TutorialDatabaseReader.h"

#include "Meta/Tutorials/Configs/CoreGameplayTutorialConfig.h"
#include "Meta/Tutorials/Configs/ModuleMergeTutorialConfig.h"
#include "platform/engine/DataAsset.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Meta::Tutorials::TutorialSceneId;
using Meta::Tutorials::Configs::TutorialDatabase;
using Meta::Tutorials::Configs::TutorialDatabaseReader;
using ::testing::AllOf;
using ::testing::HasSubstr;

TutorialDatabase Read(const std::string& text) {
    return TutorialDatabaseReader::FromAsset(engine::DataAsset::Parse("tutorials.json", text));
}

TEST(TutorialDatabaseReader, ReadsTheKindOrderAndConditionOfEachTutorial) {
    const auto database = Read(R"({"Tutorials": [
        {"Type": "ModuleMergeTutorialConfig", "Id": "MODULE_MERGE_1",
         "Condition": {"SceneId": "Lobby", "CompleteTutorial": true, "TutorialsToComplete": ["CORE_GAMEPLAY_1"],
                       "EnoughResources": true, "ResourceToHave": [{"Resource": "iron", "Amount": 3}],
                       "PlanetSession": true, "PlanetId": "p_1", "PlanetSessionCount": 2}},
        {"Type": "CoreGameplayTutorialConfig", "Id": "CORE_GAMEPLAY_1"}]})");
    ASSERT_EQ(database.Tutorials.size(), 2u);
    const auto& merge = *database.Tutorials[0];
    EXPECT_NE(dynamic_cast<const Meta::Tutorials::Configs::ModuleMergeTutorialConfig*>(&merge), nullptr);
    EXPECT_EQ(merge.Condition.SceneId, TutorialSceneId::Lobby);
    EXPECT_TRUE(merge.Condition.CompleteTutorial);
    EXPECT_EQ(merge.Condition.TutorialsToComplete, std::vector<std::string>{"CORE_GAMEPLAY_1"});
    ASSERT_EQ(merge.Condition.ResourceToHave.size(), 1u);
    EXPECT_EQ(merge.Condition.ResourceToHave[0].Amount, 3);
    EXPECT_EQ(merge.Condition.PlanetSessionCount, 2);
    EXPECT_FALSE(merge.Condition.CompleteQuest);
    const auto& core = *database.Tutorials[1];
    EXPECT_NE(dynamic_cast<const Meta::Tutorials::Configs::CoreGameplayTutorialConfig*>(&core), nullptr);
    EXPECT_EQ(core.Condition.SceneId, TutorialSceneId::Unknown) << "without a condition it starts nowhere";
}

TEST(TutorialDatabaseReader, RefusesAnUnknownKindWithTheFileAndTheId) {
    try {
        Read(R"({"Tutorials": [{"Type": "DialogueTutorialConfig", "Id": "TALK_1"}]})");
        FAIL() << "an unknown kind was read";
    } catch (const engine::DataAssetError& error) {
        EXPECT_THAT(error.what(),
                    AllOf(HasSubstr("tutorials.json"), HasSubstr("DialogueTutorialConfig"), HasSubstr("TALK_1")));
    }
    for (const char* bad : {
             R"({"Tutorials": [{"Type": "CoreGameplayTutorialConfig", "Id": ""}]})",
             R"({"Tutorials": [{"Type": "CoreGameplayTutorialConfig", "Id": "A"},
                               {"Type": "MeltingTutorialConfig", "Id": "A"}]})",
             R"({"Tutorials": [{"Type": "CoreGameplayTutorialConfig", "Id": "A", "Condition": {"Scene": "Lobby"}}]})",
             R"({"Tutorials": [{"Type": "CoreGameplayTutorialConfig", "Id": "A", "Condition": {"SceneId": "Map"}}]})",
             R"({"Tutorials": [{"Type": "CoreGameplayTutorialConfig", "Id": "A",
                                "Condition": {"SoftCurrencyAmount": -5}}]})",
         }) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Read(bad), engine::DataAssetError);
    }
}

TEST(TutorialDatabaseReader, TheShippedDatabaseHoldsTheCoreGameplayTutorial) {
    const auto database = TutorialDatabaseReader::Load();
    ASSERT_FALSE(database.Tutorials.empty());
    EXPECT_EQ(database.Tutorials[0]->Id, "CORE_GAMEPLAY_1");
    EXPECT_NE(dynamic_cast<const Meta::Tutorials::Configs::CoreGameplayTutorialConfig*>(database.Tutorials[0].get()),
              nullptr);
}

}  // namespace
