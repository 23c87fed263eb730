/*
 * Checks the shipped databases against one another without running the game: what a tutorial names
 * must exist, its place in the list must suit its prerequisites, and what its trigger asks for or
 * its config tops up must cover the prices the player then meets. ShippedContent loads the
 * databases through the game's readers and answers lookups by id. The first test fixes the order,
 * the next two walk all the tutorials for broken names, and the last one follows single tutorials
 * into the talents, planets and recipes they lead to.
 */
#include "Game/Items/Configs/ItemsDatabaseReader.h"
#include "Game/Planet/Configs/PlanetsDataBaseReader.h"
#include "Game/ResultScreen/Configs/ResultScreenConfigReader.h"
#include "Meta/Chests/Configs/ChestDatabaseReader.h"
#include "Meta/GlobalMap/Configs/GlobalMapPlanetsDataConfigReader.h"
#include "Meta/GlobalMap/View/GlobalMapTemplates.h"
#include "Meta/Modules/Configs/ModulesDatabaseReader.h"
#include "Meta/Quests/Configs/MissionsConfigReader.h"
#include "Meta/RecipeExecution/Configs/RecipesDatabaseReader.h"
#include "Meta/Talents/Components/AddLockedPlanet.h"
#include "Meta/Talents/Components/TalentComponentOf.h"
#include "Meta/Talents/Components/TalentMetaComponents.h"
#include "Meta/Talents/Configs/TalentTreeDataReader.h"
#include "Meta/Tutorials/Configs/CoreDestructionTutorialConfig.h"
#include "Meta/Tutorials/Configs/CoreGameplayTutorialConfig.h"
#include "Meta/Tutorials/Configs/CraftingTutorialConfig.h"
#include "Meta/Tutorials/Configs/FreeModuleTutorialConfig.h"
#include "Meta/Tutorials/Configs/IronMiningStepOneTutorialConfig.h"
#include "Meta/Tutorials/Configs/IronMiningStepTwoTutorialConfig.h"
#include "Meta/Tutorials/Configs/MeltingTutorialConfig.h"
#include "Meta/Tutorials/Configs/ModuleDeployTutorialConfig.h"
#include "Meta/Tutorials/Configs/ModuleMergeTutorialConfig.h"
#include "Meta/Tutorials/Configs/TutorialDatabaseReader.h"
#include "Meta/Tutorials/Configs/UnlockNewPlanetTutorialConfig.h"
#include "Meta/Tutorials/Configs/UpgradeDroneTutorialConfig.h"
#include "Meta/Tutorials/Configs/UpgradeFuelTutorialConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <set>
#include <string>
#include <vector>

namespace {

using Meta::Tutorials::TutorialSceneId;
using namespace Meta::Tutorials::Configs;
using Meta::Talents::Configs::TalentNodeLevelData;

// The shipped content the tutorials name, read by the game's own readers.
struct ShippedContent {
    // The databases are read by the member initialisers, so making a ShippedContent loads them
    // all. Each test makes its own, and the members are const, so no test can change what it
    // checks.
    const Meta::Tutorials::Configs::TutorialDatabase tutorials = TutorialDatabaseReader::Load();
    const Meta::Quests::Configs::MissionsConfig missions = Meta::Quests::Configs::MissionsConfigReader::Load();
    const Meta::Talents::Configs::TalentTreeData tree = Meta::Talents::Configs::TalentTreeDataReader::Load();
    const Game::Items::Configs::ItemsDatabase items = Game::Items::Configs::ItemsDatabaseReader::Load();
    const Game::Planet::Configs::PlanetsDataBase planets = Game::Planet::Configs::PlanetsDataBaseReader::Load();
    const Meta::RecipeExecution::Configs::MeltingRecipesDatabase melting =
        Meta::RecipeExecution::Configs::RecipesDatabaseReader::LoadMelting();
    const Meta::RecipeExecution::Configs::CraftingRecipesDatabase crafting =
        Meta::RecipeExecution::Configs::RecipesDatabaseReader::LoadCrafting();
    const Meta::Chests::Configs::ChestDatabase chests = Meta::Chests::Configs::ChestDatabaseReader::Load();
    const Meta::Modules::Configs::ModulesDatabase modules =
        Meta::Modules::Configs::ModulesDatabaseReader::LoadModules();

