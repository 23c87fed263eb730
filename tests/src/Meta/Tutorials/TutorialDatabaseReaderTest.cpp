#include "Meta/Tutorials/Configs/TutorialDatabaseReader.h"

#include "Meta/Dialogues/Configs/DialogueConfigReader.h"
#include "Meta/Tutorials/Configs/CoreGameplayTutorialConfig.h"
#include "Meta/Tutorials/Configs/CraftingTutorialConfig.h"
#include "Meta/Tutorials/Configs/MeltingTutorialConfig.h"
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

TEST(TutorialDatabaseReader, ReadsTheCraftingAndMeltingFieldsWithTheirDefaultsAndTheirAuthoredDialogues) {
    using Meta::Tutorials::Configs::CraftingTutorialConfig;
    using Meta::Tutorials::Configs::MeltingTutorialConfig;
    const auto database = Read(R"({"Tutorials": [
        {"Type": "CraftingTutorialConfig", "Id": "CRAFTING_1", "QuestId": "q_open_crafting", "RecipeId": "iron_plate",
         "ClickAnimationFadeDuration": 0.5, "RequiredResourceId": "iron_ingot", "RequiredResourceAmount": 3,
         "CraftingTabFocusDuration": 1, "ClickAnimationStartAngle": -45},
        {"Type": "MeltingTutorialConfig", "Id": "MELTING_1", "QuestId": "q_open_melting", "RecipeId": "iron_ingot",
         "ClickAnimationFadeDuration": 0.1, "RequiredResourceId": "iron_ore", "RequiredResourceAmount": 10,
         "MeltingTabFocusDuration": 0.5, "RecipeFocusDuration": 0.75, "RecipeClickDelay": 1.5}]})");
    const auto& crafting = dynamic_cast<const CraftingTutorialConfig&>(*database.Tutorials[0]);
    EXPECT_EQ(crafting.QuestId, "q_open_crafting");
    EXPECT_EQ(crafting.RecipeId, "iron_plate");
    EXPECT_FLOAT_EQ(crafting.ClickAnimationFadeDuration, 0.5f);
    EXPECT_EQ(crafting.RequiredResourceId, "iron_ingot");
    EXPECT_EQ(crafting.RequiredResourceAmount, 3);
    EXPECT_FLOAT_EQ(crafting.CraftingTabFocusDuration, 1.f);
    EXPECT_FLOAT_EQ(crafting.ClickAnimationStartAngle, -45.f);
    const auto authored = Meta::Dialogues::Configs::DialogueConfigReader::TutorialDialogues("CRAFTING_1");
    ASSERT_NE(crafting.CraftingExplanationDialogue, nullptr);
    EXPECT_EQ(crafting.CraftingExplanationDialogue->Steps.size(),
              authored.at("CraftingExplanationDialogue")->Steps.size());
    const auto& melting = dynamic_cast<const MeltingTutorialConfig&>(*database.Tutorials[1]);
    EXPECT_EQ(melting.QuestId, "q_open_melting");
    EXPECT_EQ(melting.RecipeId, "iron_ingot");
    EXPECT_FLOAT_EQ(melting.ClickAnimationFadeDuration, 0.1f);
    EXPECT_EQ(melting.RequiredResourceId, "iron_ore");
    EXPECT_EQ(melting.RequiredResourceAmount, 10);
    EXPECT_FLOAT_EQ(melting.MeltingTabFocusDuration, 0.5f);
    EXPECT_FLOAT_EQ(melting.RecipeFocusDuration, 0.75f);
    EXPECT_FLOAT_EQ(melting.RecipeClickDelay, 1.5f);
    for (const auto* dialogue :
         {&melting.FinishMeltingDialogue, &melting.StartMeltingDialogue, &melting.MeltingExplanationDialogue})
        EXPECT_NE(*dialogue, nullptr);
    EXPECT_NE(melting.FinishMeltingDialogue, melting.StartMeltingDialogue) << "each field its own dialogue";

    const auto defaults = Read(R"({"Tutorials": [{"Type": "CraftingTutorialConfig", "Id": "CRAFTING_1"},
                                                 {"Type": "MeltingTutorialConfig", "Id": "MELTING_1"}]})");
    const auto& craftingDefaults = dynamic_cast<const CraftingTutorialConfig&>(*defaults.Tutorials[0]);
    EXPECT_FLOAT_EQ(craftingDefaults.ClickAnimationFadeDuration, 0.25f);
    EXPECT_EQ(craftingDefaults.RequiredResourceAmount, 0);
    EXPECT_FLOAT_EQ(craftingDefaults.CraftingTabFocusDuration, 0.75f);
    EXPECT_FLOAT_EQ(craftingDefaults.ClickAnimationStartAngle, -60.f);
    const auto& meltingDefaults = dynamic_cast<const MeltingTutorialConfig&>(*defaults.Tutorials[1]);
    EXPECT_FLOAT_EQ(meltingDefaults.ClickAnimationFadeDuration, 0.25f);
    EXPECT_FLOAT_EQ(meltingDefaults.MeltingTabFocusDuration, 0.f);
    EXPECT_FLOAT_EQ(meltingDefaults.RecipeFocusDuration, 0.f);
    EXPECT_FLOAT_EQ(meltingDefaults.RecipeClickDelay, 0.f);
}

TEST(TutorialDatabaseReader, RefusesACraftingOrMeltingEntryWithoutItsDialoguesOrWithABadValue) {
    try {
        Read(R"({"Tutorials": [{"Type": "MeltingTutorialConfig", "Id": "MELTING_2"}]})");
        FAIL() << "a melting tutorial without authored dialogues was read";
    } catch (const engine::DataAssetError& error) {
        EXPECT_THAT(error.what(), AllOf(HasSubstr("tutorials.json"), HasSubstr("FinishMeltingDialogue"),
                                        HasSubstr("MELTING_2"), HasSubstr("TutorialDialogues")));
    }
    for (
        const char* bad : {
            R"({"Tutorials": [{"Type": "CraftingTutorialConfig", "Id": "CRAFTING_2"}]})",
            R"({"Tutorials": [{"Type": "CraftingTutorialConfig", "Id": "CRAFTING_1",
                                "CraftingExplanationDialogue": "crafting_explanation"}]})",
            R"({"Tutorials": [{"Type": "CraftingTutorialConfig", "Id": "CRAFTING_1", "RequiredResourceAmount": -1}]})",
            R"({"Tutorials": [{"Type": "CraftingTutorialConfig", "Id": "CRAFTING_1", "CraftingTabFocusDuration": -1}]})",
            R"({"Tutorials": [{"Type": "CraftingTutorialConfig", "Id": "CRAFTING_1", "MeltingTabFocusDuration": 1}]})",
            R"({"Tutorials": [{"Type": "MeltingTutorialConfig", "Id": "MELTING_1", "RecipeClickDelay": -0.5}]})",
            R"({"Tutorials": [{"Type": "MeltingTutorialConfig", "Id": "MELTING_1", "RecipeId": 7}]})",
            R"({"Tutorials": [{"Type": "MeltingTutorialConfig", "Id": "MELTING_1", "ClickAnimationStartAngle": 0}]})",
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
