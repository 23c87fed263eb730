/*
 * Pins the number and the name of every value in the listed enums, so that a change to either
 * fails a test. One helper takes the expected table of an enum and checks it against that enum's
 * EnumMapper, first by size and then entry by entry in both directions. The single test calls the
 * helper once per enum, with the tables written out as literals. The literals are deliberately
 * separate from the enum headers, so editing an enum means editing its table here as well.
 */
#include "Game/LevelCompletion/LevelResult.h"
#include "Meta/Currency/Data/GameResourceType.h"
#include "Meta/Chests/ContentType.h"
#include "Meta/Chests/RarityId.h"
#include "Meta/Chests/TierId.h"
#include "Meta/Dialogues/CharacterEmotion.h"
#include "Meta/Dialogues/CharacterId.h"
#include "Meta/Dialogues/CharacterPose.h"
#include "Meta/Dialogues/CharacterPosition.h"
#include "Meta/Dialogues/DialogueEffect.h"
#include "Meta/LockButton/FeatureType.h"
#include "Meta/Modules/Data/ModuleCategory.h"
#include "Meta/Modules/Data/RollModuleType.h"
#include "Meta/Offers/OfferId.h"
#include "Meta/Quests/QuestType.h"
#include "Meta/Ranks/RankId.h"
#include "Meta/RecipeExecution/RecipeExecutionType.h"
#include "Meta/Talents/TalentsCategory.h"
#include "Meta/Tutorials/TutorialSceneId.h"
#include "Utils/Mappers/EnumMapper.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Saved files and data assets hold these numbers and names; a renumbered or
// renamed value would silently change what old files mean.
template <class E>
void ExpectTable(const std::vector<std::pair<int, std::string>>& expected) {
    using Mapper = Utils::Mappers::EnumMapper<E>;
    // Catches a value that was added to the enum but not to the table, which the loop alone would
    // miss. A fatal assertion in a helper returns from the helper only, so one wrong size skips
    // the rest of that table while the tables after it are still checked.
    ASSERT_EQ(Mapper::Count(), static_cast<int>(expected.size())) << SaveTypeName(E{});
    for (const auto& [number, name] : expected) {
        // Both directions are needed. For {1, "Hard"}, the value cast from 1 must map to "Hard",
        // and "Hard" must map back to 1. The enum's type name in the message tells which table
        // failed, since all of them run through this same line.
        EXPECT_EQ(Mapper::MapEnumToString(static_cast<E>(number)), name) << SaveTypeName(E{});
        EXPECT_EQ(static_cast<int>(Mapper::MapStringToEnum(name)), number) << SaveTypeName(E{});
    }
}