    bool IsBaseQuest(const std::string& id) const { return missions.GetBaseQuest(id) != nullptr; }
    bool IsItem(const std::string& id) const { return items.GetItem(id) != nullptr; }
    bool IsPlanet(const std::string& id) const { return planets.GetPlanet(id) != nullptr; }
    // Null for an unknown id; empty slots in the tree's list are skipped. The pointer reaches into
    // `tree`, so it lasts as long as this object.
    const Meta::Talents::Configs::TalentNodeData* Talent(const std::string& id) const {
        for (const auto& node : tree.allTalents)
            if (node && node->id == id) return node.get();
        return nullptr;
    }
    bool IsChest(const std::string& id) const {
        return std::any_of(chests.Chests.begin(), chests.Chests.end(), [&](const auto& c) { return c && c->Id == id; });
    }
    // An unknown talent fails the test but still yields a level to read, so the caller can go on.
    // The fallback is static because a reference is returned, and a local would be gone by then. A
    // known talent without levels gives the same default level, with no failure recorded here.
    const TalentNodeLevelData& FirstLevel(const std::string& talent) const {
        const auto* node = Talent(talent);
        EXPECT_NE(node, nullptr) << talent;
        static const TalentNodeLevelData none;
        return node && !node->talentData.empty() ? node->talentData.front() : none;
    }
    template <class T>
    const T* Find(const std::string& id) const {
        // Null both when the id is missing and when the entry is of another config type, so one
        // null check by the caller covers the two.
        const int at = Index(id);
        return at < 0 ? nullptr : dynamic_cast<const T*>(tutorials.Tutorials[static_cast<size_t>(at)].get());
    }
    // Where the tutorial stands in the launch order; -1 when it is not in the database.
    int Index(const std::string& id) const {
        // The position in the list matters as well as the presence: the trigger test compares it
        // to see that a prerequisite comes first.
        for (size_t i = 0; i < tutorials.Tutorials.size(); ++i)
            if (tutorials.Tutorials[i]->Id == id) return static_cast<int>(i);
        return -1;
    }
};

// Compares the full list of ids, so adding, removing or moving a tutorial in the database also
// means changing `road` here.
TEST(TutorialContent, TheTutorialsStandInTheOrderTheFeaturesUnlock) {
    const ShippedContent content;
    // Every shipped tutorial keeps its place on the player's road.
    const std::vector<std::string> road = {"CORE_GAMEPLAY_1",     "UPGRADE_FUEL_1",     "IRON_MINING_1",
                                           "IRON_MINING_2",       "CORE_DESTRUCTION_1", "UPGRADE_DRONE_1",
                                           "UNLOCK_NEW_PLANET_1", "MELTING_1",          "CRAFTING_1",
                                           "FREE_MODULE_1",       "MODULE_DEPLOY_1",    "MODULE_MERGE_1"};
    std::vector<std::string> shipped;
    for (const auto& config : content.tutorials.Tutorials) shipped.push_back(config->Id);
    EXPECT_EQ(shipped, road);

    // A mismatch above does not end the test, so the list is checked for being empty before its
    // first entry is read.
    ASSERT_FALSE(content.tutorials.Tutorials.empty());
    // Taken by position and not by id: the first entry itself has to be of this type and carry the
    // id checked below.
    const auto* core =
        dynamic_cast<const Meta::Tutorials::Configs::CoreGameplayTutorialConfig*>(content.tutorials.Tutorials[0].get());
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->Id, "CORE_GAMEPLAY_1") << "the loading scene chooses the first scene by this id";
    EXPECT_EQ(Game::ResultScreen::Configs::ResultScreenConfigReader::Load().coreGameplayTutorialConfig, core->Id)
        << "RETRY waits for the guided run";
    // The id comes from the modules window's own config and not from a literal, so renaming the
    // tutorial on one side alone fails here. The entry found must also be a merge tutorial, not
    // just any with that id.
    const std::string merge = Meta::Modules::Configs::ModulesDatabaseReader::LoadWindowConfig().MergeModuleTutorial;
    const int mergeAt = content.Index(merge);
    ASSERT_GE(mergeAt, 0) << "the modules window's merge tab waits for \"" << merge << "\"";
    EXPECT_NE(dynamic_cast<const Meta::Tutorials::Configs::ModuleMergeTutorialConfig*>(
                  content.tutorials.Tutorials[static_cast<size_t>(mergeAt)].get()),
              nullptr);
}

