/*
 * Checks how tutorial configs are read from JSON: which config type each entry becomes, which
 * values its fields take, and which entries are refused with engine::DataAssetError. Most tests
 * feed a small inline document through Read and cast the entries of Tutorials back to their
 * concrete config type; one test loads the shipped database instead. The tests come mostly in
 * pairs for a group of kinds, one for accepted values and defaults and one for refusals. Dialogues
 * are not part of the JSON given here: they are found by tutorial Id and config field name, so the
 * Ids in these documents matter and cannot be swapped freely.
 */
#include "Meta/Tutorials/Configs/TutorialDatabaseReader.h"

#include "Meta/Dialogues/Configs/DialogueConfigReader.h"
#include "Meta/Tutorials/Configs/CoreDestructionTutorialConfig.h"
#include "Meta/Tutorials/Configs/CoreGameplayTutorialConfig.h"
#include "Meta/Tutorials/Configs/CraftingTutorialConfig.h"
#include "Meta/Tutorials/Configs/FreeModuleTutorialConfig.h"
#include "Meta/Tutorials/Configs/IronMiningStepOneTutorialConfig.h"
#include "Meta/Tutorials/Configs/IronMiningStepTwoTutorialConfig.h"
#include "Meta/Tutorials/Configs/MeltingTutorialConfig.h"
#include "Meta/Tutorials/Configs/ModuleDeployTutorialConfig.h"
#include "Meta/Tutorials/Configs/ModuleMergeTutorialConfig.h"
#include "Meta/Tutorials/Configs/UnlockNewPlanetTutorialConfig.h"
#include "Meta/Tutorials/Configs/UpgradeDroneTutorialConfig.h"
#include "Meta/Tutorials/Configs/UpgradeFuelTutorialConfig.h"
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

// Turns inline JSON into a database without a tutorials file. The name given to Parse is the one
// the tests later look for in error messages, so changing it here breaks the checks for
// "tutorials.json". Errors are not caught, so a DataAssetError reaches the calling test.
TutorialDatabase Read(const std::string& text) {
    return TutorialDatabaseReader::FromAsset(engine::DataAsset::Parse("tutorials.json", text));
}

// The first entry fills in a condition and the second has none, so one document covers both the
// reading of condition fields and their values when nothing is given.
TEST(TutorialDatabaseReader, ReadsTheKindOrderAndConditionOfEachTutorial) {
    const auto database = Read(R"({"Tutorials": [
        {"Type": "ModuleMergeTutorialConfig", "Id": "MODULE_MERGE_1",
         "Condition": {"SceneId": "Lobby", "CompleteTutorial": true, "TutorialsToComplete": ["CORE_GAMEPLAY_1"],
                       "EnoughResources": true, "ResourceToHave": [{"Resource": "iron", "Amount": 3}],
                       "PlanetSession": true, "PlanetId": "p_1", "PlanetSessionCount": 2}},
        {"Type": "CoreGameplayTutorialConfig", "Id": "CORE_GAMEPLAY_1"}]})");
    // A fatal check, because the lines below index entries 0 and 1 and would read past the end of
    // a shorter vector.
    ASSERT_EQ(database.Tutorials.size(), 2u);
    const auto& merge = *database.Tutorials[0];
    // The pointer form of dynamic_cast gives null for a wrong type, so a wrong kind shows up as a
    // failed expectation and the condition checks after it still run.
    EXPECT_NE(dynamic_cast<const Meta::Tutorials::Configs::ModuleMergeTutorialConfig*>(&merge), nullptr);
    EXPECT_EQ(merge.Condition.SceneId, TutorialSceneId::Lobby);
    EXPECT_TRUE(merge.Condition.CompleteTutorial);
    EXPECT_EQ(merge.Condition.TutorialsToComplete, std::vector<std::string>{"CORE_GAMEPLAY_1"});
    // Fatal again, since the next line reads element 0.
    ASSERT_EQ(merge.Condition.ResourceToHave.size(), 1u);
    EXPECT_EQ(merge.Condition.ResourceToHave[0].Amount, 3);
    EXPECT_EQ(merge.Condition.PlanetSessionCount, 2);
    // CompleteQuest does not appear in the condition above, so this checks that a flag left out
    // reads as false even when its neighbours are set.
    EXPECT_FALSE(merge.Condition.CompleteQuest);
    const auto& core = *database.Tutorials[1];
    EXPECT_NE(dynamic_cast<const Meta::Tutorials::Configs::CoreGameplayTutorialConfig*>(&core), nullptr);
    EXPECT_EQ(core.Condition.SceneId, TutorialSceneId::Unknown) << "without a condition it starts nowhere";
}

