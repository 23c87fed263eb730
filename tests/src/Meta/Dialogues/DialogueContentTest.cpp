/*
 * Checks the shipped dialogue content and the reader that parses it. The first test walks the
 * tutorials' dialogues and looks up a portrait for each step, so a wrong field name or missing
 * character fails here and not during play. The second feeds the reader small hand-written assets:
 * faulty ones must be refused with a telling message, and a good one must fill the config fields.
 */
#include "Meta/Dialogues/Configs/DialogueConfigReader.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/DataAssetError.h"
#include "platform/engine/TestLoop.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Meta::Dialogues;

TEST(DialogueContent, EveryDialogueFieldOfTheTutorialsHasADialogueWhosePortraitsExist) {
    engine::TestLoop loop;
    // The dialogue fields of the tutorial configs.
    const std::map<std::string, std::set<std::string>> fields = {
        {"UPGRADE_FUEL_1", {"TalentMechanicDialogue", "TalentTreeDialogue"}},
        {"UPGRADE_DRONE_1", {"CoreResourceExplanationDialogue", "CoreResourceRequirementsDialogue"}},
        {"FREE_MODULE_1", {"FreeRewardDialogue"}},
        {"MODULE_DEPLOY_1", {"DroneUpgradeDialogue", "DeployModuleDialogue"}},
        {"MODULE_MERGE_1", {"StartMergeDialog", "EndMergeDialog"}},
        {"CRAFTING_1", {"CraftingExplanationDialogue"}},
        {"MELTING_1", {"MeltingExplanationDialogue", "StartMeltingDialogue", "FinishMeltingDialogue"}},
        {"UNLOCK_NEW_PLANET_1", {"UnlockNewPlanetDialog"}},
        {"IRON_MINING_1", {"NewExperienceDialogue"}},
        {"CORE_GAMEPLAY_1", {}},
    };
    const auto characters = Configs::DialogueConfigReader::ShippedCharacters();
    for (const auto& [tutorial, expected] : fields) {
        SCOPED_TRACE(tutorial);
        const auto dialogues = Configs::DialogueConfigReader::TutorialDialogues(tutorial);
        // Field names are collected and compared as a whole set, so an unexpected dialogue fails
        // just as a missing one does. CORE_GAMEPLAY_1 must have none.
        std::set<std::string> found;
        for (const auto& [field, dialogue] : dialogues) {
            found.insert(field);
            // ASSERT leaves the test at once, because the next lines dereference the dialogue.
            ASSERT_NE(dialogue, nullptr);
            ASSERT_FALSE(dialogue->Steps.empty()) << field;
            for (const auto& step : dialogue->Steps) {
                // GetCharacter throws when no portrait fits the descriptor, so not throwing is the
                // proof that one exists.
                EXPECT_NO_THROW(characters->GetCharacter(step.Character)) << field << ": " << step.Phrase;
                // An empty phrase is allowed only in a step that hides its text.
                EXPECT_TRUE(step.IsInvisibleText || !step.Phrase.empty()) << field;
            }
        }
        EXPECT_EQ(found, expected);
    }
}

TEST(DialogueContent, ReaderRefusesWhatWouldPlayWrongly) {
    // Each asset is paired with a fragment its error must contain, so the message has to point at
    // the actual problem. The last one differs from the accepted key only in case: "autocomplete"
    // is refused, while "autoComplete" is read further down.
    const std::vector<std::pair<const char*, const char*>> bad = {
        {R"({"steps": []})", "at least one step"},
        {R"({"steps": [{"phrase": "a", "character": {"Id": "Robot"}, "position": "Middle"}]})", "Middle"},
        {R"({"steps": [{"phrase": "a", "character": {"Id": "Robto"}}]})", "Robto"},
        {R"({"steps": [{"phrase": "a", "character": {}, "autoCompleteDuration": -1}]})", "0 or more"},
        {R"({"steps": [{"phrase": "a", "character": {}, "autocomplete": true}]})", "autocomplete"},
    };
    for (const auto& [text, problem] : bad) {
        try {
            Configs::DialogueConfigReader::FromAsset(engine::DataAsset::Parse("configs/dialogues/bad", text));
            // Runs only if the reader accepted the faulty asset, and prints the text that got
            // through.
            ADD_FAILURE() << text;
        } catch (const engine::DataAssetError& e) {
            EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << e.what();
        }
    }
    const auto good = Configs::DialogueConfigReader::FromAsset(engine::DataAsset::Parse(
        "configs/dialogues/good",
        R"({"liftPercent": 0.25, "steps": [{"character": {"Id": "Robot", "Pose": "Excited", "Emotion": "Joy"},
            "position": "Right", "characterEffect": "SlideInOut", "phrase": "Hi", "scale": 0.9,
            "autoComplete": true, "autoCompleteDuration": 2}]})"));
    // ASSERT guards the access to the first step below.
    ASSERT_EQ(good.Steps.size(), 1u);
    const auto& step = good.Steps[0];
    EXPECT_FLOAT_EQ(good.LiftPercent, 0.25f);
    EXPECT_EQ(step.Character,
              (Data::CharacterDescriptor{CharacterId::Robot, CharacterPose::Excited, CharacterEmotion::Joy}));
    EXPECT_EQ(step.Position, CharacterPosition::Right);
    EXPECT_EQ(step.CharacterEffect, DialogueEffect::SlideInOut);
    // The asset gives no text effect, so this pins the default; the characterEffect it does give
    // must not spill over into it.
    EXPECT_EQ(step.TextEffect, DialogueEffect::FadeInOut);
    EXPECT_FLOAT_EQ(step.Scale, 0.9f);
    EXPECT_TRUE(step.AutoComplete);
    EXPECT_FLOAT_EQ(step.AutoCompleteDuration, 2.f);
}

}  // namespace
