#include "Meta/Tutorials/Configs/TutorialDatabaseReader.h"

#include "Meta/Dialogues/Configs/DialogueConfigReader.h"
#include "Meta/Tutorials/Configs/CoreGameplayTutorialConfig.h"
#include "Meta/Tutorials/Configs/FreeModuleTutorialConfig.h"
#include "Meta/Tutorials/Configs/ModuleDeployTutorialConfig.h"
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

TEST(TutorialDatabaseReader, ReadsTheCoreGameplayFieldsWithTheirDefaultsAndOnlyOnItsKind) {
    using Meta::Tutorials::Configs::CoreGameplayTutorialConfig;
    const auto database = Read(R"({"Tutorials": [
        {"Type": "CoreGameplayTutorialConfig", "Id": "A", "ReachPlanetDistance": 9, "IdleAnimationCooldown": 1.5,
         "HUDFadeDuration": 0.25, "InGameTextPosition": [1, 2, 3], "InGameTextFadeDuration": 0},
        {"Type": "CoreGameplayTutorialConfig", "Id": "B"}]})");
    const auto& read = dynamic_cast<const CoreGameplayTutorialConfig&>(*database.Tutorials[0]);
    EXPECT_FLOAT_EQ(read.ReachPlanetDistance, 9.f);
    EXPECT_FLOAT_EQ(read.IdleAnimationCooldown, 1.5f);
    EXPECT_FLOAT_EQ(read.HUDFadeDuration, 0.25f);
    EXPECT_FLOAT_EQ(read.InGameTextPosition.z, 3.f);
    EXPECT_FLOAT_EQ(read.InGameTextFadeDuration, 0.f);
    const auto& defaults = dynamic_cast<const CoreGameplayTutorialConfig&>(*database.Tutorials[1]);
    EXPECT_FLOAT_EQ(defaults.ReachPlanetDistance, 7.3f);
    EXPECT_FLOAT_EQ(defaults.IdleAnimationCooldown, 0.5f);
    EXPECT_FLOAT_EQ(defaults.HUDFadeDuration, 0.5f);
    EXPECT_FLOAT_EQ(defaults.InGameTextFadeDuration, 0.5f);
    for (const char* bad : {
             R"({"Tutorials": [{"Type": "CoreGameplayTutorialConfig", "Id": "A", "ReachPlanetDistance": 0}]})",
             R"({"Tutorials": [{"Type": "CoreGameplayTutorialConfig", "Id": "A", "HUDFadeDuration": -1}]})",
             R"({"Tutorials": [{"Type": "CoreGameplayTutorialConfig", "Id": "A", "InGameTextPosition": "up"}]})",
             R"({"Tutorials": [{"Type": "MeltingTutorialConfig", "Id": "A", "ReachPlanetDistance": 9}]})",
         }) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Read(bad), engine::DataAssetError);
    }
}