// Checks the message for one unknown kind in detail, then only the exception type for a list of
// bad entries.
TEST(TutorialDatabaseReader, RefusesAnUnknownKindWithTheFileAndTheId) {
    try {
        // The returned database is dropped on purpose: the call matters only for the exception it
        // should raise.
        Read(R"({"Tutorials": [{"Type": "DialogueTutorialConfig", "Id": "TALK_1"}]})");
        // FAIL ends the test by returning, so it is reached only when Read accepted the entry. An
        // exception of another type would pass the handler by and be reported by the test
        // framework.
        FAIL() << "an unknown kind was read";
    } catch (const engine::DataAssetError& error) {
        // The message has to carry the file name, the refused kind and the entry's Id together,
        // which is what someone editing the data needs to find the entry.
        EXPECT_THAT(error.what(),
                    AllOf(HasSubstr("tutorials.json"), HasSubstr("DialogueTutorialConfig"), HasSubstr("TALK_1")));
    }
    // In order: an empty Id, the same Id used by two entries of different kinds, an unknown key in
    // the condition ("Scene" for "SceneId"), a scene name that is not accepted, and a negative
    // currency amount. The second case shows that Ids are unique across the whole database, not
    // per kind.
    for (const char* bad : {
             R"({"Tutorials": [{"Type": "CoreGameplayTutorialConfig", "Id": ""}]})",
             R"({"Tutorials": [{"Type": "CoreGameplayTutorialConfig", "Id": "A"},
                               {"Type": "MeltingTutorialConfig", "Id": "A"}]})",
             R"({"Tutorials": [{"Type": "CoreGameplayTutorialConfig", "Id": "A", "Condition": {"Scene": "Lobby"}}]})",
             R"({"Tutorials": [{"Type": "CoreGameplayTutorialConfig", "Id": "A", "Condition": {"SceneId": "Map"}}]})",
             R"({"Tutorials": [{"Type": "CoreGameplayTutorialConfig", "Id": "A",
                                "Condition": {"SoftCurrencyAmount": -5}}]})",
         }) {
        // Adds the JSON to any failure raised in this pass of the loop, since the line number
        // alone would not tell which document was accepted.
        SCOPED_TRACE(bad);
        // Only the exception type is checked, so an entry that is wrong in some second way would
        // pass for the wrong reason. Keep each new document valid except for the one thing it
        // tests.
        EXPECT_THROW(Read(bad), engine::DataAssetError);
    }
}

TEST(TutorialDatabaseReader, ReadsTheCoreGameplayFieldsWithTheirDefaultsAndOnlyOnItsKind) {
    using Meta::Tutorials::Configs::CoreGameplayTutorialConfig;
    // Entry A sets values that differ from the defaults and entry B sets none, so a field that is
    // ignored shows up in A and a changed default shows up in B. The whole number 9 must also be
    // accepted for a float field.
    const auto database = Read(R"({"Tutorials": [
        {"Type": "CoreGameplayTutorialConfig", "Id": "A", "ReachPlanetDistance": 9, "IdleAnimationCooldown": 1.5,
         "HUDFadeDuration": 0.25, "InGameTextPosition": [1, 2, 3], "InGameTextFadeDuration": 0},
        {"Type": "CoreGameplayTutorialConfig", "Id": "B"}]})");
    // The reference form of dynamic_cast throws std::bad_cast on a wrong type, which ends the
    // test, so no null check is needed. The reference points into the database, which must stay
    // alive while it is used.
    const auto& read = dynamic_cast<const CoreGameplayTutorialConfig&>(*database.Tutorials[0]);
    EXPECT_FLOAT_EQ(read.ReachPlanetDistance, 9.f);
    EXPECT_FLOAT_EQ(read.IdleAnimationCooldown, 1.5f);
    EXPECT_FLOAT_EQ(read.HUDFadeDuration, 0.25f);
    EXPECT_FLOAT_EQ(read.InGameTextPosition.z, 3.f);
    // An explicit 0 must be kept and not taken for "not given": the default of this field is 0.5,
    // as entry B shows.
    EXPECT_FLOAT_EQ(read.InGameTextFadeDuration, 0.f);
    const auto& defaults = dynamic_cast<const CoreGameplayTutorialConfig&>(*database.Tutorials[1]);
    // The same 7.3 is the lower bound in the test of the shipped database, so a change of this
    // default has to be made there too.
    EXPECT_FLOAT_EQ(defaults.ReachPlanetDistance, 7.3f);
    EXPECT_FLOAT_EQ(defaults.IdleAnimationCooldown, 0.5f);
    EXPECT_FLOAT_EQ(defaults.HUDFadeDuration, 0.5f);
    EXPECT_FLOAT_EQ(defaults.InGameTextFadeDuration, 0.5f);
    // A distance of 0 is refused although a fade duration of 0 was accepted above: the distance
    // must be greater than zero, while a duration only must not be negative. The last two cases
    // are text where a vector is expected and a core gameplay field on a melting entry.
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

