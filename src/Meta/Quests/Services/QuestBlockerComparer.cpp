/*
 * Decides from the player's profile whether a quest has to be held back. IsBlocked first asks, if
 * told to, whether the goal is met already, and then tests the quest's blocker. Goals and blockers
 * are told apart by dynamic_cast, so a new class has no effect here until it gets its own branch.
 * The profile is only read, and nothing is cached, so an answer holds just for the moment of the
 * call.
 */
#include "Meta/Quests/Services/QuestBlockerComparer.h"

#include "GameLogs/GameDebug.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningDatabase.h"
#include "Meta/Quests/Configs/Blockers/AddToLockedPlanetQuestBlocker.h"
#include "Meta/Quests/Configs/Blockers/FinishBaseQuestQuestBlocker.h"
#include "Meta/Quests/Configs/Blockers/OpenPlanetQuestBlocker.h"
#include "Meta/Quests/Configs/Blockers/OpenTalentQuestBlocker.h"
#include "Meta/Quests/Configs/Goals/LevelUpIdleResourceMiningQuestGoal.h"
#include "Meta/Quests/Configs/Goals/OpenRecipeQuestGoal.h"
#include "Meta/Quests/Configs/Goals/OpenTalentQuestGoal.h"
#include "Meta/Quests/Configs/Goals/SetModuleQuestGoal.h"
#include "Meta/Quests/Configs/Goals/StartIdleResourceMiningQuestGoal.h"
#include "Meta/Quests/Logs/QuestsLogData.h"
#include "Meta/RecipeExecution/RecipeExecutionType.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Meta::Quests::Services {

namespace {

// A linear search with an exact, case-sensitive match; an empty list holds nothing.
bool Holds(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Looks only: the profile's own look-up would add an entry for a planet without one.
const IdleResourceMining::Data::PlanetIdleResourceMiningSaveData* FindMining(
    Infrastructure::UserProfile::ExtendedUserProfile& profile, const std::string& planetId) {
    // Null entries are skipped and the first match wins. The result is a borrowed pointer into the
    // profile's entry, so use it at once and do not keep it.
    for (const auto& entry : profile.PlanetMiningDatas())
        if (entry && entry->PlanetId() == planetId) return entry.get();
    return nullptr;
}

}  // namespace

using namespace Configs::Goals;
using namespace Configs::Blockers;

QuestBlockerComparer::QuestBlockerComparer(
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
    std::shared_ptr<const IdleResourceMining::Configs::IdleResourceMiningDatabase> idleMining)
    : _profile(std::move(profile)), _idleMining(std::move(idleMining)) {
    // Only the profile is required. Without the idle-mining database, level-up goals simply never
    // count as met.
    if (!_profile) throw std::invalid_argument("QuestBlockerComparer needs the profile");
}

bool QuestBlockerComparer::IsBlocked(const Configs::QuestConfig& config, bool shouldCheckBlockedGoal) const {
    // A met goal blocks by itself, whatever the blocker says. A quest without a goal skips this
    // test, and one without a blocker is free after it.
    if (shouldCheckBlockedGoal && config.goal && IsGoalMetAlready(*config.goal)) return true;
    if (!config.blocker) return false;
    return IsBlockedBy(*config.blocker);
}

bool QuestBlockerComparer::IsOpenedGoalMetAlready(const QuestGoal& goal) const {
    using RecipeExecution::RecipeExecutionType;
    if (const auto* recipe = dynamic_cast<const OpenRecipeQuestGoal*>(&goal)) {
        // A goal for any recipe can be met again by opening another one, so it is never met in
        // advance.
        if (!recipe->IsConcreteRecipe()) return false;
        // The goal names no execution type, so the recipe counts if it is open for either crafting
        // or melting.
        return Holds(_profile->GetRecipeExecutionOpenedRecipes(RecipeExecutionType::Crafting), recipe->RecipeId()) ||
               Holds(_profile->GetRecipeExecutionOpenedRecipes(RecipeExecutionType::Melting), recipe->RecipeId());
    }
    if (const auto* talent = dynamic_cast<const OpenTalentQuestGoal*>(&goal))
        return talent->IsConcreteTalent() && _profile->HasTalent(talent->TalentId());
    return false;
}

bool QuestBlockerComparer::IsGoalMetAlready(const QuestGoal& goal) const {
    // Covers recipes and talents; an unmet one falls through the casts below and ends at the final
    // false.
    if (IsOpenedGoalMetAlready(goal)) return true;
    if (const auto* mining = dynamic_cast<const StartIdleResourceMiningQuestGoal*>(&goal)) {
        if (!mining->IsConcretePlanet()) return false;
        const auto* data = FindMining(*_profile, mining->PlanetId());
        // An entry alone is not enough: mining counts as started only when the entry has progress
        // data.
        return data && data->MiningProgressData() != nullptr;
    }
    if (const auto* module = dynamic_cast<const SetModuleQuestGoal*>(&goal)) {
        if (!module->IsConcreteType()) return false;
        const auto& slots = _profile->ActiveModules();
        // Slots are keyed by the module type's number. A missing key and a null module both mean
        // an empty slot.
        const auto slot = slots.find(static_cast<int32_t>(module->ModuleType()));
        return slot != slots.end() && slot->second != nullptr;
    }
    if (const auto* levelUp = dynamic_cast<const LevelUpIdleResourceMiningQuestGoal*>(&goal)) {
        if (!levelUp->IsConcretePlanet() || !_idleMining) return false;
        const auto* planet = _idleMining->GetPlanetData(levelUp->PlanetId());
        // A planet the database does not know cannot be judged, so its goal counts as not met.
        if (!planet) return false;
        const auto* data = FindMining(*_profile, levelUp->PlanetId());
        // Levels count from 0, so with 5 levels the goal is met at level 4. A planet without an
        // entry stands at 0, which already meets the goal if it has just one level.
        return (data ? data->MiningLevel() : 0) >= planet->MiningLevelsCount() - 1;
    }
    return false;
}

// Each branch returns true while its condition is not fulfilled, hence the negations: true means
// the quest stays back.
bool QuestBlockerComparer::IsBlockedBy(const QuestBlocker& blocker) const {
    if (const auto* finish = dynamic_cast<const FinishBaseQuestQuestBlocker*>(&blocker))
        return !Holds(_profile->BaseCompletedMissionIds(), finish->QuestId());
    if (const auto* planet = dynamic_cast<const OpenPlanetQuestBlocker*>(&blocker))
        return !_profile->IsOpenedPlanet(planet->PlanetId());
    if (const auto* talent = dynamic_cast<const OpenTalentQuestBlocker*>(&blocker))
        return !_profile->HasTalent(talent->TalentId());
    // Blocks only while the planet is neither opened nor locked in the profile; either state lets
    // the quest through.
    if (const auto* locked = dynamic_cast<const AddToLockedPlanetQuestBlocker*>(&blocker))
        return !_profile->IsOpenedPlanet(locked->PlanetId()) && !_profile->IsPlanetLocked(locked->PlanetId());
    // An unknown blocker is logged and does not block, so the quest can still be offered.
    GameLogs::GameDebug::LogError<Logs::QuestsLogData>("QuestBlocker type dose not have compare implementation");
    return false;
}

}  // namespace Meta::Quests::Services
