/*
 * Checks the missions reader in two ways: that the missions it loads refer to things the other
 * databases contain, and that hand-written JSON is read or refused as intended. The first test
 * collects ids from goals, rewards and blockers into sets, loads the databases and looks the ids
 * up, so a broken reference is reported by name. The other tests put together three JSON texts
 * with small string helpers and pass them to the reader as parsed assets. The helpers place the
 * quest under test behind a launch quest, which is why so many expected error paths begin with
 * /quests/1.
 */
#include "Meta/Quests/Configs/MissionsConfigReader.h"

#include "Game/Items/Configs/ItemsDatabaseReader.h"
#include "Game/Planet/Configs/PlanetsDataBaseReader.h"
#include "Meta/Chests/Configs/ChestDatabaseReader.h"
#include "Meta/Modules/Configs/ModulesDatabaseReader.h"
#include "Meta/Quests/Configs/Blockers/AddToLockedPlanetQuestBlocker.h"
#include "Meta/Quests/Configs/Blockers/FinishBaseQuestQuestBlocker.h"
#include "Meta/Quests/Configs/Blockers/OpenPlanetQuestBlocker.h"
#include "Meta/Quests/Configs/Blockers/OpenTalentQuestBlocker.h"
#include "Meta/Quests/Configs/Goals/BuyPlanetQuestGoal.h"
#include "Meta/Quests/Configs/Goals/CoreResourceMiningQuestGoal.h"
#include "Meta/Quests/Configs/Goals/CraftResourceQuestGoal.h"
#include "Meta/Quests/Configs/Goals/IdleResourceMiningQuestGoal.h"
#include "Meta/Quests/Configs/Goals/LevelUpIdleResourceMiningQuestGoal.h"
#include "Meta/Quests/Configs/Goals/MeltResourceQuestGoal.h"
#include "Meta/Quests/Configs/Goals/MergeModuleQuestGoal.h"
#include "Meta/Quests/Configs/Goals/OpenChestQuestGoal.h"
#include "Meta/Quests/Configs/Goals/OpenRecipeQuestGoal.h"
#include "Meta/Quests/Configs/Goals/OpenTalentQuestGoal.h"
#include "Meta/Quests/Configs/Goals/ResourceMiningQuestGoal.h"
#include "Meta/Quests/Configs/Goals/SellResourceQuestGoal.h"
#include "Meta/Quests/Configs/Goals/SetModuleQuestGoal.h"
#include "Meta/Quests/Configs/Goals/StartArcadeSessionQuestGoal.h"
#include "Meta/Quests/Configs/Goals/StartIdleResourceMiningQuestGoal.h"
#include "Meta/Quests/Configs/Rewards/ChestQuestReward.h"
#include "Meta/Quests/Configs/Rewards/ResourceItemQuestReward.h"
#include "Meta/Quests/Configs/Rewards/ShuttlesQuestReward.h"
#include "Meta/RecipeExecution/Configs/RecipesDatabaseReader.h"
#include "Meta/Shuttles/Configs/ShuttlesConfigReader.h"
#include "Meta/Talents/Configs/TalentTreeDataReader.h"
#include "platform/engine/DataAsset.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>
#include <vector>