// Both entries use Ids that have authored dialogues. With another Id the read would be refused
// before a single field could be checked, as the next test shows.
TEST(TutorialDatabaseReader, ReadsTheTalentTutorialsWithTheirDefaultsAndTheirAuthoredDialogues) {
    using Meta::Tutorials::Configs::UpgradeDroneTutorialConfig;
    using Meta::Tutorials::Configs::UpgradeFuelTutorialConfig;
    // The offset is given as two numbers, x then y. The drone entry sets few fields, so most of
    // its defaults are checked from this same document.
    const auto database = Read(R"({"Tutorials": [
        {"Type": "UpgradeFuelTutorialConfig", "Id": "UPGRADE_FUEL_1", "TalentToOpenId": "fuel_talent",
         "RequiredResourceId": "stone", "RequiredResourceAmount": 20, "Quests": ["q_first_fuel", "q_mine_iron"],
         "TalentNodeCenterOffset": [10, -100], "ZoomScale": 0.5, "ZoomDuration": 2, "ClickOnExitTimer": 0},
        {"Type": "UpgradeDroneTutorialConfig", "Id": "UPGRADE_DRONE_1", "TalentToOpenId": "drone_talent",
         "DroneQuestId": "q_open_drone", "PlanetologyQuestId": "q_open_planetology", "TalentNodeClickDelay": 1.5}]})");
    ASSERT_EQ(database.Tutorials.size(), 2u);
    const auto& fuel = dynamic_cast<const UpgradeFuelTutorialConfig&>(*database.Tutorials[0]);
    EXPECT_EQ(fuel.TalentToOpenId, "fuel_talent");
    EXPECT_EQ(fuel.RequiredResourceId, "stone");
    EXPECT_EQ(fuel.RequiredResourceAmount, 20);
    EXPECT_EQ(fuel.Quests, (std::vector<std::string>{"q_first_fuel", "q_mine_iron"}));
    EXPECT_FLOAT_EQ(fuel.TalentNodeCenterOffset.x, 10.f);
    EXPECT_FLOAT_EQ(fuel.TalentNodeCenterOffset.y, -100.f);
    EXPECT_FLOAT_EQ(fuel.ZoomScale, 0.5f);
    EXPECT_FLOAT_EQ(fuel.ZoomDuration, 2.f);
    EXPECT_FLOAT_EQ(fuel.ClickOnExitTimer, 0.f);
    // From here to ResetDuration the fields are absent from the fuel entry, so these are default
    // values that must survive reading an entry that sets other fields.
    EXPECT_FLOAT_EQ(fuel.ClickAnimationFadeInDuration, 0.25f);
    EXPECT_FLOAT_EQ(fuel.TalentButtonClickAnimationDelay, 0.75f);
    EXPECT_FLOAT_EQ(fuel.TalentNodeShadeDuration, 0.75f);
    EXPECT_FLOAT_EQ(fuel.TalentNodeClickAnimationDelay, 2.f);
    EXPECT_FLOAT_EQ(fuel.ZoomDelay, 0.5f);
    EXPECT_FLOAT_EQ(fuel.ResetDelay, 0.5f);
    EXPECT_FLOAT_EQ(fuel.ResetDuration, 0.5f);
    // Fatal, because the dialogue is dereferenced a few lines below.
    ASSERT_NE(fuel.TalentMechanicDialogue, nullptr);
    ASSERT_NE(fuel.TalentTreeDialogue, nullptr);
    // Two different pointers show that each field got a dialogue of its own, and not one dialogue
    // shared by the whole tutorial.
    EXPECT_NE(fuel.TalentMechanicDialogue, fuel.TalentTreeDialogue);
    EXPECT_FALSE(fuel.TalentTreeDialogue->Steps.empty());

    const auto& drone = dynamic_cast<const UpgradeDroneTutorialConfig&>(*database.Tutorials[1]);
    EXPECT_EQ(drone.TalentToOpenId, "drone_talent");
    EXPECT_EQ(drone.DroneQuestId, "q_open_drone");
    EXPECT_EQ(drone.PlanetologyQuestId, "q_open_planetology");
    EXPECT_FLOAT_EQ(drone.TalentNodeClickDelay, 1.5f);
    EXPECT_FLOAT_EQ(drone.TutorialClickFadeDuration, 0.25f);
    EXPECT_FLOAT_EQ(drone.TalentMechanicButtonHighlightDuration, 0.75f);
    // The drone entry gives no offset, so -250 is the default, the same as for the fuel config
    // checked below.
    EXPECT_FLOAT_EQ(drone.TalentNodeCenterOffset.y, -250.f);
    EXPECT_FLOAT_EQ(drone.ClickAnimationFadeDuration, 0.25f);
    EXPECT_FLOAT_EQ(drone.BuyButtonClickAnimationDelay, 0.75f);
    EXPECT_FLOAT_EQ(drone.ClickOnExitTimer, 2.5f);
    ASSERT_NE(drone.CoreResourceExplanationDialogue, nullptr);
    ASSERT_NE(drone.CoreResourceRequirementsDialogue, nullptr);

    // Left out, a config keeps its constructor's values.
    const UpgradeFuelTutorialConfig plain;
    // This config never goes through the reader. The fields checked here are ones the fuel entry
    // above overrides, so their defaults could not be seen there: ZoomScale, for example, was read
    // as 0.5 but starts at 0.4.
    EXPECT_TRUE(plain.TalentToOpenId.empty());
    EXPECT_EQ(plain.RequiredResourceAmount, 0);
    EXPECT_FLOAT_EQ(plain.TalentNodeCenterOffset.y, -250.f);
    EXPECT_FLOAT_EQ(plain.ZoomScale, 0.4f);
    EXPECT_FLOAT_EQ(plain.ZoomDuration, 3.f);
    EXPECT_FLOAT_EQ(plain.ClickOnExitTimer, 2.5f);
}