// Besides looking up names, this keeps each trigger consistent with itself: a condition's switch
// and its data have to agree.
TEST(TutorialContent, EveryTriggerNamesThingsThatExist) {
    const ShippedContent content;
    for (size_t i = 0; i < content.tutorials.Tutorials.size(); ++i) {
        const TutorialConfig& config = *content.tutorials.Tutorials[i];
        SCOPED_TRACE(config.Id);
        const auto& c = config.Condition;
        EXPECT_NE(c.SceneId, TutorialSceneId::Unknown) << "would never start";
        // Equality catches both slips: a condition switched on with nothing listed, and a list
        // filled in while its switch is off. The quest, resource and talent conditions below
        // follow the same rule.
        EXPECT_EQ(c.CompleteTutorial, !c.TutorialsToComplete.empty());
        for (const auto& id : c.TutorialsToComplete) {
            const int at = content.Index(id);
            // The lower bound is needed beside the upper one: a missing tutorial has index -1,
            // which would pass as "earlier". For MELTING_1, at index 7 in the road above, a
            // prerequisite may stand at 0 to 6; naming itself, at 7, fails.
            EXPECT_GE(at, 0) << id;
            EXPECT_LT(at, static_cast<int>(i)) << id << " comes later, so this one waits behind it";
        }
        EXPECT_EQ(c.CompleteQuest, !c.QuestsToComplete.empty());
        for (const auto& id : c.QuestsToComplete) EXPECT_TRUE(content.IsBaseQuest(id)) << id;
        EXPECT_EQ(c.EnoughResources, !c.ResourceToHave.empty());
        for (const auto& r : c.ResourceToHave) {
            EXPECT_TRUE(content.IsItem(r.Resource)) << r.Resource;
            EXPECT_GT(r.Amount, 0) << r.Resource;
        }
        // For currencies a positive amount plays the part of the filled list: on with 0 fails, and
        // so does off with 100.
        EXPECT_EQ(c.EnoughSoftCurrency, c.SoftCurrencyAmount > 0);
        EXPECT_EQ(c.EnoughHardCurrency, c.HardCurrencyAmount > 0);
        EXPECT_EQ(c.TalentUnlocked, !c.TalentsToUnlock.empty());
        for (const auto& id : c.TalentsToUnlock) EXPECT_NE(content.Talent(id), nullptr) << id;
        // The planet's id and count are looked at only when the condition is on; values left
        // behind a switched-off condition pass.
        if (c.PlanetSession) {
            EXPECT_TRUE(content.IsPlanet(c.PlanetId)) << c.PlanetId;
            EXPECT_GT(c.PlanetSessionCount, 0);
        }
        // One module alone is no duplicate, so the count has to start at 2.
        if (c.ModuleDuplicated) EXPECT_GT(c.DuplicatedModuleCount, 1);
    }
}

// Whether the first level of a talent carries the component T.
template <class T>
const T* FirstLevelComponent(const TalentNodeLevelData& level) {
    // Null when the level has no components or none of type T; otherwise the first match. The
    // result is meant to be read while the level it was found in is still alive.
    if (!level.EcsComponents) return nullptr;
    for (const auto& component : level.EcsComponents->components)
        if (const T* found = Meta::Talents::Components::TalentComponentOf<T>(component)) return found;
    return nullptr;
}