namespace {

using namespace Meta::Quests::Configs;

// Every id the shipped missions name, by the database it must be in.
struct NamedIds {
    // Sets, so an id named by several missions is looked up once. The melting set also takes the
    // recipes to open, and is therefore checked against both recipe databases.
    std::set<std::string> talents, items, planets, chests, melting, crafting, modules, baseQuests;
    // The highest star count among the shuttle rewards. If this one is within the limit, the lower
    // ones are too.
    int32_t maxStars = 0;
};

// Adds one quest's references to ids, so calls for many quests accumulate. A cast to a class the
// object does not have gives null, as does a cast of a null pointer, so a quest without a blocker
// passes through. A new goal, reward or blocker class that names an id needs its own line here, or
// its references go unchecked.
void Collect(const QuestConfig& quest, NamedIds& ids) {
    const auto* goal = quest.goal.get();
    // A goal's id is taken only when its concrete flag is set; without the flag the goal is not
    // tied to one talent, and the id field is left out of the check. The goals below follow the
    // same pattern with their own flags.
    if (const auto* g = dynamic_cast<const Goals::OpenTalentQuestGoal*>(goal); g && g->isConcreteTalent)
        ids.talents.insert(g->talentId);
    if (const auto* g = dynamic_cast<const Goals::ResourceMiningQuestGoal*>(goal); g && g->isConcreteItem)
        ids.items.insert(g->itemId);
    if (const auto* g = dynamic_cast<const Goals::SellResourceQuestGoal*>(goal); g && g->isConcreteItem)
        ids.items.insert(g->itemId);
    if (const auto* g = dynamic_cast<const Goals::IdleResourceMiningQuestGoal*>(goal); g && g->isConcreteItem)
        ids.items.insert(g->itemId);
    if (const auto* g = dynamic_cast<const Goals::BuyPlanetQuestGoal*>(goal); g && g->isOnConcretePlanet)
        ids.planets.insert(g->planetId);
    if (const auto* g = dynamic_cast<const Goals::StartArcadeSessionQuestGoal*>(goal); g && g->isConcretePlanet)
        ids.planets.insert(g->planetId);
    if (const auto* g = dynamic_cast<const Goals::StartIdleResourceMiningQuestGoal*>(goal); g && g->isConcretePlanet)
        ids.planets.insert(g->planetId);
    if (const auto* g = dynamic_cast<const Goals::OpenChestQuestGoal*>(goal); g && g->isConcreteChest)
        ids.chests.insert(g->chestId);
    if (const auto* g = dynamic_cast<const Goals::MeltResourceQuestGoal*>(goal); g && g->isConcreteRecipeId)
        ids.melting.insert(g->recipeId);
    if (const auto* g = dynamic_cast<const Goals::CraftResourceQuestGoal*>(goal); g && g->isConcreteRecipeId)
        ids.crafting.insert(g->recipeId);
    // A recipe to open is in one of the two databases.
    if (const auto* g = dynamic_cast<const Goals::OpenRecipeQuestGoal*>(goal); g && g->isConcreteRecipe)
        ids.melting.insert(g->recipeId);
    if (const auto* g = dynamic_cast<const Goals::MergeModuleQuestGoal*>(goal); g && g->isConcreteModule)
        ids.modules.insert(g->moduleId);
    // A quest has one goal and one blocker but a list of rewards, possibly of different classes.
    // Reward and blocker ids have no concrete flag and are collected whenever the class matches.
    for (const auto& reward : quest.rewards) {
        if (const auto* r = dynamic_cast<const Rewards::ChestQuestReward*>(reward.get())) ids.chests.insert(r->chestId);
        if (const auto* r = dynamic_cast<const Rewards::ResourceItemQuestReward*>(reward.get()))
            ids.items.insert(r->itemId);
        // Stars are a number and not an id, so the largest is kept: rewards of 2, 5 and 3 stars
        // leave 5.
        if (const auto* r = dynamic_cast<const Rewards::ShuttlesQuestReward*>(reward.get()))
            ids.maxStars = std::max(ids.maxStars, r->starsCount);
    }
    const auto* blocker = quest.blocker.get();
    if (const auto* b = dynamic_cast<const Blockers::OpenTalentQuestBlocker*>(blocker)) ids.talents.insert(b->talentId);
    if (const auto* b = dynamic_cast<const Blockers::OpenPlanetQuestBlocker*>(blocker)) ids.planets.insert(b->planetId);
    if (const auto* b = dynamic_cast<const Blockers::AddToLockedPlanetQuestBlocker*>(blocker))
        ids.planets.insert(b->planetId);
    if (const auto* b = dynamic_cast<const Blockers::FinishBaseQuestQuestBlocker*>(blocker))
        ids.baseQuests.insert(b->questId);
}

TEST(MissionsConfigReader, TheShippedMissionsNameOnlyThingsThatExist) {
    const MissionsConfig config = MissionsConfigReader::Load();
    EXPECT_EQ(config.playtimeSecondsForAmountRanges, (std::vector<int32_t>{600, 1800, 3600}));
    EXPECT_EQ(config.maxBaseMissionsCounter, 3);
    EXPECT_EQ(config.maxTemporaryMissionsCounter, 3);
    ASSERT_NE(config.questForTemporaryMissionsLaunch, nullptr);
    // Compares pointers: the launch quest has to be the very object held in the base list, not a
    // second one with the same id.
    EXPECT_EQ(config.questForTemporaryMissionsLaunch, config.GetBaseQuest("q_buy_p2"));
    // Summed to seconds instead of compared field by field, so 1 day and 24 hours are equally
    // good: 1 * 86400 and 24 * 3600 both give 86400.
    EXPECT_EQ(config.daysToUpdateTemporary * 86400 + config.hoursToUpdateTemporary * 3600 +
                  config.minutesToUpdateTemporary * 60 + config.secondsToUpdateTemporary,
              86400)
        << "daily";
    // The tutorials start and await these.
    for (const char* id : {"q_first_fuel", "q_mine_iron", "q_core_crystal", "q_open_drone", "q_open_planetology",
                           "q_buy_p2", "q_set_module"})
        EXPECT_NE(config.GetBaseQuest(id), nullptr) << id;

    // Base and temporary missions go into one collection, so every reference is checked the same
    // way whichever list it came from.
    NamedIds named;
    for (const auto& quest : config.baseQuests) Collect(*quest, named);
    // Holds the dynamic class of each temporary goal. Dereferencing inside typeid gives the actual
    // class and not the base, and ten quests sharing one goal class count once.
    std::set<std::type_index> temporaryGoals;
    for (const auto& quest : config.temporaryQuests) {
        Collect(*quest, named);
        temporaryGoals.insert(typeid(*quest->goal));
        EXPECT_EQ(quest->questType, Meta::Quests::AnalyticsQuestType::Temp) << quest->id;
    }
    // With the counter at 3 this asks for at least 6 different goal classes, twice as many as are
    // active at a time.
    EXPECT_GE(temporaryGoals.size(), 2u * static_cast<size_t>(config.maxTemporaryMissionsCounter))
        << "a refresh can draw missions of different goals";
    // The braced list copies the two vectors, but the quests are held by pointer and are the same
    // objects.
    for (const auto& list : {config.baseQuests, config.temporaryQuests}) {
        for (const auto& quest : list) {
            // Core reports name the item, not the planet; nothing reports idle-mining levels.
            const auto* core = dynamic_cast<const Goals::CoreResourceMiningQuestGoal*>(quest->goal.get());
            // The cast is null for other goal classes, so this fails only for a core mining goal
            // that is tied to a planet.
            EXPECT_FALSE(core && core->isOnConcretePlanet) << quest->id;
            // Here the class alone is refused, whatever its fields say: the goal would wait for a
            // report that does not come.
            EXPECT_EQ(dynamic_cast<const Goals::LevelUpIdleResourceMiningQuestGoal*>(quest->goal.get()), nullptr)
                << quest->id;
        }
    }

    const auto tree = Meta::Talents::Configs::TalentTreeDataReader::Load();
    // Talents and chests are gathered into id sets, while the other databases are asked through
    // their own lookups.
    std::set<std::string> talents;
    for (const auto& node : tree.allTalents) talents.insert(node->id);
    const auto items = Game::Items::Configs::ItemsDatabaseReader::Load();
    const auto planets = Game::Planet::Configs::PlanetsDataBaseReader::Load();
    const auto chests = Meta::Chests::Configs::ChestDatabaseReader::Load();
    std::set<std::string> chestIds;
    for (const auto& chest : chests.Chests) chestIds.insert(chest->Id);
    const auto melting = Meta::RecipeExecution::Configs::RecipesDatabaseReader::LoadMelting();
    const auto crafting = Meta::RecipeExecution::Configs::RecipesDatabaseReader::LoadCrafting();
    const auto modules = Meta::Modules::Configs::ModulesDatabaseReader::LoadModules();
    const auto shuttles = Meta::Shuttles::Configs::ShuttlesConfigReader::Load();
    // Takes the database as auto so that one lambda serves both the melting and the crafting
    // recipes. It scans the whole list for each id, which is fine at the size of a test.
    const auto hasRecipe = [&](const auto& database, const std::string& id) {
        for (const auto& recipe : database.GetAllRecipes())
            if (recipe->id == id) return true;
        return false;
    };

    // EXPECT and not ASSERT in these loops, so a single run lists all broken references, each with
    // its kind and id.
    for (const auto& id : named.talents) EXPECT_TRUE(talents.count(id)) << "talent " << id;
    for (const auto& id : named.items) EXPECT_NE(items.GetItem(id), nullptr) << "item " << id;
    // A planet is looked up by index, and a negative index means it is not there.
    for (const auto& id : named.planets) EXPECT_GE(planets.GetIndex(id), 0) << "planet " << id;
    for (const auto& id : named.chests) EXPECT_TRUE(chestIds.count(id)) << "chest " << id;
    for (const auto& id : named.melting)
        EXPECT_TRUE(hasRecipe(melting, id) || hasRecipe(crafting, id)) << "recipe " << id;
    // Stricter than the loop above: a goal to craft needs a crafting recipe, and one found only
    // among the melting recipes does not count.
    for (const auto& id : named.crafting) EXPECT_TRUE(hasRecipe(crafting, id)) << "crafting recipe " << id;
    for (const auto& id : named.modules) EXPECT_NE(modules.GetItem(id), nullptr) << "module " << id;
    // The highest reward may equal the number of star levels the shuttle config covers, but not
    // exceed it.
    EXPECT_LE(named.maxStars, shuttles.InfoToStarsCount()) << "shuttle stars";
    // Guards the loops above against passing for lack of input: over an empty set they would run
    // zero times and report nothing.
    EXPECT_FALSE(named.talents.empty());
    EXPECT_FALSE(named.planets.empty());
}

// One quest per case, in a base list beside a launch quest.
std::string BaseWith(const std::string& quest) {
    // The launch quest comes first because the missions text names q_launch, which has to be found
    // among the base quests. The quest under test then has index 1. An empty argument leaves the
    // launch quest alone and also drops the comma, which would otherwise make the JSON invalid.
    return R"({"quests": [{"id": "q_launch", "questType": "Tutorial",
        "goal": {"class": "BurnFuelQuestGoal", "amountRange": [{"min": 1, "max": 1}]}})" +
           (quest.empty() ? std::string() : ", " + quest) + "]}";
}