// Covers two sorts of refusal: an Id for which no dialogues are authored, and field values or keys
// that are not accepted.
TEST(TutorialDatabaseReader, RefusesBadTalentTutorialFieldsAndATutorialWithoutItsDialogues) {
    try {
        // Nothing is wrong with the entry itself except that its Id has no dialogues. A tutorial
        // that needs dialogues is refused while reading, so a missing one does not surface later
        // as a null pointer.
        Read(R"({"Tutorials": [{"Type": "UpgradeDroneTutorialConfig", "Id": "UPGRADE_DRONE_9"}]})");
        FAIL() << "a tutorial without its dialogues was read";
    } catch (const engine::DataAssetError& error) {
        // Two dialogue fields of this kind have nothing to fill them, and the message is expected
        // to name this one. If the reader reports just the first it misses, the order in which it
        // looks them up matters here.
        EXPECT_THAT(error.what(), AllOf(HasSubstr("tutorials.json"), HasSubstr("UPGRADE_DRONE_9"),
                                        HasSubstr("CoreResourceExplanationDialogue")));
    }
    // These entries use the Ids with authored dialogues, so that a missing dialogue is not what
    // makes them fail. Note that an Id field may be left out but not given as "", that a zoom
    // scale of 0 is refused, and that an offset with a single number is too short. Naming a
    // dialogue in the entry is refused as well, and so is Quests on a drone entry, even as an
    // empty list, because the key belongs to the fuel kind.
    for (const char* bad : {
             R"({"Tutorials": [{"Type": "UpgradeFuelTutorialConfig", "Id": "UPGRADE_FUEL_1", "Quests": [""]}]})",
             R"({"Tutorials": [{"Type": "UpgradeFuelTutorialConfig", "Id": "UPGRADE_FUEL_1", "Quests": "q_a"}]})",
             R"({"Tutorials": [{"Type": "UpgradeFuelTutorialConfig", "Id": "UPGRADE_FUEL_1", "TalentToOpenId": ""}]})",
             R"({"Tutorials": [{"Type": "UpgradeFuelTutorialConfig", "Id": "UPGRADE_FUEL_1",
                                "RequiredResourceAmount": -1}]})",
             R"({"Tutorials": [{"Type": "UpgradeFuelTutorialConfig", "Id": "UPGRADE_FUEL_1", "ZoomScale": 0}]})",
             R"({"Tutorials": [{"Type": "UpgradeFuelTutorialConfig", "Id": "UPGRADE_FUEL_1", "ZoomDelay": -1}]})",
             R"({"Tutorials": [{"Type": "UpgradeFuelTutorialConfig", "Id": "UPGRADE_FUEL_1",
                                "TalentNodeCenterOffset": [0]}]})",
             R"({"Tutorials": [{"Type": "UpgradeFuelTutorialConfig", "Id": "UPGRADE_FUEL_1",
                                "TalentMechanicDialogue": "fuel_talent_mechanic"}]})",
             R"({"Tutorials": [{"Type": "UpgradeDroneTutorialConfig", "Id": "UPGRADE_DRONE_1", "DroneQuestId": ""}]})",
             R"({"Tutorials": [{"Type": "UpgradeDroneTutorialConfig", "Id": "UPGRADE_DRONE_1",
                                "ClickOnExitTimer": -2}]})",
             R"({"Tutorials": [{"Type": "UpgradeDroneTutorialConfig", "Id": "UPGRADE_DRONE_1", "Quests": []}]})",
         }) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Read(bad), engine::DataAssetError);
    }
}