// The concrete config type decides which fields hold names. Quests, talents and items are gathered
// into lists and looked up together at the end of the loop; planets, recipes, chests and modules
// are checked in their own branch.
TEST(TutorialContent, EveryConfigNamesThingsThatExist) {
    const ShippedContent content;
    for (const auto& entry : content.tutorials.Tutorials) {
        SCOPED_TRACE(entry->Id);
        std::vector<std::string> quests, talents, items;
        if (const auto* c = dynamic_cast<const UpgradeFuelTutorialConfig*>(entry.get())) {
            quests = c->Quests;
            // The loop over the gathered quests passes on an empty list, so a fuel tutorial
            // without quests has to be caught here. The other configs give single ids, which are
            // looked up in any case.
            EXPECT_FALSE(quests.empty());
            talents = {c->TalentToOpenId};
            items = {c->RequiredResourceId};
        } else if (const auto* c = dynamic_cast<const UpgradeDroneTutorialConfig*>(entry.get())) {
            quests = {c->DroneQuestId, c->PlanetologyQuestId};
            talents = {c->TalentToOpenId};
        } else if (const auto* c = dynamic_cast<const UnlockNewPlanetTutorialConfig*>(entry.get())) {
            quests = {c->UnlockNewPlanetQuest};
            EXPECT_TRUE(content.IsPlanet(c->PlanetId)) << c->PlanetId;
        } else if (const auto* c = dynamic_cast<const IronMiningStepOneTutorialConfig*>(entry.get())) {
            quests = {c->QuestId};
        } else if (const auto* c = dynamic_cast<const IronMiningStepTwoTutorialConfig*>(entry.get())) {
            quests = {c->QuestId};
        } else if (const auto* c = dynamic_cast<const CoreDestructionTutorialConfig*>(entry.get())) {
            quests = {c->QuestId};
        } else if (const auto* c = dynamic_cast<const MeltingTutorialConfig*>(entry.get())) {
            quests = {c->QuestId};
            items = {c->RequiredResourceId};
            // Melting and crafting recipes live in separate databases, so a crafting recipe's id
            // is no answer here unless the melting database has it too.
            EXPECT_NE(content.melting.GetRecipeConfig(c->RecipeId), nullptr) << "a melting recipe: " << c->RecipeId;
        } else if (const auto* c = dynamic_cast<const CraftingTutorialConfig*>(entry.get())) {
            quests = {c->QuestId};
            items = {c->RequiredResourceId};
            EXPECT_NE(content.crafting.GetRecipeConfig(c->RecipeId), nullptr) << "a crafting recipe: " << c->RecipeId;
        } else if (const auto* c = dynamic_cast<const FreeModuleTutorialConfig*>(entry.get())) {
            quests = {c->QuestId};
            EXPECT_TRUE(content.IsChest(c->ChestId)) << "the shop's chest section has a card per chest: " << c->ChestId;
            EXPECT_NE(content.modules.GetItem(c->ModuleId), nullptr) << c->ModuleId;
        } else {
            // These three types are accepted as having no names to check. A config type that has
            // no branch above and is not listed here fails, so a new type cannot slip through
            // unexamined.
            EXPECT_TRUE((dynamic_cast<const CoreGameplayTutorialConfig*>(entry.get()) ||
                         dynamic_cast<const ModuleDeployTutorialConfig*>(entry.get()) ||
                         dynamic_cast<const ModuleMergeTutorialConfig*>(entry.get())))
                << "names nothing";
        }
        for (const auto& id : quests) EXPECT_TRUE(content.IsBaseQuest(id)) << "a base mission: \"" << id << "\"";
        for (const auto& id : talents) EXPECT_NE(content.Talent(id), nullptr) << id;
        for (const auto& id : items) EXPECT_TRUE(content.IsItem(id)) << id;
    }
}