// A valid missions text for the cases that test something else: rising thresholds, a refresh after
// one day, and a launch quest id that BaseWith supplies.
const char* Missions = R"({"playtimeSecondsForAmountRanges": [600, 1800], "maxBaseMissionsCounter": 3,
    "questForTemporaryMissionsLaunch": "q_launch", "maxTemporaryMissionsCounter": 3, "daysToUpdateTemporary": 1,
    "hoursToUpdateTemporary": 0, "minutesToUpdateTemporary": 0, "secondsToUpdateTemporary": 0})";

// Parses the three texts and reads them together, with no file involved. The path given to each
// Parse call is what error messages start with, and the refusal test compares against it, so these
// names and the expected messages have to change together.
MissionsConfig Read(const std::string& missions, const std::string& base, const std::string& temporary) {
    return MissionsConfigReader::FromAssets(
        engine::DataAsset::Parse("configs/quests/missions_config.json", missions),
        engine::DataAsset::Parse("configs/quests/base_quests.json", base),
        engine::DataAsset::Parse("configs/quests/temporary_quests.json", temporary));
}

// goal is a complete JSON object. more is spliced in directly behind it, so it is either empty or
// starts with a comma, as in , "rewards": [...]. The id is fixed to q_x, the name the expected
// messages quote.
std::string Quest(const std::string& goal, const std::string& more = "") {
    return R"({"id": "q_x", "questType": "Const", "goal": )" + goal + more + "}";
}