// Follows the dialogues back to their source for one field, and checks for the other kinds that
// the fields are filled.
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
    // ScrollY starts at 1500 when left out, so reading 0 here shows that an explicit zero replaces
    // the default.
    EXPECT_FLOAT_EQ(free.ScrollY, 0.f);
    EXPECT_FLOAT_EQ(free.ScrollDuration, 1.f);
    EXPECT_FLOAT_EQ(free.ChestFocusDuration, 2.f);
    // Asks the dialogue reader directly with the same tutorial Id. The result is keyed by config
    // field name, and at() throws if the name is absent, so renaming the field or the key on one
    // side alone fails here.
    const auto shipped = Meta::Dialogues::Configs::DialogueConfigReader::TutorialDialogues("FREE_MODULE_1");
    ASSERT_NE(free.FreeRewardDialogue, nullptr);
    // Comparing with the authored step count avoids a fixed number, so the dialogue can be
    // lengthened or shortened without touching this test.
    EXPECT_EQ(free.FreeRewardDialogue->Steps.size(), shipped.at("FreeRewardDialogue")->Steps.size());

    // The defaults need a second read: the Id must stay FREE_MODULE_1 to find its dialogue, and
    // one database does not accept the same Id twice.
    const auto left = Read(R"({"Tutorials": [{"Type": "FreeModuleTutorialConfig", "Id": "FREE_MODULE_1"}]})");
    const auto& defaults = dynamic_cast<const FreeModuleTutorialConfig&>(*left.Tutorials[0]);
    EXPECT_TRUE(defaults.QuestId.empty());
    EXPECT_FLOAT_EQ(defaults.ScrollDelay, 1.f);
    EXPECT_FLOAT_EQ(defaults.ScrollY, 1500.f);
    EXPECT_FLOAT_EQ(defaults.ScrollDuration, 1.5f);
    EXPECT_FLOAT_EQ(defaults.ChestFocusDuration, 1.5f);

    const auto& deploy = dynamic_cast<const ModuleDeployTutorialConfig&>(*database.Tutorials[1]);
    EXPECT_FLOAT_EQ(deploy.ClickAnimationStartAngle, 10.f);
    // Negative angles are valid, unlike negative durations, so no lower limit of zero may be put
    // on these fields.
    EXPECT_FLOAT_EQ(deploy.ClickAnimationEndAngle, -30.f);
    EXPECT_NE(deploy.DeployModuleDialogue, nullptr);
    EXPECT_NE(deploy.DroneUpgradeDialogue, nullptr);
    EXPECT_NE(deploy.DeployModuleDialogue, deploy.DroneUpgradeDialogue);

    const auto& merge = dynamic_cast<const ModuleMergeTutorialConfig&>(*database.Tutorials[2]);
    // The merge entry sets only the fade duration, so both angles are defaults: from 0 to -60.
    EXPECT_FLOAT_EQ(merge.ClickAnimationStartAngle, 0.f);
    EXPECT_FLOAT_EQ(merge.ClickAnimationEndAngle, -60.f);
    EXPECT_FLOAT_EQ(merge.ClickAnimationFadeDuration, 0.5f);
    EXPECT_NE(merge.StartMergeDialog, nullptr);
    EXPECT_NE(merge.EndMergeDialog, nullptr);
}