// Names that exist are not enough: here the amounts are compared too, so that a tutorial does not
// lead the player to a purchase or recipe that cannot be paid for.
TEST(TutorialContent, EachTutorialStartsOnceWhatItNeedsIsThere) {
    const ShippedContent content;
    using Meta::Talents::Components::AddLockedPlanet;
    using Meta::Talents::Components::UnlockCrafting;
    using Meta::Talents::Components::UnlockMelting;

    // The fuel tutorial tops up what the first fuel level costs: its buy click alone ends the step.
    const auto* fuel = content.Find<UpgradeFuelTutorialConfig>("UPGRADE_FUEL_1");
    ASSERT_NE(fuel, nullptr);
    const auto& fuelLevel = content.FirstLevel(fuel->TalentToOpenId);
    EXPECT_EQ(fuelLevel.coinsPrice, 0) << "a new player holds no coins";
    // Each part of the price must be in the one resource the tutorial gives, and within the amount
    // given. A top-up of 10 covers a price of 10, but neither 11 nor a single piece of another
    // item.
    for (const auto& price : fuelLevel.resourcePrice)
        EXPECT_TRUE(price.itemId == fuel->RequiredResourceId && price.count <= fuel->RequiredResourceAmount)
            << price.itemId;

    // The drone tutorial tops nothing up: it waits until the first drone level can be paid.
    const auto* drone = content.Find<UpgradeDroneTutorialConfig>("UPGRADE_DRONE_1");
    ASSERT_NE(drone, nullptr);
    const auto& droneLevel = content.FirstLevel(drone->TalentToOpenId);
    const auto& when = drone->Condition;
    EXPECT_TRUE(when.EnoughSoftCurrency);
    EXPECT_GE(when.SoftCurrencyAmount, droneLevel.coinsPrice);
    bool core = false;
    for (const auto& price : droneLevel.resourcePrice) {
        // Remembers whether any part of the price is the core's resource; the check after the loop
        // relies on it.
        core = core || price.itemId == content.items.coreResourceId;
        const auto held = std::find_if(when.ResourceToHave.begin(), when.ResourceToHave.end(),
                                       [&](const ResourceCondition& r) { return r.Resource == price.itemId; });
        // Each part of the price needs its own entry in the trigger, with at least that amount.
        // The test for end() comes first because `held` may not be read when nothing was found.
        EXPECT_TRUE(held != when.ResourceToHave.end() && held->Amount >= price.count) << price.itemId;
    }
    EXPECT_TRUE(core) << "the drone level is paid with the core's resource";
    // A planet pays its core's resource only until it is completed (one, when its core breaks),
    // and before the new-planet tutorial only the start planet is open.
    for (const auto& r : when.ResourceToHave)
        if (r.Resource == content.items.coreResourceId) EXPECT_LE(r.Amount, 1);
    // So the core quest runs from the first lobby on, before a core can be reached.
    const auto* destruction = content.Find<CoreDestructionTutorialConfig>("CORE_DESTRUCTION_1");
    ASSERT_NE(destruction, nullptr);
    EXPECT_NE(std::find(fuel->Quests.begin(), fuel->Quests.end(), destruction->QuestId), fuel->Quests.end());

    // The new planet is seen (locked by a talent the trigger asks for) and affordable, and the
    // camera flies right over it, at the map camera's depth.
    const auto* planet = content.Find<UnlockNewPlanetTutorialConfig>("UNLOCK_NEW_PLANET_1");
    ASSERT_NE(planet, nullptr);
    // One talent of the trigger that locks this planet is enough; the others may carry other
    // components or none.
    bool locks = false;
    for (const auto& talent : planet->Condition.TalentsToUnlock)
        if (const auto* add = FirstLevelComponent<AddLockedPlanet>(content.FirstLevel(talent))) {
            const auto& ids = add->Value.PlanetIds;
            locks = locks || std::find(ids.begin(), ids.end(), planet->PlanetId) != ids.end();
        }
    EXPECT_TRUE(locks) << planet->PlanetId << " is locked by a talent of the trigger";
    const auto price = content.planets.GetPlanet(planet->PlanetId);
    ASSERT_NE(price, nullptr);
    EXPECT_TRUE(planet->Condition.EnoughSoftCurrency);
    // The trigger's coins have to reach the opening price, so the planet can be bought as soon as
    // the tutorial starts.
    EXPECT_GE(planet->Condition.SoftCurrencyAmount, price->softCostToOpen);
    const auto map = Meta::GlobalMap::Configs::GlobalMapPlanetsDataConfigReader::Load();
    const auto* place = map.GetPlanetDataById(planet->PlanetId);
    ASSERT_NE(place, nullptr);
    const auto over = place->GetPositionAndRotation();
    // Across the map a difference of up to 0.05 is let through on either axis. The depth below has
    // to match, apart from float rounding, and is the camera distance with its sign turned: a
    // distance of 10 would ask for -10.
    EXPECT_NEAR(planet->CameraFinalPosition.x, over.x, 0.05f);
    EXPECT_NEAR(planet->CameraFinalPosition.y, over.y, 0.05f);
    EXPECT_FLOAT_EQ(planet->CameraFinalPosition.z, -Meta::GlobalMap::View::GlobalMapTemplates::CameraDistance);

    // The inventory's melting and crafting tabs appear only with their unlocking talents, and
    // each recipe's ingredient is topped up before the recipe window opens.
    const auto* melt = content.Find<MeltingTutorialConfig>("MELTING_1");
    const auto* craft = content.Find<CraftingTutorialConfig>("CRAFTING_1");
    ASSERT_NE(melt, nullptr);
    ASSERT_NE(craft, nullptr);
    // The `tag` argument only carries a type: its value is never read, and decltype picks the
    // component to look for. One talent with that component is enough.
    auto unlockedBy = [&](const TriggerCondition& c, auto tag) {
        for (const auto& talent : c.TalentsToUnlock)
            if (FirstLevelComponent<decltype(tag)>(content.FirstLevel(talent))) return true;
        return false;
    };
    EXPECT_TRUE(unlockedBy(melt->Condition, UnlockMelting{}));
    EXPECT_TRUE(unlockedBy(craft->Condition, UnlockCrafting{}));
    // Melting and crafting go through the same checks. The two tuples must have the same type for
    // this braced list to compile, so the fields have to stay in the same order and of matching
    // types.
    for (const auto& [recipe, resource, amount] :
         {std::tuple{content.melting.GetRecipeConfig(melt->RecipeId), melt->RequiredResourceId,
                     melt->RequiredResourceAmount},
          std::tuple{content.crafting.GetRecipeConfig(craft->RecipeId), craft->RequiredResourceId,
                     craft->RequiredResourceAmount}}) {
        // Checked before the trace below, which already reads the recipe's id.
        ASSERT_NE(recipe, nullptr);
        SCOPED_TRACE(recipe->id);
        EXPECT_EQ(recipe->coinsCostToOpen, 0) << "open from the start";
        // Exactly one ingredient, because the config names a single resource to top up and a
        // second ingredient would not be covered. It is an ASSERT since the lines after it read
        // element 0.
        ASSERT_EQ(recipe->recipeItems.size(), 1u);
        EXPECT_EQ(recipe->recipeItems[0].itemId, resource);
        EXPECT_GE(amount, recipe->recipeItems[0].value);
    }

    // The merge tutorial waits for three modules alike: a merge takes three.
    const auto* merge = content.Find<ModuleMergeTutorialConfig>("MODULE_MERGE_1");
    ASSERT_NE(merge, nullptr);
    EXPECT_TRUE(merge->Condition.ModuleDuplicated);
    // An exact match, stricter than the general trigger test, which accepts any count above 1: 2
    // would start the tutorial before a merge is possible, and 4 would hold it back longer than
    // needed.
    EXPECT_EQ(merge->Condition.DuplicatedModuleCount, 3);
}

}  // namespace
