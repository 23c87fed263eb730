/*
 * Applies the rules that keep the saved lists of planets, idle mining, shuttles, missions and
 * sellable resources consistent. Records refer to each other by string id: a mining entry's trip
 * names a shuttle slot, and the slot names a shuttle. Look-ups walk a list from the front and take
 * the first match. DescribeMembers ties each field to its saved key; ReadJson loads through the
 * base and then drops null records, because the look-ups dereference entries without a check.
 * Methods such as AddOpenedPlanet and TryRemoveShuttleFromShuttleSlot change several lists in one
 * call so that these agree.
 */
#include "Meta/Data/MetaData.h"

#include "GameLogs/GameDebug.h"
#include "Meta/Data/SavedListRepair.h"
#include "Meta/Shuttles/Logs/ShuttleLogData.h"
#include "Meta/Shuttles/ShuttleDataCompareExtensions.h"
#include "Utils/Comparison.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Meta::Data {

namespace {

using IdleResourceMining::Data::PlanetIdleResourceMiningSaveData;
using Quests::Data::QuestData;
using Shuttles::Data::ShuttleSaveData;
using Shuttles::Data::ShuttleSlotSaveData;

bool Holds(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Removes one occurrence and tells whether there was one; later duplicates stay, and the others
// keep their order.
bool RemoveFirst(std::vector<std::string>& list, const std::string& id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

// The quoted keys are what saved files hold, and some differ from the field names, such as
// "completedPlanets" for _completedPlanetIds. A field can be renamed freely, but with a changed
// key the value in an existing save would no longer be found under it.
void MetaData::DescribeMembers(SaveSystem::MemberTable<MetaData>& m) {
    m.Add("planetIdToLoad", &MetaData::_planetIdToLoad)
        .Add("lockedPlanets", &MetaData::_lockedPlanets)
        .Add("completedPlanets", &MetaData::_completedPlanetIds)
        .Add("openedPlanets", &MetaData::_openedPlanetIds)
        .Add("planetMiningDatas", &MetaData::_planetMiningDatas)
        .Add("shuttleSlotDatas", &MetaData::_shuttleSlotDatas)
        .Add("hasShuttleSlotForHardBought", &MetaData::_hasShuttleSlotForHardBought)
        .Add("shuttleDatas", &MetaData::_shuttleDatas)
        .Add("shuttleIdCounter", &MetaData::_shuttleIdCounter)
        .Add("craftingData", &MetaData::_craftingData)
        .Add("meltingData", &MetaData::_meltingData)
        .Add("modulesData", &MetaData::_modulesData)
        .Add("asteroidsData", &MetaData::_asteroidsData)
        .Add("chestData", &MetaData::_chestData)
        .Add("offerSaveData", &MetaData::_offerSaveData)
        .Add("gameSessionCount", &MetaData::_gameSessionCount)
        .Add("planetSessionMap", &MetaData::_planetSessionMap)
        .Add("reachMaxCapacityCount", &MetaData::_reachMaxCapacityCount)
        .Add("outOfFuelCount", &MetaData::_outOfFuelCount)
        .Add("hasNoAds", &MetaData::_hasNoAds)
        .Add("shopData", &MetaData::_shopData)
        .Add("trophiesData", &MetaData::_trophiesData)
        .Add("levelResultData", &MetaData::_levelResultData)
        .Add("isBaseMissionsEnabled", &MetaData::_isBaseMissionsEnabled)
        .Add("baseCompletedMissionsIds", &MetaData::_baseCompletedMissionsIds)
        .Add("isTemporaryMissionsEnabled", &MetaData::_isTemporaryMissionsEnabled)
        .Add("baseMissions", &MetaData::_baseMissions)
        .Add("nextTemporaryMissionsUpdateTime", &MetaData::_nextTemporaryMissionsUpdateTime)
        .Add("temporaryMissions", &MetaData::_temporaryMissions)
        .Add("tutorials", &MetaData::_tutorialsData)
        .Add("sessionStartQuestsProgressValue", &MetaData::_sessionStartQuestsProgressValue)
        .Add("lockButtonSaveData", &MetaData::_lockButtonSaveData)
        .Add("ableToSellResources", &MetaData::_ableToSellResources)
        .Add("destroyedPlanets", &MetaData::_destroyedPlanetIds)
        .Inherit<userprofile::ExtendedSaveable>();
}

// Planets.

void MetaData::AddOpenedPlanet(const std::string& id) {
    // Runs even when the planet is already open, so an id that sits in both lists loses its lock.
    RemoveFirst(_lockedPlanets, id);
    if (!Holds(_openedPlanetIds, id)) _openedPlanetIds.push_back(id);
}

void MetaData::RemoveOpenedPlanet(const std::string& id) {
    RemoveFirst(_openedPlanetIds, id);
    // Mining entries go only with a completed planet; one that was merely opened keeps them.
    if (!RemoveFirst(_completedPlanetIds, id)) return;
    std::erase_if(_planetMiningDatas, [&id](const auto& entry) { return entry->PlanetId() == id; });
}

bool MetaData::IsOpenedPlanet(const std::string& id) const { return Holds(_openedPlanetIds, id); }

void MetaData::AddLockedPlanet(const std::string& id) {
    if (Holds(_lockedPlanets, id) || Holds(_openedPlanetIds, id) || Holds(_destroyedPlanetIds, id)) return;
    _lockedPlanets.push_back(id);
}

// Only records the id; the locked, opened and completed lists are left as they are.
void MetaData::AddDestroyedPlanet(const std::string& id) {
    if (!Holds(_destroyedPlanetIds, id)) _destroyedPlanetIds.push_back(id);
}

bool MetaData::IsPlanetDestroyed(const std::string& id) const { return Holds(_destroyedPlanetIds, id); }

bool MetaData::IsPlanetLocked(const std::string& id) const { return Holds(_lockedPlanets, id); }

bool MetaData::IsPlanetCompleted(const std::string& id) const { return Holds(_completedPlanetIds, id); }

void MetaData::IncreasePlanetSession(const std::string& id) { _planetSessionMap[id] += 1; }

int32_t MetaData::GetPlanetSessionCount(const std::string& id) const {
    auto it = _planetSessionMap.find(id);
    return it == _planetSessionMap.end() ? 0 : it->second;
}

// Idle mining.

std::shared_ptr<PlanetIdleResourceMiningSaveData> MetaData::GetPlanetMiningData(const std::string& planetId) {
    for (const auto& entry : _planetMiningDatas)
        if (entry->PlanetId() == planetId) return entry;
    // A mere query can thus grow the saved list. The result is never null, which lets
    // IncreaseMiningLevel chain on it, and it shares the stored entry, so changes made through it
    // are changes to the record.
    return _planetMiningDatas.emplace_back(std::make_shared<PlanetIdleResourceMiningSaveData>(planetId, 0));
}

// Does not look for an entry of the same planet; if there is one, GetPlanetMiningData goes on
// returning the earlier.
void MetaData::AddPlanetMiningData(std::shared_ptr<PlanetIdleResourceMiningSaveData> entry) {
    if (entry) _planetMiningDatas.push_back(std::move(entry));
}

// The result can be passed to GetFirstNotUsedShuttleSlotOrNull to find a slot that no planet's
// trip holds.
std::vector<std::string> MetaData::GetUsedShuttleSlotIds() const {
    std::vector<std::string> ids;
    for (const auto& entry : _planetMiningDatas)
        if (entry->HasShuttleSlot()) ids.push_back(entry->MiningProgressData()->ShuttleSlotId());
    return ids;
}

// Shuttles and shuttle slots.

void MetaData::AddShuttle(std::shared_ptr<ShuttleSaveData> shuttle) {
    if (shuttle) _shuttleDatas.push_back(std::move(shuttle));
}

std::shared_ptr<ShuttleSaveData> MetaData::GetShuttle(const std::string& shuttleId) const {
    for (const auto& shuttle : _shuttleDatas)
        if (shuttle->ID() == shuttleId) return shuttle;
    GameLogs::GameDebug::LogError<Shuttles::Logs::ShuttleLogData>(
        "ShuttleDatas dose not have shuttle of id = " + shuttleId + "!");
    return nullptr;
}

// Changes the shuttle list alone: a slot that names this shuttle keeps the id until it is cleared
// separately. An unknown id is ignored without a log entry.
void MetaData::RemoveShuttle(const std::string& shuttleId) {
    auto it = std::find_if(_shuttleDatas.begin(), _shuttleDatas.end(),
                           [&shuttleId](const auto& shuttle) { return shuttle->ID() == shuttleId; });
    if (it != _shuttleDatas.end()) _shuttleDatas.erase(it);
}

ShuttleList& MetaData::SortShuttleDatas(bool sortToMin) {
    auto compare = sortToMin ? &Shuttles::ShuttleDataCompareExtensions::CompareToMinStarsCount
                             : &Shuttles::ShuttleDataCompareExtensions::CompareToMaxStarsCount;
    // The comparison dereferences both pointers, so the list must hold no nulls; AddShuttle and
    // ReadJson keep them out.
    Utils::SortByComparison(_shuttleDatas, [compare](const auto& a, const auto& b) { return compare(*a, *b); });
    return _shuttleDatas;
}

void MetaData::AddShuttleSlot(std::shared_ptr<ShuttleSlotSaveData> slot) {
    if (slot) _shuttleSlotDatas.push_back(std::move(slot));
}

std::shared_ptr<ShuttleSlotSaveData> MetaData::GetShuttleSlot(const std::string& slotId) const {
    for (const auto& slot : _shuttleSlotDatas)
        if (slot->ID() == slotId) return slot;
    GameLogs::GameDebug::LogError<Shuttles::Logs::ShuttleLogData>("SlotDatas dose not have slot id = " + slotId + "!");
    return nullptr;
}

void MetaData::AddShuttleToSlot(const std::string& slotId, const std::string& shuttleId) {
    // An unknown slot id has been logged by the look-up; no slot changes.
    if (auto slot = GetShuttleSlot(slotId)) slot->SetShuttle(shuttleId);
}

// Goes by the caller's list alone, so the slot returned may already hold a shuttle.
// TryGetFirstFreeShuttleSlot asks the opposite question: it looks at the shuttle and ignores
// trips.
std::shared_ptr<ShuttleSlotSaveData> MetaData::GetFirstNotUsedShuttleSlotOrNull(
    const std::vector<std::string>& usedSlotIds) const {
    for (const auto& slot : _shuttleSlotDatas)
        if (!Holds(usedSlotIds, slot->ID())) return slot;
    return nullptr;
}

bool MetaData::TryGetFirstFreeShuttleSlot(std::shared_ptr<ShuttleSlotSaveData>& slot) const {
    for (const auto& candidate : _shuttleSlotDatas) {
        if (!candidate->HasShuttleId()) {
            slot = candidate;
            return true;
        }
    }
    // Cleared on failure, so the caller cannot mistake an earlier value for a free slot.
    slot = nullptr;
    return false;
}

bool MetaData::TryRemoveShuttleFromShuttleSlot(const std::string& slotId,
                                               std::optional<std::string>& removedShuttleId) {
    removedShuttleId.reset();
    // The slot must match and also hold a shuttle; for an empty slot the method returns false and
    // ends no trip.
    auto it = std::find_if(_shuttleSlotDatas.begin(), _shuttleSlotDatas.end(),
                           [&slotId](const auto& slot) { return slot->HasShuttleId() && slot->ID() == slotId; });
    if (it == _shuttleSlotDatas.end()) return false;
    // The id has to be copied out before ClearShuttle empties the slot.
    removedShuttleId = (*it)->ShuttleId();
    (*it)->ClearShuttle();
    // Trips are bound to the slot and not to the shuttle, so they are found by slot id. If slot
    // "a" held shuttle "7", the caller gets "7", and each planet whose trip used "a" has it reset.
    for (const auto& entry : _planetMiningDatas) {
        if (entry->HasShuttleSlot() && entry->MiningProgressData()->ShuttleSlotId() == slotId) {
            // Needed only as an output argument; the slot id is already known here.
            std::string removedSlotId;
            entry->ResetShuttleSlotId(removedSlotId);
        }
    }
    return true;
}

// Crafting and melting.

RecipeExecution::Data::RecipeExecutionData& MetaData::GetRecipeExecutionData(
    RecipeExecution::RecipeExecutionType executionType) {
    // Crossed on purpose: every saved file keeps crafting under "meltingData" and
    // melting under "craftingData", and matching them by name would swap players' queues.
    switch (executionType) {
        case RecipeExecution::RecipeExecutionType::Crafting:
            return _meltingData;
        case RecipeExecution::RecipeExecutionType::Melting:
            return _craftingData;
    }
    // Any value other than the two cases ends here. The method returns a reference and so has no
    // null to give back; the message carries the number received.
    throw std::out_of_range("executionType: " + std::to_string(static_cast<int32_t>(executionType)) +
                            " is not a recipe execution type");
}

// Sellable resources.

void MetaData::TryAddResourceAbleToSell(const std::string& resourceId) {
    if (!Holds(_ableToSellResources, resourceId)) _ableToSellResources.push_back(resourceId);
}

bool MetaData::IsAbleToSell(const std::string& resourceId) const { return Holds(_ableToSellResources, resourceId); }

// Missions.

void MetaData::AddMissionOnce(QuestList& list, std::shared_ptr<QuestData> quest) {
    if (!quest) return;
    // Quests are matched by config id and not by pointer, so a second object for the same quest is
    // dropped.
    const bool listed = std::any_of(list.begin(), list.end(), [&quest](const auto& listedQuest) {
        return listedQuest->QuestConfigId() == quest->QuestConfigId();
    });
    if (!listed) list.push_back(std::move(quest));
}

bool MetaData::TryRemoveBaseMission(const std::string& questConfigId) {
    auto it = std::find_if(_baseMissions.begin(), _baseMissions.end(),
                           [&questConfigId](const auto& quest) { return quest->QuestConfigId() == questConfigId; });
    if (it == _baseMissions.end()) return false;
    // Recorded before the erase, while questConfigId is still valid even if it refers to a string
    // inside the quest being removed.
    if (!Holds(_baseCompletedMissionsIds, questConfigId)) _baseCompletedMissionsIds.push_back(questConfigId);
    _baseMissions.erase(it);
    return true;
}

QuestList MetaData::SortQuests(const QuestList& quests) {
    // The loop walks the given list and moves entries in this copy, so the moves do not disturb
    // the walk.
    QuestList sorted = quests;
    for (const auto& quest : quests) {
        // Open quests are not moved, which keeps their given order; a null entry is skipped and
        // stays too.
        if (!quest || !quest->GetIsTargetGoalDone()) continue;
        // Each done quest is taken out and put back at the front if its reward waits, or at the
        // end if it was claimed. With A open, B done, C claimed and D done, the list goes B A C D,
        // then B A D C, then D B A C.
        sorted.erase(std::find(sorted.begin(), sorted.end(), quest));
        if (quest->IsRewardReceived())
            sorted.push_back(quest);
        else
            sorted.insert(sorted.begin(), quest);
    }
    return sorted;
}

// Loading.

void MetaData::ReadJson(const SaveSystem::Json& in, const SaveSystem::TypeRegistry& types) {
    Serializable::ReadJson(in, types);
    // Must follow the base read, which fills the lists. These five are the lists of shared
    // pointers kept directly in this class; its string lists cannot hold a null.
    SavedListRepair::DropNullEntries(_planetMiningDatas, "planetMiningDatas");
    SavedListRepair::DropNullEntries(_shuttleSlotDatas, "shuttleSlotDatas");
    SavedListRepair::DropNullEntries(_shuttleDatas, "shuttleDatas");
    SavedListRepair::DropNullEntries(_baseMissions, "baseMissions");
    SavedListRepair::DropNullEntries(_temporaryMissions, "temporaryMissions");
}

}  // namespace Meta::Data