// The module counterpart of the talent refusals, with one more case: an Id that belongs to another
// kind of tutorial.
TEST(TutorialDatabaseReader, RefusesAModuleTutorialWithoutItsDialoguesOrWithBadFields) {
    try {
        Read(R"({"Tutorials": [{"Type": "ModuleDeployTutorialConfig", "Id": "MODULE_DEPLOY_9"}]})");
        FAIL() << "a tutorial without its dialogues was read";
    } catch (const engine::DataAssetError& error) {
        EXPECT_THAT(error.what(), AllOf(HasSubstr("DeployModuleDialogue"), HasSubstr("MODULE_DEPLOY_9")));
    }
    // The last case pairs the merge kind with MODULE_DEPLOY_1, an Id that does have dialogues, as
    // the test above shows. They are stored under the deploy kind's field names, so the merge
    // fields find nothing and the entry is refused. ScrollY on a merge entry fails because it is a
    // free module field.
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

// Crafting and melting have similar fields but not the same set, so both are read from one
// document and each is checked for its own values and its own defaults.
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
    // The expected dialogue comes from the dialogue reader under the same Id, so this compares the
    // two sources instead of repeating authored content.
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
    // Loops over the addresses of the fields, so nothing is copied and each dereference yields the
    // field itself. The list compiles only while the three fields share one type.
    for (const auto* dialogue :
         {&melting.FinishMeltingDialogue, &melting.StartMeltingDialogue, &melting.MeltingExplanationDialogue})
        EXPECT_NE(*dialogue, nullptr);
    EXPECT_NE(melting.FinishMeltingDialogue, melting.StartMeltingDialogue) << "each field its own dialogue";

    // CRAFTING_1 and MELTING_1 can be used again because Ids have to be unique only within one
    // database.
    const auto defaults = Read(R"({"Tutorials": [{"Type": "CraftingTutorialConfig", "Id": "CRAFTING_1"},
                                                 {"Type": "MeltingTutorialConfig", "Id": "MELTING_1"}]})");
    const auto& craftingDefaults = dynamic_cast<const CraftingTutorialConfig&>(*defaults.Tutorials[0]);
    EXPECT_FLOAT_EQ(craftingDefaults.ClickAnimationFadeDuration, 0.25f);
    EXPECT_EQ(craftingDefaults.RequiredResourceAmount, 0);
    EXPECT_FLOAT_EQ(craftingDefaults.CraftingTabFocusDuration, 0.75f);
    EXPECT_FLOAT_EQ(craftingDefaults.ClickAnimationStartAngle, -60.f);
    const auto& meltingDefaults = dynamic_cast<const MeltingTutorialConfig&>(*defaults.Tutorials[1]);
    EXPECT_FLOAT_EQ(meltingDefaults.ClickAnimationFadeDuration, 0.25f);
    // The melting focus durations and the click delay start at 0, while crafting starts its tab
    // focus at 0.75. A melting entry that leaves them out therefore gets zero, not the crafting
    // value.
    EXPECT_FLOAT_EQ(meltingDefaults.MeltingTabFocusDuration, 0.f);
    EXPECT_FLOAT_EQ(meltingDefaults.RecipeFocusDuration, 0.f);
    EXPECT_FLOAT_EQ(meltingDefaults.RecipeClickDelay, 0.f);
}

TEST(TutorialDatabaseReader, RefusesACraftingOrMeltingEntryWithoutItsDialoguesOrWithABadValue) {
    try {
        Read(R"({"Tutorials": [{"Type": "MeltingTutorialConfig", "Id": "MELTING_2"}]})");
        FAIL() << "a melting tutorial without authored dialogues was read";
    } catch (const engine::DataAssetError& error) {
        // Besides the file, the field and the Id, the message must mention "TutorialDialogues",
        // which points the reader to where the dialogue has to be added.
        EXPECT_THAT(error.what(), AllOf(HasSubstr("tutorials.json"), HasSubstr("FinishMeltingDialogue"),
                                        HasSubstr("MELTING_2"), HasSubstr("TutorialDialogues")));
    }
    // The first entry lacks only authored dialogues; the others use Ids that have them.
    // MeltingTabFocusDuration on crafting and ClickAnimationStartAngle on melting hold acceptable
    // numbers and are refused only because the key belongs to the other kind. A RecipeId given as
    // the number 7 is not converted to text.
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

// Depends on the real data and not on inline JSON, so it can fail after a data change with no code
// change. It pins the order of the entries: the core gameplay tutorial has to come first.
TEST(TutorialDatabaseReader, TheShippedDatabaseStartsWithTheCoreGameplayTutorialOfTheRun) {
    const auto database = TutorialDatabaseReader::Load();
    // Stops here on an empty database, since the next line reads element 0.
    ASSERT_FALSE(database.Tutorials.empty());
    EXPECT_EQ(database.Tutorials[0]->Id, "CORE_GAMEPLAY_1");
    const auto* core =
        dynamic_cast<const Meta::Tutorials::Configs::CoreGameplayTutorialConfig*>(database.Tutorials[0].get());
    // Fatal because the pointer is dereferenced right after; a first entry of another kind would
    // make it null.
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->Condition.SceneId, TutorialSceneId::Gameplay);
    // The comparison is strict, so an entry that leaves the distance out, and so keeps 7.3, fails
    // as well.
    EXPECT_GT(core->ReachPlanetDistance, 7.3f) << "the first planet's surface, farther than the code's default";
}