// Reads one quest with a name, rewards and a blocker beside a launch quest that has none of them,
// so both the filled and the absent form of the optional members are covered.
TEST(MissionsConfigReader, ReadsGoalsRewardsAndBlockersByTheirClass) {
    const MissionsConfig config =
        Read(Missions,
             BaseWith(Quest(R"({"class": "SetModuleQuestGoal", "isConcreteType": true, "moduleType": "Capacity",
                          "isEndless": true, "amountRange": [{"min": 9, "max": 3}, {"min": -2, "max": 5}]})",
                            R"(, "questName": "Equip", "rewards": [{"class": "ChestQuestReward", "chestId": "chest_1",
                          "amountRange": [{"min": 1, "max": 1}]}, {"class": "HardQuestReward",
                          "amountRange": [{"min": 0, "max": 7}]}],
                          "blocker": {"class": "FinishBaseQuestQuestBlocker", "questId": "q_launch"})")),
             R"({"quests": []})");
    const auto quest = config.GetBaseQuest("q_x");
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->questName, "Equip");
    // The class string in the JSON decides which C++ type is created, and this cast succeeds only
    // if it was the right one.
    const auto* goal = dynamic_cast<const Goals::SetModuleQuestGoal*>(quest->goal.get());
    ASSERT_NE(goal, nullptr);
    EXPECT_TRUE(goal->IsConcreteType());
    // The text "Capacity" has to arrive as the enum value.
    EXPECT_EQ(goal->ModuleType(), Meta::Modules::Data::ModuleCategory::Capacity);
    EXPECT_TRUE(goal->IsEndless());
    // Both ranges are kept. ASSERT, because the lines below index into the list.
    ASSERT_EQ(goal->AmountRange().size(), 2u);
    EXPECT_EQ(goal->AmountRange()[0].min, 9);
    EXPECT_EQ(goal->AmountRange()[0].max, 3) << "a reversed range and one below 1 are read as they are";
    ASSERT_EQ(quest->rewards.size(), 2u);
    // A cast to a reference throws std::bad_cast for the wrong class, which fails the test without
    // a separate null check.
    EXPECT_EQ(dynamic_cast<const Rewards::ChestQuestReward&>(*quest->rewards[0]).ChestId(), "chest_1");
    // The range (0, 7) is accepted although one bound is 0: it always gives the other bound, and 7
    // is a whole number of at least 1.
    EXPECT_EQ(quest->rewards[1]->AmountRange()[0].max, 7);
    const auto* blocker = dynamic_cast<const Blockers::FinishBaseQuestQuestBlocker*>(quest->blocker.get());
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->QuestId(), "q_launch");
    // Rewards and blocker may be left out. The blocker is then null and the reward list empty, so
    // code using a quest has to expect both.
    EXPECT_EQ(config.GetBaseQuest("q_launch")->blocker, nullptr);
    EXPECT_TRUE(config.GetBaseQuest("q_launch")->rewards.empty());
}