TEST(EnumTables, StoredNumbersAndNames) {
    // The numbers are spelled out instead of taken from the list position, because some enums
    // below start at 1.
    ExpectTable<Meta::Currency::Data::GameResourceType>({{0, "Coins"}, {1, "Hard"}, {2, "BattlePassPoints"}});
    // The names run alphabetically up to 15 and then stop doing so. Sorting the enum would put
    // StartIdleResourceMining before StartSession and so change the numbers of both; a new quest
    // type belongs at the end.
    ExpectTable<Meta::Quests::QuestType>({{0, "BurnFuel"},
                                          {1, "CoreResourceMining"},
                                          {2, "CraftResource"},
                                          {3, "FlightDistance"},
                                          {4, "IdleResourceMining"},
                                          {5, "LevelUpResourceMining"},
                                          {6, "MeltResource"},
                                          {7, "OpenChest"},
                                          {8, "OpenRecipe"},
                                          {9, "OpenTalent"},
                                          {10, "ResourceMining"},
                                          {11, "SellResource"},
                                          {12, "SetModule"},
                                          {13, "SoftCurrency"},
                                          {14, "StartArcadeSession"},
                                          {15, "StartSession"},
                                          {16, "StartIdleResourceMining"},
                                          {17, "BuyPlanet"},
                                          {18, "MergeModule"}});
    ExpectTable<Meta::LockButton::FeatureType>({{0, "Boosters"},
                                                {1, "Craft"},
                                                {2, "Missions"},
                                                {3, "Modules"},
                                                {4, "Shuttles"},
                                                {5, "Talents"},
                                                {6, "Lobby"},
                                                {7, "Shop"},
                                                {8, "Melting"},
                                                {9, "Settings"}});
    ExpectTable<Meta::Talents::TalentsCategory>(
        {{0, "DroneSkills"}, {1, "CraftSkills"}, {2, "PlanetSkills"}, {3, "EngineeringSkills"}});
    ExpectTable<Meta::Offers::OfferId>({{0, "Unknown"}, {1, "NoAds"}, {2, "StartBundle"}, {3, "StartBundle1"}});
    ExpectTable<Meta::Modules::Data::ModuleCategory>({{0, "Damage"}, {1, "Fuel"}, {2, "Capacity"}, {3, "Speed"}});
    ExpectTable<Meta::Modules::Data::RollModuleType>({{0, "BaseRoll"},
                                                      {1, "RollX10"},
                                                      {2, "RollCommon"},
                                                      {3, "RollRare"},
                                                      {4, "RollEpic"},
                                                      {5, "RollLegendary"},
                                                      {6, "RollLegendaryS"}});
    // Tiers and rarities share names but not numbers: "Rare" is 1 here and 2 in RarityId below.
    // Casting a number from one enum to the other therefore gives a different grade.
    ExpectTable<Meta::Chests::TierId>({{1, "Rare"}, {2, "Epic"}, {3, "Legendary"}});
    ExpectTable<Meta::Chests::RarityId>({{1, "Common"}, {2, "Rare"}, {3, "Epic"}, {4, "Legendary"}});
    ExpectTable<Meta::Chests::ContentType>({{0, "Unknown"}, {1, "Soft"}, {2, "Hard"}, {3, "Module"}, {4, "Shuttle"}});
    // Numbering starts at 1, so a zero-initialised RankId has no name in this table.
    ExpectTable<Meta::Ranks::RankId>(
        {{1, "Cadet"}, {2, "Experienced"}, {3, "Veteran"}, {4, "Master"}, {5, "Legend"}, {6, "Ace"}});
    ExpectTable<Meta::Dialogues::CharacterId>({{0, "Unknown"}, {1, "Robot"}});
    ExpectTable<Meta::Dialogues::CharacterPose>({{0, "Unknown"}, {1, "Neutral"}, {2, "Excited"}});
    ExpectTable<Meta::Dialogues::CharacterEmotion>(
        {{0, "Unknown"}, {1, "Anger"}, {2, "Dislike"}, {3, "Regular"}, {4, "Joy"}, {5, "Happiness"}});
    ExpectTable<Meta::Dialogues::CharacterPosition>({{0, "Unknown"}, {1, "Left"}, {2, "Right"}});
    ExpectTable<Meta::Dialogues::DialogueEffect>({{0, "FadeInOut"}, {1, "SlideInOut"}});
    ExpectTable<Meta::Tutorials::TutorialSceneId>({{0, "Unknown"}, {1, "Gameplay"}, {2, "Lobby"}, {3, "Any"}});
    ExpectTable<Meta::RecipeExecution::RecipeExecutionType>({{0, "Melting"}, {1, "Crafting"}});
    // None is the last value here, not the zero one. A value-initialised LevelResult is 0 and so
    // reads as CoreDestroyed; code that means "no result" has to set None explicitly.
    ExpectTable<Game::LevelCompletion::LevelResult>(
        {{0, "CoreDestroyed"}, {1, "OutOfFuel"}, {2, "ReachMaxCapacity"}, {3, "ExitFromUI"}, {4, "None"}});
}

}  // namespace