TEST(TutorialDatabaseReader, ReadsTheModuleTutorialsWithTheirDefaultsAndTheirDialoguesByFieldName) {
    using namespace Meta::Tutorials::Configs;
    const auto database = Read(R"({"Tutorials": [
        {"Type": "FreeModuleTutorialConfig", "Id": "FREE_MODULE_1", "QuestId": "q_set_module", "ChestId": "chest_1",
         "ModuleId": "module_drill", "ScrollDelay": 0.5, "ScrollY": 0, "ScrollDuration": 1, "ChestFocusDuration": 2},
        {"Type": "ModuleDeployTutorialConfig", "Id": "MODULE_DEPLOY_1", "ClickAnimationStartAngle": 10,
         "ClickAnimationEndAngle": -30},
        {"Type": "ModuleMergeTutorialConfig", "Id": "MODULE_MERGE_1", "ClickAnimationFadeDuration": 0.5}]})");
    const auto& free = dynamic_cast<const FreeModuleTutorialConfig&>(*database.Tutorials[0]);
    EXPECT_EQ(free.QuestId, "q_set_module");
    EXPECT_EQ(free.ChestId, "chest_1");
    EXPECT_EQ(free.ModuleId, "module_drill");
    EXPECT_FLOAT_EQ(free.ScrollDelay, 0.5f);
    EXPECT_FLOAT_EQ(free.ScrollY, 0.f);
    EXPECT_FLOAT_EQ(free.ScrollDuration, 1.f);
    EXPECT_FLOAT_EQ(free.ChestFocusDuration, 2.f);
    const auto shipped = Meta::Dialogues::Configs::DialogueConfigReader::TutorialDialogues("FREE_MODULE_1");
    ASSERT_NE(free.FreeRewardDialogue, nullptr);
    EXPECT_EQ(free.FreeRewardDialogue->Steps.size(), shipped.at("FreeRewardDialogue")->Steps.size());

    const auto left = Read(R"({"Tutorials": [{"Type": "FreeModuleTutorialConfig", "Id": "FREE_MODULE_1"}]})");
    const auto& defaults = dynamic_cast<const FreeModuleTutorialConfig&>(*left.Tutorials[0]);
    EXPECT_TRUE(defaults.QuestId.empty());
    EXPECT_FLOAT_EQ(defaults.ScrollDelay, 1.f);
    EXPECT_FLOAT_EQ(defaults.ScrollY, 1500.f);
    EXPECT_FLOAT_EQ(defaults.ScrollDuration, 1.5f);
    EXPECT_FLOAT_EQ(defaults.ChestFocusDuration, 1.5f);

    const auto& deploy = dynamic_cast<const ModuleDeployTutorialConfig&>(*database.Tutorials[1]);
    EXPECT_FLOAT_EQ(deploy.ClickAnimationStartAngle, 10.f);
    EXPECT_FLOAT_EQ(deploy.ClickAnimationEndAngle, -30.f);
    EXPECT_NE(deploy.DeployModuleDialogue, nullptr);
    EXPECT_NE(deploy.DroneUpgradeDialogue, nullptr);
    EXPECT_NE(deploy.DeployModuleDialogue, deploy.DroneUpgradeDialogue);

    const auto& merge = dynamic_cast<const ModuleMergeTutorialConfig&>(*database.Tutorials[2]);
    EXPECT_FLOAT_EQ(merge.ClickAnimationStartAngle, 0.f);
    EXPECT_FLOAT_EQ(merge.ClickAnimationEndAngle, -60.f);
    EXPECT_FLOAT_EQ(merge.ClickAnimationFadeDuration, 0.5f);
    EXPECT_NE(merge.StartMergeDialog, nullptr);
    EXPECT_NE(merge.EndMergeDialog, nullptr);
}

TEST(TutorialDatabaseReader, RefusesAModuleTutorialWithoutItsDialoguesOrWithBadFields) {
    try {
        Read(R"({"Tutorials": [{"Type": "ModuleDeployTutorialConfig", "Id": "MODULE_DEPLOY_9"}]})");
        FAIL() << "a tutorial without its dialogues was read";
    } catch (const engine::DataAssetError& error) {
        EXPECT_THAT(error.what(), AllOf(HasSubstr("DeployModuleDialogue"), HasSubstr("MODULE_DEPLOY_9")));
    }
    for (const char* bad : {
             R"({"Tutorials": [{"Type": "FreeModuleTutorialConfig", "Id": "FREE_MODULE_1", "ChestId": ""}]})",
             R"({"Tutorials": [{"Type": "FreeModuleTutorialConfig", "Id": "FREE_MODULE_1", "ScrollDuration": -1}]})",
             R"({"Tutorials": [{"Type": "FreeModuleTutorialConfig", "Id": "FREE_MODULE_1",
                                "FreeRewardDialogue": "free_module_reward"}]})",
             R"({"Tutorials": [{"Type": "ModuleMergeTutorialConfig", "Id": "MODULE_MERGE_1",
                                "ClickAnimationFadeDuration": -0.25}]})",
             R"({"Tutorials": [{"Type": "ModuleMergeTutorialConfig", "Id": "MODULE_MERGE_1", "ScrollY": 3}]})",
             R"({"Tutorials": [{"Type": "ModuleMergeTutorialConfig", "Id": "MODULE_DEPLOY_1"}]})",
         }) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Read(bad), engine::DataAssetError);
    }
}

TEST(TutorialDatabaseReader, TheShippedDatabaseStartsWithTheCoreGameplayTutorialOfTheRun) {
    const auto database = TutorialDatabaseReader::Load();
    ASSERT_FALSE(database.Tutorials.empty());
    EXPECT_EQ(database.Tutorials[0]->Id, "CORE_GAMEPLAY_1");
    const auto* core =
        dynamic_cast<const Meta::Tutorials::Configs::CoreGameplayTutorialConfig*>(database.Tutorials[0].get());
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->Condition.SceneId, TutorialSceneId::Gameplay);
    EXPECT_GT(core->ReachPlanetDistance, 7.3f) << "the first planet's surface, farther than the code's default";
}

}  // namespace