// Reads four kinds at once. The planet entry sets its fields to values other than the defaults
// listed in the next test, so a key that is ignored cannot go unnoticed.
TEST(TutorialDatabaseReader, ReadsThePlanetAndMiningKindsWithTheirDialogues) {
    using namespace Meta::Tutorials::Configs;
    const auto database = Read(R"({"Tutorials": [
        {"Type": "UnlockNewPlanetTutorialConfig", "Id": "UNLOCK_NEW_PLANET_1", "PlanetId": "p_2",
         "UnlockNewPlanetQuest": "q_buy_p2", "TutorialClickFadeDuration": 0.5, "CameraFinalPosition": [-9, -3, -20],
         "CameraMoveDuration": 2, "FocusedPlanetScale": 1.25, "PlanetScaleDuration": 0.75, "PlanetHighlightSize": 4,
         "PlanetHighlightDuration": 0.25, "PlanetClickDelay": 1, "PlanetHighlightOffset": [0, 0.5, 0],
         "PlanetClickAnimationOffset": [0.5, -0.5, 0], "PlanetRaycastHoleSize": [320, 280, 0]},
        {"Type": "IronMiningStepOneTutorialConfig", "Id": "IRON_MINING_1", "QuestId": "q_mine_iron",
         "ClickAnimationFadeDuration": 0.5},
        {"Type": "IronMiningStepTwoTutorialConfig", "Id": "IRON_MINING_2", "QuestId": "q_mine_iron"},
        {"Type": "CoreDestructionTutorialConfig", "Id": "CORE_DESTRUCTION_1", "QuestId": "q_core_crystal"}]})");
    ASSERT_EQ(database.Tutorials.size(), 4u);
    const auto& planet = dynamic_cast<const UnlockNewPlanetTutorialConfig&>(*database.Tutorials[0]);
    EXPECT_EQ(planet.PlanetId, "p_2");
    EXPECT_EQ(planet.UnlockNewPlanetQuest, "q_buy_p2");
    EXPECT_FLOAT_EQ(planet.TutorialClickFadeDuration, 0.5f);
    // Vectors are compared with ==, without the tolerance of EXPECT_FLOAT_EQ. That works because
    // the numbers used, such as -9 or 0.5, are stored exactly in a float; a value like 0.1 would
    // be a poorer choice here.
    EXPECT_EQ(planet.CameraFinalPosition, (engine::Vector3{-9.f, -3.f, -20.f}));
    EXPECT_FLOAT_EQ(planet.CameraMoveDuration, 2.f);
    EXPECT_FLOAT_EQ(planet.FocusedPlanetScale, 1.25f);
    EXPECT_FLOAT_EQ(planet.PlanetScaleDuration, 0.75f);
    EXPECT_FLOAT_EQ(planet.PlanetHighlightSize, 4.f);
    EXPECT_FLOAT_EQ(planet.PlanetHighlightDuration, 0.25f);
    EXPECT_FLOAT_EQ(planet.PlanetClickDelay, 1.f);
    EXPECT_EQ(planet.PlanetHighlightOffset, (engine::Vector3{0.f, 0.5f, 0.f}));
    EXPECT_EQ(planet.PlanetClickAnimationOffset, (engine::Vector3{0.5f, -0.5f, 0.f}));
    // The entry gives 0 as the third number of the hole size and is still accepted, while a 0 in
    // the first place is refused in the next test.
    EXPECT_FLOAT_EQ(planet.PlanetRaycastHoleSize.x, 320.f);
    EXPECT_FLOAT_EQ(planet.PlanetRaycastHoleSize.y, 280.f);
    ASSERT_NE(planet.UnlockNewPlanetDialog, nullptr) << "from the tutorial dialogues, by field name";
    EXPECT_FALSE(planet.UnlockNewPlanetDialog->Steps.empty());
    const auto& one = dynamic_cast<const IronMiningStepOneTutorialConfig&>(*database.Tutorials[1]);
    EXPECT_EQ(one.QuestId, "q_mine_iron");
    EXPECT_FLOAT_EQ(one.ClickAnimationFadeDuration, 0.5f);
    ASSERT_NE(one.NewExperienceDialogue, nullptr);
    EXPECT_FALSE(one.NewExperienceDialogue->Steps.empty());
    // The cast also checks the kind: a wrong type throws std::bad_cast and ends the test.
    EXPECT_EQ(dynamic_cast<const IronMiningStepTwoTutorialConfig&>(*database.Tutorials[2]).QuestId, "q_mine_iron");
    EXPECT_EQ(dynamic_cast<const CoreDestructionTutorialConfig&>(*database.Tutorials[3]).QuestId, "q_core_crystal");
}