TEST(MissionsConfigReader, RefusesWhatCannotWorkNamingTheFileAndTheValue) {
    struct Case {
        // The texts of the three files, in the order Read takes them.
        std::string missions, base, temporary;
        std::string error;  // the whole message begins with the file and the pointer
    };
    // Used by the rows that are not about temporary quests. One row replaces it with a list
    // holding tq_a and names that as the launch quest: the id exists, yet it is refused, because
    // the launch quest is looked for among the base quests alone.
    const std::string temporary = R"({"quests": []})";
    // Left open after the key, so each use adds the array of ranges and the closing brace of the
    // goal.
    const std::string burn = R"({"class": "BurnFuelQuestGoal", "amountRange": )";
    // Each row breaks one rule in otherwise valid input, so the message can be traced to it. In
    // the second row the range (1, 2) is fine and (-3, 0) is not, so the path has to point at
    // index 1. (0, 2.5) fails because 2.5 is not whole, and (0.5, 0) shows that rewards follow the
    // same rule as goals. Later rows cover names, ids, references and the missions text itself.
    const std::vector<Case> cases = {
        // A bound of exactly 0 gives the other bound untouched: it must be a whole number of 1 or more.
        {Missions, BaseWith(Quest(burn + R"([{"min": 0, "max": 0}]})")), temporary,
         "configs/quests/base_quests.json: /quests/1/goal/amountRange/0: quest \"q_x\": the range (0, 0) would always "
         "give 0"},
        {Missions, BaseWith(Quest(burn + R"([{"min": 1, "max": 2}, {"min": -3, "max": 0}]})")), temporary,
         "/quests/1/goal/amountRange/1: quest \"q_x\": the range (-3, 0) would always give -3"},
        {Missions, BaseWith(Quest(burn + R"([{"min": 0, "max": 2.5}]})")), temporary,
         "quest \"q_x\": the range (0, 2.5) would always give 2.5"},
        {Missions,
         BaseWith(Quest(burn + R"([{"min": 1, "max": 1}]})",
                        R"(, "rewards": [{"class": "CoinsQuestReward", "amountRange": [{"min": 0.5, "max": 0}]}])")),
         temporary, "/quests/1/rewards/0/amountRange/0: quest \"q_x\": the range (0.5, 0)"},
        {Missions, BaseWith(Quest(burn + "[]}")), temporary,
         "/quests/1/goal/amountRange: quest \"q_x\": expected at least one amount range"},
        {Missions, BaseWith(Quest(R"({"class": "FlyQuestGoal", "amountRange": [{"min": 1, "max": 1}]})")), temporary,
         "/quests/1/goal/class: unknown goal class \"FlyQuestGoal\""},
        {Missions,
         BaseWith(Quest(
             R"({"class": "OpenTalentQuestGoal", "isConcreteTalnet": true, "amountRange": [{"min": 1, "max": 1}]})")),
         temporary, "/quests/1/goal/isConcreteTalnet: unknown key \"isConcreteTalnet\""},
        {Missions,
         BaseWith(Quest(
             R"({"class": "OpenTalentQuestGoal", "isConcreteTalent": true, "amountRange": [{"min": 1, "max": 1}]})")),
         temporary, "/quests/1/goal: quest \"q_x\": a concrete goal names its talentId"},
        {Missions,
         BaseWith(R"({"id": "q_launch", "questType": "Const", "goal": )" + burn + R"([{"min": 1, "max": 1}]}})"),
         temporary, "/quests/1/id: the quest id \"q_launch\" is used twice"},
        {Missions, BaseWith(R"({"id": "q_y", "questType": "Const"})"), temporary, "/quests/1/goal: missing member"},
        {Missions,
         BaseWith(Quest(burn + R"([{"min": 1, "max": 1}]})",
                        R"(, "blocker": {"class": "FinishBaseQuestQuestBlocker", "questId": "q_nope"})")),
         temporary, "/quests/1/blocker/questId: no base quest \"q_nope\""},
        {Missions,
         BaseWith(Quest(
             burn + R"([{"min": 1, "max": 1}]})",
             R"(, "rewards": [{"class": "ShuttlesQuestReward", "starsCount": 0, "amountRange": [{"min": 1, "max": 1}]}])")),
         temporary, "/quests/1/rewards/0/starsCount: a shuttle has 1 star or more"},
        {R"({"playtimeSecondsForAmountRanges": [], "maxBaseMissionsCounter": 3, "questForTemporaryMissionsLaunch": "q_launch",
            "maxTemporaryMissionsCounter": 3, "daysToUpdateTemporary": 1, "hoursToUpdateTemporary": 0,
            "minutesToUpdateTemporary": 0, "secondsToUpdateTemporary": 0})",
         BaseWith(""), temporary,
         "missions_config.json: /playtimeSecondsForAmountRanges: expected at least one threshold"},
        {R"({"playtimeSecondsForAmountRanges": [600, 600], "maxBaseMissionsCounter": 3, "questForTemporaryMissionsLaunch": "q_launch",
            "maxTemporaryMissionsCounter": 3, "daysToUpdateTemporary": 1, "hoursToUpdateTemporary": 0,
            "minutesToUpdateTemporary": 0, "secondsToUpdateTemporary": 0})",
         BaseWith(""), temporary, "/playtimeSecondsForAmountRanges/1: the thresholds rise"},
        {R"({"playtimeSecondsForAmountRanges": [600], "maxBaseMissionsCounter": 3, "questForTemporaryMissionsLaunch": "tq_a",
            "maxTemporaryMissionsCounter": 3, "daysToUpdateTemporary": 1, "hoursToUpdateTemporary": 0,
            "minutesToUpdateTemporary": 0, "secondsToUpdateTemporary": 0})",
         BaseWith(""),
         R"({"quests": [{"id": "tq_a", "questType": "Temp", "goal": )" + burn + R"([{"min": 1, "max": 1}]}}]})",
         "/questForTemporaryMissionsLaunch: no base quest \"tq_a\""},
        {R"({"playtimeSecondsForAmountRanges": [600], "maxBaseMissionsCounter": -1, "questForTemporaryMissionsLaunch": "q_launch",
            "maxTemporaryMissionsCounter": 3, "daysToUpdateTemporary": 1, "hoursToUpdateTemporary": 0,
            "minutesToUpdateTemporary": 0, "secondsToUpdateTemporary": 0})",
         BaseWith(""), temporary, "/maxBaseMissionsCounter: expected 0 or more"},
    };
    // Rows are independent, as each parses its own three texts.
    for (const auto& c : cases) {
        try {
            // The result is dropped, as a row passes only by throwing. An exception of another
            // type is not caught here and fails the test as a whole.
            Read(c.missions, c.base, c.temporary);
            // Records the failure and lets the loop go on, so one run shows every row that was
            // wrongly accepted.
            ADD_FAILURE() << "accepted; expected: " << c.error;
        } catch (const engine::DataAssetError& error) {
            // Looks for the expected text anywhere in the message, so a row may leave out the file
            // name or the end of the sentence. On a mismatch the full message is printed.
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }
    // The rules that stay: a reversed range, bounds below 1 away from 0, fractional bounds away from 0.
    EXPECT_NO_THROW(Read(
        Missions, BaseWith(Quest(burn + R"([{"min": 9, "max": 3}, {"min": -2, "max": 5}, {"min": 2.5, "max": 4}]})")),
        temporary));
}

}  // namespace
