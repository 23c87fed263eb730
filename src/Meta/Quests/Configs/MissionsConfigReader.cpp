/*
 * Turns three parsed JSON assets into one checked MissionsConfig, stopping at the first value it
 * refuses. FromAssets reads the settings, then both quest lists, and only then resolves references
 * between quests, because those need the complete base list. ReadQuest looks up the "class" text
 * of each goal, reward and blocker in a table of reader functions, which create the object and
 * fill the fields of that class. ReadQuest itself then fills what goals or rewards have in common.
 * Adding a class means adding a table entry, and adding a key means listing it in the matching
 * RejectUnknown call.
 */
#include "Meta/Quests/Configs/MissionsConfigReader.h"

#include "Meta/Quests/Configs/Blockers/AddToLockedPlanetQuestBlocker.h"
#include "Meta/Quests/Configs/Blockers/FinishBaseQuestQuestBlocker.h"
#include "Meta/Quests/Configs/Blockers/OpenPlanetQuestBlocker.h"
#include "Meta/Quests/Configs/Blockers/OpenTalentQuestBlocker.h"
#include "Meta/Quests/Configs/Goals/BurnFuelQuestGoal.h"
#include "Meta/Quests/Configs/Goals/BuyPlanetQuestGoal.h"
#include "Meta/Quests/Configs/Goals/CoreResourceMiningQuestGoal.h"
#include "Meta/Quests/Configs/Goals/CraftResourceQuestGoal.h"
#include "Meta/Quests/Configs/Goals/FlightDistanceQuestGoal.h"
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
#include "Meta/Quests/Configs/Goals/SoftCurrencyMiningQuestGoal.h"
#include "Meta/Quests/Configs/Goals/StartArcadeSessionQuestGoal.h"
#include "Meta/Quests/Configs/Goals/StartIdleResourceMiningQuestGoal.h"
#include "Meta/Quests/Configs/Goals/StartSessionQuestGoal.h"
#include "Meta/Quests/Configs/Rewards/BattlePassPointsQuestReward.h"
#include "Meta/Quests/Configs/Rewards/ChestQuestReward.h"
#include "Meta/Quests/Configs/Rewards/CoinsQuestReward.h"
#include "Meta/Quests/Configs/Rewards/HardQuestReward.h"
#include "Meta/Quests/Configs/Rewards/ResourceItemQuestReward.h"
#include "Meta/Quests/Configs/Rewards/ShuttlesQuestReward.h"
#include "Meta/Quests/Configs/Rewards/TrophyRoadPointsQuestReward.h"
#include "Utils/EnumTable.h"
#include "Utils/ValueText.h"
#include "platform/engine/DataAsset.h"

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace Meta::Quests::Configs {
namespace {

using engine::DataNode;

// This key is accepted in every object passed to RejectUnknown and its value is never looked at,
// so authors can leave remarks there.
constexpr const char* NotesKey = "notes";

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A misspelt flag would silently make a goal count every report.
void RejectUnknown(const DataNode& node, const std::vector<std::string>& known) {
    // Compares every key of the object with the accepted ones. The comparison is exact, so a key
    // that differs only in letter case is refused too. The failure is raised on the offending
    // value rather than on the object, so the reported position leads to the key itself.
    for (const auto& [key, value] : node.Members()) {
        if (key == NotesKey) continue;
        bool listed = false;
        for (const auto& name : known) listed = listed || name == key;
        if (!listed) value.Fail("unknown key " + Quoted(key));
    }
}

// Maps the node's text to an enum value through the name table of E. The text must match a name
// exactly. On a miss the message lists all names in the table, which is why the list is only built
// after the look-up has failed. Fail has to leave the function by throwing, as there is no value
// to return after it.
template <Utils::NamedEnum E>
E ReadEnum(const DataNode& node) {
    const auto& table = Utils::EnumTable<E>::Get();
    const std::string text = node.String();
    if (const auto found = table.byName.find(text); found != table.byName.end()) return found->second;
    std::string known;
    for (const auto name : table.names) known += (known.empty() ? "" : ", ") + std::string(name);
    node.Fail("unknown value " + Quoted(text) + " (one of " + known + ")");
}

// Refuses only the empty text; whether the id refers to something that exists is not checked here.
// The caller passes the noun for the message: "a quest id" gives "expected a quest id".
std::string ReadId(const DataNode& node, const std::string& what) {
    std::string id = node.String();
    if (id.empty()) node.Fail("expected " + what);
    return id;
}

// Takes the parent and the key instead of the value node, so that the failure can be raised on the
// value while callers name the key once. 0 is accepted.
int32_t ReadNotNegative(const DataNode& node, const char* key) {
    const int32_t value = node[key].Int();
    if (value < 0) node[key].Fail("expected 0 or more");
    return value;
}

// The test for >= 1 comes on top of the floor test because 0 and -2 are whole as well. So 3
// passes, while 2.5, 0.5 and 0 do not.
bool IsWholeAndPositive(float value) { return value >= 1 && std::floor(value) == value; }

// A bound of exactly 0 makes the draw return the other bound untouched, without the
// reading of 0 or below as 1 and without rounding.
std::vector<QuestAmountRange> ReadRanges(const DataNode& node, const std::string& questId) {
    // Reads the list shared in form by goals and rewards. For example (0, 5) is accepted and
    // always yields 5, (0, 2.5) is refused because 2.5 would be handed out unrounded, and (0, 0)
    // is refused because the bound given would be 0. A range such as (-3, 4) passes, since neither
    // bound is exactly 0 and the draw then reads -3 as 1.
    std::vector<QuestAmountRange> ranges;
    for (const auto& item : node.Items()) {
        RejectUnknown(item, {"min", "max"});
        const QuestAmountRange range(item["min"].Float(), item["max"].Float());
        if (range.min == 0 || range.max == 0) {
            // Picks the bound in the same order as QuestAmountRange::GetRandomAmount, which tests
            // min before max. If that order or its zero rule changes, this check has to follow.
            const float given = range.min == 0 ? range.max : range.min;
            if (!IsWholeAndPositive(given))
                item.Fail("quest " + Quoted(questId) + ": the range (" + Utils::ValueText::Of(range.min) + ", " +
                          Utils::ValueText::Of(range.max) + ") would always give " + Utils::ValueText::Of(given) +
                          "; beside a bound of 0 the other is a whole number of 1 or more");
        }
        ranges.push_back(range);
    }
    // An empty list would leave nothing to draw an amount from, whatever the playtime band.
    if (ranges.empty()) node.Fail("quest " + Quoted(questId) + ": expected at least one amount range");
    return ranges;
}

using GoalReader = std::function<std::shared_ptr<Goals::QuestGoal>(const DataNode&, const std::string& questId)>;

// Builds the reader for a goal class with no fields of its own. "name", "isEndless" and
// "amountRange" are listed as accepted although they are not read here, because ReadQuest reads
// them from the same node after this reader returns.
template <class G>
GoalReader Plain() {
    return [](const DataNode& node, const std::string&) {
        RejectUnknown(node, {"class", "name", "isEndless", "amountRange"});
        return std::make_shared<G>();
    };
}

// Builds the reader for a goal that can be narrowed to one id. The flag and the id are passed as
// member pointers along with their JSON keys, so one template serves goals whose fields have
// different names. G is deduced from those pointers, which therefore must belong to the same
// class.
template <class G>
GoalReader OnOne(const char* flagKey, bool G::*flag, const char* idKey, std::string G::*id) {
    // Copies the keys and member pointers into the closure, as the reader is called long after
    // OnOne has returned. The keys are copied as bare pointers, so the texts must outlive the
    // table; string literals do.
    return [=](const DataNode& node, const std::string& questId) {
        RejectUnknown(node, {"class", "name", "isEndless", "amountRange", flagKey, idKey});
        auto goal = std::make_shared<G>();
        (*goal).*flag = node.Bool(flagKey, false);
        (*goal).*id = node.String(idKey, "");
        // With the flag set, an absent id has become "" by now and is refused together with one
        // written as "". With the flag off, the id may be missing, and one that is present is
        // stored all the same.
        if ((*goal).*flag && ((*goal).*id).empty())
            node.Fail("quest " + Quoted(questId) + ": a concrete goal names its " + idKey);
        return goal;
    };
}

// Needs its own reader because the narrowing value is an enum, which has no empty state to test as
// OnOne does with text. Presence of the key is tested instead.
GoalReader SetModule() {
    return [](const DataNode& node, const std::string&) {
        RejectUnknown(node, {"class", "name", "isEndless", "amountRange", "isConcreteType", "moduleType"});
        auto goal = std::make_shared<Goals::SetModuleQuestGoal>();
        goal->isConcreteType = node.Bool("isConcreteType", false);
        // A moduleType that is present is parsed even when isConcreteType is false, so a misspelt
        // category is refused either way. When it is absent and the flag is off, the goal keeps
        // the default of its class.
        if (node.Has("moduleType"))
            goal->moduleType = ReadEnum<Modules::Data::ModuleCategory>(node["moduleType"]);
        else if (goal->isConcreteType)
            node.Fail("a concrete goal names its moduleType");
        return goal;
    };
}

const std::map<std::string, GoalReader>& GoalReaders() {
    using namespace Goals;
    // Built on the first call and kept for the rest of the program. FindClass hands out references
    // to entries of this map, so it must not become a temporary. The keys are the texts expected
    // in "class" and must match exactly.
    static const std::map<std::string, GoalReader> readers = {
        {"BurnFuelQuestGoal", Plain<BurnFuelQuestGoal>()},
        {"CoreResourceMiningQuestGoal", OnOne("isOnConcretePlanet", &CoreResourceMiningQuestGoal::isOnConcretePlanet,
                                              "planetId", &CoreResourceMiningQuestGoal::planetId)},
        {"CraftResourceQuestGoal", OnOne("isConcreteRecipeId", &CraftResourceQuestGoal::isConcreteRecipeId, "recipeId",
                                         &CraftResourceQuestGoal::recipeId)},
        {"FlightDistanceQuestGoal", Plain<FlightDistanceQuestGoal>()},
        {"IdleResourceMiningQuestGoal", OnOne("isConcreteItem", &IdleResourceMiningQuestGoal::isConcreteItem, "itemId",
                                              &IdleResourceMiningQuestGoal::itemId)},
        {"LevelUpIdleResourceMiningQuestGoal",
         OnOne("isOnConcretePlanet", &LevelUpIdleResourceMiningQuestGoal::isOnConcretePlanet, "planetId",
               &LevelUpIdleResourceMiningQuestGoal::planetId)},
        {"MeltResourceQuestGoal", OnOne("isConcreteRecipeId", &MeltResourceQuestGoal::isConcreteRecipeId, "recipeId",
                                        &MeltResourceQuestGoal::recipeId)},
        {"OpenChestQuestGoal",
         OnOne("isConcreteChest", &OpenChestQuestGoal::isConcreteChest, "chestId", &OpenChestQuestGoal::chestId)},
        {"OpenRecipeQuestGoal",
         OnOne("isConcreteRecipe", &OpenRecipeQuestGoal::isConcreteRecipe, "recipeId", &OpenRecipeQuestGoal::recipeId)},
        {"OpenTalentQuestGoal",
         OnOne("isConcreteTalent", &OpenTalentQuestGoal::isConcreteTalent, "talentId", &OpenTalentQuestGoal::talentId)},
        {"ResourceMiningQuestGoal",
         OnOne("isConcreteItem", &ResourceMiningQuestGoal::isConcreteItem, "itemId", &ResourceMiningQuestGoal::itemId)},
        {"SellResourceQuestGoal",
         OnOne("isConcreteItem", &SellResourceQuestGoal::isConcreteItem, "itemId", &SellResourceQuestGoal::itemId)},
        {"SetModuleQuestGoal", SetModule()},
        {"SoftCurrencyMiningQuestGoal", Plain<SoftCurrencyMiningQuestGoal>()},
        {"StartArcadeSessionQuestGoal", OnOne("isConcretePlanet", &StartArcadeSessionQuestGoal::isConcretePlanet,
                                              "planetId", &StartArcadeSessionQuestGoal::planetId)},
        {"StartSessionQuestGoal", Plain<StartSessionQuestGoal>()},
        {"StartIdleResourceMiningQuestGoal",
         OnOne("isConcretePlanet", &StartIdleResourceMiningQuestGoal::isConcretePlanet, "planetId",
               &StartIdleResourceMiningQuestGoal::planetId)},
        {"BuyPlanetQuestGoal", OnOne("isOnConcretePlanet", &BuyPlanetQuestGoal::isOnConcretePlanet, "planetId",
                                     &BuyPlanetQuestGoal::planetId)},
        {"MergeModuleQuestGoal", OnOne("isConcreteModule", &MergeModuleQuestGoal::isConcreteModule, "moduleId",
                                       &MergeModuleQuestGoal::moduleId)}};
    return readers;
}

using RewardReader = std::function<std::shared_ptr<Rewards::QuestReward>(const DataNode&)>;

// Builds the reader for rewards that differ by class alone. Unlike goals, rewards accept neither
// "name" nor "isEndless".
template <class R>
RewardReader PlainReward() {
    return [](const DataNode& node) {
        RejectUnknown(node, {"class", "amountRange"});
        return std::make_shared<R>();
    };
}

// Builds the reader for a reward bound to one id. There is no flag as with goals: the id is
// required, and an empty one fails with, for example, "expected the chestId".
template <class R>
RewardReader RewardOf(const char* idKey, std::string R::*id) {
    return [=](const DataNode& node) {
        RejectUnknown(node, {"class", "amountRange", idKey});
        auto reward = std::make_shared<R>();
        (*reward).*id = ReadId(node[idKey], std::string("the ") + idKey);
        return reward;
    };
}

const std::map<std::string, RewardReader>& RewardReaders() {
    using namespace Rewards;
    static const std::map<std::string, RewardReader> readers = {
        {"BattlePassPointsQuestReward", PlainReward<BattlePassPointsQuestReward>()},
        {"ChestQuestReward", RewardOf("chestId", &ChestQuestReward::chestId)},
        {"CoinsQuestReward", PlainReward<CoinsQuestReward>()},
        {"HardQuestReward", PlainReward<HardQuestReward>()},
        {"ResourceItemQuestReward", RewardOf("itemId", &ResourceItemQuestReward::itemId)},
        {"ShuttlesQuestReward",
         [](const DataNode& node) -> std::shared_ptr<QuestReward> {
             // Written out in place because its extra field is a number with a lower limit, which
             // RewardOf cannot express. The class default of 1 star does not stand in for the key
             // here, as the field is overwritten from the node.
             RejectUnknown(node, {"class", "amountRange", "starsCount"});
             auto reward = std::make_shared<ShuttlesQuestReward>();
             reward->starsCount = node["starsCount"].Int();
             if (reward->starsCount < 1) node["starsCount"].Fail("a shuttle has 1 star or more");
             return reward;
         }},
        {"TrophyRoadPointsQuestReward", PlainReward<TrophyRoadPointsQuestReward>()}};
    return readers;
}

using BlockerReader = std::function<std::shared_ptr<Blockers::QuestBlocker>(const DataNode&)>;

// Works as RewardOf does, but a blocker has no amount, so an "amountRange" beside it is refused as
// an unknown key.
template <class B>
BlockerReader BlockerOf(const char* idKey, std::string B::*id) {
    return [=](const DataNode& node) {
        RejectUnknown(node, {"class", idKey});
        auto blocker = std::make_shared<B>();
        (*blocker).*id = ReadId(node[idKey], std::string("the ") + idKey);
        return blocker;
    };
}

// FinishBaseQuestQuestBlocker is the one kind here whose id is later checked against the loaded
// quests, in CheckFinishedQuestBlockers. The ids of the others are only required to be non-empty.
const std::map<std::string, BlockerReader>& BlockerReaders() {
    using namespace Blockers;
    static const std::map<std::string, BlockerReader> readers = {
        {"FinishBaseQuestQuestBlocker", BlockerOf("questId", &FinishBaseQuestQuestBlocker::questId)},
        {"OpenPlanetQuestBlocker", BlockerOf("planetId", &OpenPlanetQuestBlocker::planetId)},
        {"OpenTalentQuestBlocker", BlockerOf("talentId", &OpenTalentQuestBlocker::talentId)},
        {"AddToLockedPlanetQuestBlocker", BlockerOf("planetId", &AddToLockedPlanetQuestBlocker::planetId)}};
    return readers;
}

// Picks the reader for the class the node names; the caller then runs it on the same node. The
// result is a reference into the given map, so that map has to outlive its use. The word in `what`
// only serves the message, which lists the known classes in the sorted order of the map.
template <class Reader>
const Reader& FindClass(const DataNode& node, const std::map<std::string, Reader>& readers, const char* what) {
    const std::string name = node["class"].String();
    if (const auto found = readers.find(name); found != readers.end()) return found->second;
    std::string known;
    for (const auto& [known_name, reader] : readers) known += (known.empty() ? "" : ", ") + known_name;
    node["class"].Fail("unknown " + std::string(what) + " class " + Quoted(name) + " (one of " + known + ")");
}

// Reads one quest on its own. References to other quests are left unresolved here, since the quest
// referred to may come later in the list.
std::shared_ptr<const QuestConfig> ReadQuest(const DataNode& node) {
    RejectUnknown(node, {"id", "questName", "questType", "goal", "rewards", "blocker"});
    auto quest = std::make_shared<QuestConfig>();
    // Read before the goal and the rewards because their failure messages quote the quest id.
    quest->id = ReadId(node["id"], "a quest id");
    quest->questName = node.String("questName", "");
    quest->questType = ReadEnum<AnalyticsQuestType>(node["questType"]);

    const DataNode goalNode = node["goal"];
    // Tested before the class look-up so that a goal of the wrong form is reported with the quest
    // it belongs to.
    if (!goalNode.IsObject()) goalNode.Fail("quest " + Quoted(quest->id) + ": a quest has one goal");
    // The reader returns a goal with only its class-specific fields set. The goal is still mutable
    // at this point; the shared fields must be written before it is moved into the quest, which
    // holds it as a pointer to const.
    auto goal = FindClass(goalNode, GoalReaders(), "goal")(goalNode, quest->id);
    // Unnamed goals are named after their class, as a fresh asset of that class would be.
    goal->name = goalNode.String("name", goalNode["class"].String());
    goal->isEndless = goalNode.Bool("isEndless", false);
    goal->amountRange = ReadRanges(goalNode["amountRange"], quest->id);
    quest->goal = std::move(goal);

    // Without the key the list stays empty, so a quest may have no rewards. When there are some,
    // the order of the file is kept.
    if (node.Has("rewards")) {
        for (const auto& rewardNode : node["rewards"].Items()) {
            auto reward = FindClass(rewardNode, RewardReaders(), "reward")(rewardNode);
            reward->amountRange = ReadRanges(rewardNode["amountRange"], quest->id);
            quest->rewards.push_back(std::move(reward));
        }
    }
    // A missing key and an explicit null mean the same and leave the pointer empty.
    if (node.Has("blocker") && !node["blocker"].IsNull()) {
        const DataNode blockerNode = node["blocker"];
        quest->blocker = FindClass(blockerNode, BlockerReaders(), "blocker")(blockerNode);
    }
    return quest;
}

// Reads one list in file order, adding exactly one quest per item. CheckFinishedQuestBlockers
// relies on this to find the node of a quest by its index.
QuestConfigList ReadQuests(const engine::DataAsset& asset) {
    const DataNode root = asset.Root();
    RejectUnknown(root, {"quests"});
    QuestConfigList quests;
    // Holds the ids of this call only, so a base quest and a temporary quest may share an id. On a
    // repeat, the later quest is the one reported.
    std::set<std::string> ids;
    for (const auto& node : root["quests"].Items()) {
        auto quest = ReadQuest(node);
        if (!ids.insert(quest->id).second) node["id"].Fail("the quest id " + Quoted(quest->id) + " is used twice");
        quests.push_back(std::move(quest));
    }
    return quests;
}

// Makes sure that each blocker waiting for a base quest names one that exists. The quests checked
// may be of either list, but the ids are always looked up in config.baseQuests, so that list has
// to be filled before the call.
void CheckFinishedQuestBlockers(const engine::DataAsset& asset, const QuestConfigList& quests,
                                const MissionsConfig& config) {
    const auto nodes = asset.Root()["quests"].Items();
    // Index i addresses the same quest in both sequences, so `asset` must be the one `quests` was
    // read from. The nodes are needed again only to give a failure its position.
    for (size_t i = 0; i < quests.size(); ++i) {
        // The cast yields null both for a quest without a blocker and for one with a blocker of
        // another kind, so one test skips both.
        const auto* blocker = dynamic_cast<const Blockers::FinishBaseQuestQuestBlocker*>(quests[i]->blocker.get());
        if (!blocker) continue;
        bool known = false;
        for (const auto& base : config.baseQuests) known = known || base->id == blocker->questId;
        if (!known) nodes[i]["blocker"]["questId"].Fail("no base quest " + Quoted(blocker->questId));
    }
}

}  // namespace

MissionsConfig MissionsConfigReader::FromAssets(const engine::DataAsset& missions, const engine::DataAsset& baseQuests,
                                                const engine::DataAsset& temporaryQuests) {
    // The order of the steps matters from the quest lists on: both are read first, then blockers
    // are checked, then the launch quest is resolved against the base quests.
    const DataNode root = missions.Root();
    RejectUnknown(root, {"playtimeSecondsForAmountRanges", "maxBaseMissionsCounter", "questForTemporaryMissionsLaunch",
                         "maxTemporaryMissionsCounter", "daysToUpdateTemporary", "hoursToUpdateTemporary",
                         "minutesToUpdateTemporary", "secondsToUpdateTemporary", "hardRewardIcon"});
    MissionsConfig config;
    const DataNode thresholds = root["playtimeSecondsForAmountRanges"];
    for (const auto& item : thresholds.Items()) {
        const int32_t seconds = item.Int();
        if (seconds < 0) item.Fail("expected 0 or more seconds");
        // Equal neighbours are refused as well as falling ones: 0, 600, 1200 passes, while 0, 600,
        // 600 fails at the third item. The emptiness test must come first, because back() on an
        // empty vector is undefined.
        if (!config.playtimeSecondsForAmountRanges.empty() && seconds <= config.playtimeSecondsForAmountRanges.back())
            item.Fail("the thresholds rise");
        config.playtimeSecondsForAmountRanges.push_back(seconds);
    }
    // With no threshold the band look-up has no answer.
    if (config.playtimeSecondsForAmountRanges.empty()) thresholds.Fail("expected at least one threshold");
    config.maxBaseMissionsCounter = ReadNotNegative(root, "maxBaseMissionsCounter");
    config.maxTemporaryMissionsCounter = ReadNotNegative(root, "maxTemporaryMissionsCounter");
    config.daysToUpdateTemporary = ReadNotNegative(root, "daysToUpdateTemporary");
    config.hoursToUpdateTemporary = ReadNotNegative(root, "hoursToUpdateTemporary");
    config.minutesToUpdateTemporary = ReadNotNegative(root, "minutesToUpdateTemporary");
    config.secondsToUpdateTemporary = ReadNotNegative(root, "secondsToUpdateTemporary");
    config.hardRewardIcon = root.String("hardRewardIcon", "");

    config.baseQuests = ReadQuests(baseQuests);
    config.temporaryQuests = ReadQuests(temporaryQuests);
    // Each list is paired with the asset it came from, while both are checked against the same
    // base quests.
    CheckFinishedQuestBlockers(baseQuests, config.baseQuests, config);
    CheckFinishedQuestBlockers(temporaryQuests, config.temporaryQuests, config);

    const DataNode launch = root["questForTemporaryMissionsLaunch"];
    const std::string launchId = ReadId(launch, "a base quest id");
    // Stores a pointer to the very object held in baseQuests, not a copy. Ids are unique within
    // that list, so at most one quest matches.
    for (const auto& quest : config.baseQuests)
        if (quest->id == launchId) config.questForTemporaryMissionsLaunch = quest;
    if (!config.questForTemporaryMissionsLaunch) launch.Fail("no base quest " + Quoted(launchId));
    return config;
}

// The folder and the file name are joined as they are, so `folder` has to end with a separator:
// "configs/quests/" and "base_quests" give "configs/quests/base_quests". The three reads are
// arguments of one call, so C++ does not fix which of them runs first.
MissionsConfig MissionsConfigReader::Load(const std::string& folder) {
    return FromAssets(engine::DataAsset::Read(folder + MissionsFile), engine::DataAsset::Read(folder + BaseQuestsFile),
                      engine::DataAsset::Read(folder + TemporaryQuestsFile));
}

}  // namespace Meta::Quests::Configs