// The refusals here are stricter than in the tests above: every case also states which field the
// message has to name.
TEST(TutorialDatabaseReader, ThePlanetAndMiningKindsKeepTheirDefaultsAndRefuseWhatCannotRun) {
    using namespace Meta::Tutorials::Configs;
    // PlanetId and the quests are given because these kinds do not read without them, unlike the
    // free module tutorial, whose QuestId may stay empty.
    const auto database = Read(R"({"Tutorials": [
        {"Type": "UnlockNewPlanetTutorialConfig", "Id": "UNLOCK_NEW_PLANET_1", "PlanetId": "p_2",
         "UnlockNewPlanetQuest": "q_buy_p2"},
        {"Type": "IronMiningStepOneTutorialConfig", "Id": "IRON_MINING_1", "QuestId": "q_mine_iron"}]})");
    const auto& planet = dynamic_cast<const UnlockNewPlanetTutorialConfig&>(*database.Tutorials[0]);
    EXPECT_FLOAT_EQ(planet.TutorialClickFadeDuration, 0.25f);
    EXPECT_FLOAT_EQ(planet.CameraMoveDuration, 1.f);
    EXPECT_FLOAT_EQ(planet.FocusedPlanetScale, 1.5f);
    EXPECT_FLOAT_EQ(planet.PlanetScaleDuration, 0.5f);
    EXPECT_FLOAT_EQ(planet.PlanetHighlightSize, 150.f);
    EXPECT_FLOAT_EQ(planet.PlanetHighlightDuration, 0.5f);
    EXPECT_FLOAT_EQ(planet.PlanetClickDelay, 0.5f);
    // The default hole is 300 on each axis, so an entry that leaves it out passes the check
    // against a flat hole.
    EXPECT_EQ(planet.PlanetRaycastHoleSize, (engine::Vector3{300.f, 300.f, 300.f}));
    EXPECT_EQ(planet.CameraFinalPosition, engine::Vector3{});
    const auto& one = dynamic_cast<const IronMiningStepOneTutorialConfig&>(*database.Tutorials[1]);
    EXPECT_FLOAT_EQ(one.ClickAnimationFadeDuration, 0.25f);

    // An unfinished JSON object: it ends after a comma, so each case has to append at least one
    // more field and the closing brace.
    const std::string planetEntry = R"({"Type": "UnlockNewPlanetTutorialConfig", "Id": "UNLOCK_NEW_PLANET_1", )";
    // Adds both required fields, so a case built on it fails only because of the field it appends.
    // The cases about a missing planet or an empty quest start from planetEntry instead.
    const std::string planetAndQuest = planetEntry + R"("PlanetId": "p_2", "UnlockNewPlanetQuest": "q_buy_p2", )";
    struct Case {
        const char* what;
        // A std::string because entries are built by joining pieces at run time; the other two
        // members point to literals, which outlive the vector.
        std::string entry;
        const char* named;  // what the message names
    };
    // Each case pairs a bad entry with the field to blame. For "a flat hole", [0, 300, 0] has no
    // width, so the message must contain PlanetRaycastHoleSize. When a dialogue is missing, the
    // expected name is the config field that stays empty, not the tutorial Id.
    const std::vector<Case> cases{
        {"no planet", planetEntry + R"("UnlockNewPlanetQuest": "q_buy_p2"})", "PlanetId"},
        {"an empty quest", planetEntry + R"("PlanetId": "p_2", "UnlockNewPlanetQuest": ""})", "UnlockNewPlanetQuest"},
        {"negative seconds", planetAndQuest + R"("PlanetClickDelay": -1})", "PlanetClickDelay"},
        {"no focus scale", planetAndQuest + R"("FocusedPlanetScale": 0})", "FocusedPlanetScale"},
        {"a flat hole", planetAndQuest + R"("PlanetRaycastHoleSize": [0, 300, 0]})", "PlanetRaycastHoleSize"},
        {"a dialogue in the entry", planetAndQuest + R"("UnlockNewPlanetDialog": "new_planet"})",
         "UnlockNewPlanetDialog"},
        {"a tutorial without its dialogue",
         R"({"Type": "UnlockNewPlanetTutorialConfig", "Id": "UNLOCK_NEW_PLANET_9", "PlanetId": "p_2",
             "UnlockNewPlanetQuest": "q_buy_p2"})",
         "UnlockNewPlanetDialog"},
        {"a mining tutorial without its dialogue",
         R"({"Type": "IronMiningStepOneTutorialConfig", "Id": "IRON_MINING_9", "QuestId": "q_mine_iron"})",
         "NewExperienceDialogue"},
        {"a quest wait without its quest", R"({"Type": "IronMiningStepTwoTutorialConfig", "Id": "IRON_MINING_2"})",
         "QuestId"},
        {"a field of another kind",
         R"({"Type": "CoreDestructionTutorialConfig", "Id": "CORE_DESTRUCTION_1", "QuestId": "q_core_crystal",
             "ClickAnimationFadeDuration": 1})",
         "ClickAnimationFadeDuration"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // Wraps the single entry into a full document. The joining works because c.entry is a
            // std::string; two literals could not be added this way.
            Read(R"({"Tutorials": [)" + c.entry + "]}");
            // Unlike FAIL, this does not leave the test, so the remaining cases still run after
            // one entry is wrongly accepted.
            ADD_FAILURE() << "read";
        } catch (const engine::DataAssetError& error) {
            // Checking the name guards against a case that is refused for some other reason, which
            // the exception type alone would not reveal.
            EXPECT_THAT(error.what(), HasSubstr(c.named));
        }
    }
}

}  // namespace
