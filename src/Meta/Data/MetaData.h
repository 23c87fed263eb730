#pragma once

#include "Game/LevelCompletion/Data/LevelResultSaveData.h"
#include "Meta/Asteroids/Data/AsteroidSaveData.h"
#include "Meta/Chests/Data/ChestSaveData.h"
#include "Meta/IdleResourceMining/Data/PlanetIdleResourceMiningSaveData.h"
#include "Meta/LockButton/Data/LockButtonSaveData.h"
#include "Meta/Modules/Data/ModulesSaveData.h"
#include "Meta/Offers/Data/OfferSaveData.h"
#include "Meta/Quests/Data/QuestData.h"
#include "Meta/RecipeExecution/Data/RecipeExecutionData.h"
#include "Meta/RecipeExecution/RecipeExecutionType.h"
#include "Meta/Shop/Data/ShopSaveData.h"
#include "Meta/Shuttles/Data/ShuttleSaveData.h"
#include "Meta/Shuttles/Data/ShuttleSlotSaveData.h"
#include "Meta/Trophies/Data/TrophySaveData.h"
#include "Meta/Tutorials/Data/TutorialSaveData.h"
#include "packages/savesystem/OrderedDictionary.h"
#include "packages/savesystem/Serializable.h"
#include "packages/userprofile/ExtendedSaveable.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Meta::Data {

using PlanetMiningList = std::vector<std::shared_ptr<IdleResourceMining::Data::PlanetIdleResourceMiningSaveData>>;
using ShuttleSlotList = std::vector<std::shared_ptr<Shuttles::Data::ShuttleSlotSaveData>>;
using ShuttleList = std::vector<std::shared_ptr<Shuttles::Data::ShuttleSaveData>>;
using QuestList = std::vector<std::shared_ptr<Quests::Data::QuestData>>;
using PlanetSessionMap = SaveSystem::OrderedDictionary<std::string, int32_t>;

/// The saved record of the meta game: planets, idle mining, shuttles, crafting and
/// melting, modules, asteroids, chests, offers, shop, trophies, the last run's result,
/// missions, tutorials, lock buttons, sellable resources and counters. Data and small
/// list rules only: it raises no events, never saves itself and knows no configuration.
/// Callers keep references to its lists and records and change them in place. The
/// named-field containers of its base are saved with it and left empty.
class MetaData : public SaveSystem::Serializable<MetaData, userprofile::ExtendedSaveable> {
public:
    static constexpr std::string_view SaveTypeName = "Meta.Data.MetaData, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<MetaData>& m);

    // Planets.
    const std::optional<std::string>& PlanetIdToLoad() const { return _planetIdToLoad; }
    std::vector<std::string>& LockedPlanets() { return _lockedPlanets; }
    const std::vector<std::string>& LockedPlanets() const { return _lockedPlanets; }
    std::vector<std::string>& CompletedPlanetIds() { return _completedPlanetIds; }
    const std::vector<std::string>& CompletedPlanetIds() const { return _completedPlanetIds; }
    std::vector<std::string>& OpenedPlanets() { return _openedPlanetIds; }
    const std::vector<std::string>& OpenedPlanets() const { return _openedPlanetIds; }
    void SetPlanetIdToLoad(const std::string& id) { _planetIdToLoad = id; }
    /// A new list holding a copy of the ids, in order.
    void SetupOpenedPlanets(const std::vector<std::string>& ids) { _openedPlanetIds = ids; }
    /// Unlocks the planet (first occurrence) and opens it once.
    void AddOpenedPlanet(const std::string& id);
    /// Closes the planet (first occurrence); a completed one is also un-completed
    /// (first occurrence) and loses every idle-mining entry.
    void RemoveOpenedPlanet(const std::string& id);
    bool IsOpenedPlanet(const std::string& id) const;
    /// Locks the planet unless it is locked, opened or destroyed already.
    void AddLockedPlanet(const std::string& id);
    /// Remembers a destroyed planet for good: planet talents, which lock their planets again
    /// at every lobby start, must not bring it back to be bought and destroyed again.
    void AddDestroyedPlanet(const std::string& id);
    bool IsPlanetDestroyed(const std::string& id) const;
    bool IsPlanetLocked(const std::string& id) const;
    /// Appends without a check for duplicates.
    void AddCompletedPlanet(const std::string& id) { _completedPlanetIds.push_back(id); }
    bool IsPlanetCompleted(const std::string& id) const;
    void IncreasePlanetSession(const std::string& id);
    /// 0 for a planet never played; adds nothing.
    int32_t GetPlanetSessionCount(const std::string& id) const;
    const Meta::Data::PlanetSessionMap& GetPlanetSessionMap() const { return _planetSessionMap; }

    // Idle mining.
    PlanetMiningList& PlanetMiningDatas() { return _planetMiningDatas; }
    const PlanetMiningList& PlanetMiningDatas() const { return _planetMiningDatas; }
    /// The planet's first entry, created (level 0, no trip) and appended when missing.
    std::shared_ptr<IdleResourceMining::Data::PlanetIdleResourceMiningSaveData> GetPlanetMiningData(
        const std::string& planetId);
    void AddPlanetMiningData(std::shared_ptr<IdleResourceMining::Data::PlanetIdleResourceMiningSaveData> entry);
    void IncreaseMiningLevel(const std::string& planetId) { GetPlanetMiningData(planetId)->IncreaseMiningLevel(); }
    /// A new list: the slot id of every entry's trip, in entry order.
    std::vector<std::string> GetUsedShuttleSlotIds() const;

    // Shuttles and shuttle slots.
    int32_t ShuttlesCount() const { return static_cast<int32_t>(_shuttleDatas.size()); }
    int32_t ShuttleSlotsCount() const { return static_cast<int32_t>(_shuttleSlotDatas.size()); }
    ShuttleSlotList& ShuttleSlotDatas() { return _shuttleSlotDatas; }
    const ShuttleSlotList& ShuttleSlotDatas() const { return _shuttleSlotDatas; }
    ShuttleList& ShuttleDatas() { return _shuttleDatas; }
    const ShuttleList& ShuttleDatas() const { return _shuttleDatas; }
    bool HasShuttleSlotForHardBought() const { return _hasShuttleSlotForHardBought; }
    void SetShuttleSlotForHardHasBought() { _hasShuttleSlotForHardBought = true; }
    void AddShuttle(std::shared_ptr<Shuttles::Data::ShuttleSaveData> shuttle);
    /// Null, with an error on the shuttle channel, when no shuttle has the id.
    std::shared_ptr<Shuttles::Data::ShuttleSaveData> GetShuttle(const std::string& shuttleId) const;
    void RemoveShuttle(const std::string& shuttleId);
    /// The next shuttle number; the first is 1.
    int32_t GetNewShuttleId() { return ++_shuttleIdCounter; }
    /// Sorts the shuttles in place by stars, most first when `sortToMin`, and returns them.
    ShuttleList& SortShuttleDatas(bool sortToMin);
    void AddShuttleSlot(std::shared_ptr<Shuttles::Data::ShuttleSlotSaveData> slot);
    /// Null, with an error on the shuttle channel, when no slot has the id.
    std::shared_ptr<Shuttles::Data::ShuttleSlotSaveData> GetShuttleSlot(const std::string& slotId) const;
    void AddShuttleToSlot(const std::string& slotId, const std::string& shuttleId);
    std::shared_ptr<Shuttles::Data::ShuttleSlotSaveData> GetFirstNotUsedShuttleSlotOrNull(
        const std::vector<std::string>& usedSlotIds) const;
    bool TryGetFirstFreeShuttleSlot(std::shared_ptr<Shuttles::Data::ShuttleSlotSaveData>& slot) const;
    /// Takes the shuttle out of the first occupied slot with the id and ends every
    /// planet's trip bound to that slot; mining levels stay.
    bool TryRemoveShuttleFromShuttleSlot(const std::string& slotId, std::optional<std::string>& removedShuttleId);

    // Crafting and melting.
    /// Crafting reads the record saved under "meltingData" and melting the one under
    /// "craftingData", as the saved files have always held them. Throws
    /// std::out_of_range naming "executionType" for any other value.
    RecipeExecution::Data::RecipeExecutionData& GetRecipeExecutionData(
        RecipeExecution::RecipeExecutionType executionType);

    // Modules.
    Modules::Data::ModulesSaveData& ModulesData() { return _modulesData; }
    const Modules::Data::ModulesSaveData& ModulesData() const { return _modulesData; }
    Modules::Data::ModuleList& AllModules() { return _modulesData.AllModules(); }
    const Modules::Data::ModuleList& AllModules() const { return _modulesData.AllModules(); }
    Modules::Data::ModuleList& UniqueAddedModules() { return _modulesData.UniqueAddedModules(); }
    const Modules::Data::ModuleList& UniqueAddedModules() const { return _modulesData.UniqueAddedModules(); }
    Modules::Data::ActiveModulesMap& ActiveModules() { return _modulesData.ActiveModules(); }
    const Modules::Data::ActiveModulesMap& ActiveModules() const { return _modulesData.ActiveModules(); }
    bool IsAlternativeModuleSorting() const { return _modulesData.AlternativeSorting(); }
    void SortModules() { _modulesData.SortModules(); }
    void SwitchSorting() { _modulesData.SwitchSorting(); }

    // Asteroids.
    int32_t GetAsteroidsStartSessionTime() const { return _asteroidsData.StartSessionTime(); }
    std::vector<std::string>& GetAsteroidsPlanetsPicked() { return _asteroidsData.PlanetsPicked(); }
    const std::vector<std::string>& GetAsteroidsPlanetsPicked() const { return _asteroidsData.PlanetsPicked(); }
    bool NeedToSpawnAsteroid() const { return _asteroidsData.NeedToSpawnAsteroid(); }
    void SetAsteroidsStartSessionTime(int32_t seconds) { _asteroidsData.SetStartSessionTime(seconds); }
    void AddAsteroidsPlanetsPicked(const std::string& planetId) { _asteroidsData.AddPlanetPicked(planetId); }
    void ResetAsteroidsPlanetsPicked() { _asteroidsData.ResetPlanetsPicked(); }
    void SetNeedSpawnAsteroid(bool need) { _asteroidsData.SetNeedSpawnAsteroid(need); }
    Asteroids::Data::AsteroidSaveData& AsteroidsData() { return _asteroidsData; }
    const Asteroids::Data::AsteroidSaveData& AsteroidsData() const { return _asteroidsData; }

    // Chests, shop, trophies, tutorials, last run.
    Chests::Data::ChestSaveData& ChestData() { return _chestData; }
    const Chests::Data::ChestSaveData& ChestData() const { return _chestData; }
    Shop::Data::ShopSaveData& ShopData() { return _shopData; }
    const Shop::Data::ShopSaveData& ShopData() const { return _shopData; }
    Trophies::Data::TrophySaveData& TrophiesData() { return _trophiesData; }
    const Trophies::Data::TrophySaveData& TrophiesData() const { return _trophiesData; }
    Tutorials::Data::TutorialSaveData& TutorialsData() { return _tutorialsData; }
    const Tutorials::Data::TutorialSaveData& TutorialsData() const { return _tutorialsData; }
    Game::LevelCompletion::Data::LevelResultSaveData& LevelResultData() { return _levelResultData; }
    const Game::LevelCompletion::Data::LevelResultSaveData& LevelResultData() const { return _levelResultData; }

    // Ads and offers.
    bool HasNoAds() const { return _hasNoAds; }
    void SetNoAds() { _hasNoAds = true; }
    bool WasAnnouncementNoAds() const { return _offerSaveData.WasAnnouncementNoAds(); }
    bool IsBundleOffersStarted() const { return _offerSaveData.StartedBundleOffers(); }
    bool IsCanShowOfferButton() const { return _offerSaveData.CanShowOfferButton(); }
    bool IsForcedWindow() const { return _offerSaveData.ForcedWindow(); }
    void SetAnnouncementNoAds() { _offerSaveData.SetAnnouncementNoAds(); }
    void StartBundleOffers() { _offerSaveData.StartBundleOffers(); }
    void AcceptShowOfferButton() { _offerSaveData.AcceptShowOfferButton(); }
    void SetForceWindowState() { _offerSaveData.SetForceState(); }
    void AddObtainedOfferId(const std::string& id) { _offerSaveData.AddObtainedOfferId(id); }
    bool HasObtainedOfferId(const std::string& id) const { return _offerSaveData.HasObtainedOfferId(id); }
    void UpdateTemporaryOffer(const std::string& id, double timeEnd) {
        _offerSaveData.UpdateTemporaryOffer(id, timeEnd);
    }
    bool TryGetTemporaryOfferTimeEnd(const std::string& id, double& timeEnd) const {
        return _offerSaveData.TryGetTemporaryOfferTimeEnd(id, timeEnd);
    }
    Offers::Data::OfferSaveData& OfferData() { return _offerSaveData; }
    const Offers::Data::OfferSaveData& OfferData() const { return _offerSaveData; }

    // Lock buttons and sellable resources.
    void SetUnlockButtonFeature(LockButton::FeatureType feature) {
        _lockButtonSaveData.SetUnlockButtonFeature(feature);
    }
    bool IsUnlockButtonFeature(LockButton::FeatureType feature) const {
        return _lockButtonSaveData.IsUnlockButtonFeature(feature);
    }
    void TryAddResourceAbleToSell(const std::string& resourceId);
    bool IsAbleToSell(const std::string& resourceId) const;

    // Missions.
    bool IsBaseMissionsEnabled() const { return _isBaseMissionsEnabled; }
    bool IsTemporaryMissionsEnabled() const { return _isTemporaryMissionsEnabled; }
    void EnableBaseMissions() { _isBaseMissionsEnabled = true; }
    void EnableTemporaryMissions() { _isTemporaryMissionsEnabled = true; }
    QuestList& BaseMissions() { return _baseMissions; }
    const QuestList& BaseMissions() const { return _baseMissions; }
    QuestList& TemporaryMissions() { return _temporaryMissions; }
    const QuestList& TemporaryMissions() const { return _temporaryMissions; }
    std::vector<std::string>& BaseCompletedMissionsIds() { return _baseCompletedMissionsIds; }
    const std::vector<std::string>& BaseCompletedMissionsIds() const { return _baseCompletedMissionsIds; }
    double NextTemporaryMissionsUpdateTime() const { return _nextTemporaryMissionsUpdateTime; }
    void SetNextTemporaryMissionsUpdateTime(double seconds) { _nextTemporaryMissionsUpdateTime = seconds; }
    /// Appends unless a mission of the same config id is listed; the listed one stays.
    void AddBaseMission(std::shared_ptr<Quests::Data::QuestData> quest) {
        AddMissionOnce(_baseMissions, std::move(quest));
    }
    void AddTemporaryMission(std::shared_ptr<Quests::Data::QuestData> quest) {
        AddMissionOnce(_temporaryMissions, std::move(quest));
    }
    /// Removes the first base mission of the config id and records the id as completed (once).
    bool TryRemoveBaseMission(const std::string& questConfigId);
    void SortBaseMissions() { _baseMissions = SortQuests(_baseMissions); }
    void SortTemporaryMissions() { _temporaryMissions = SortQuests(_temporaryMissions); }
    /// A new list: done and unclaimed quests first (in reverse of their given order),
    /// then the open ones, then the claimed ones (both in their given order).
    static QuestList SortQuests(const QuestList& quests);

    // Counters.
    int32_t SessionStartQuestsProgressValue() const { return _sessionStartQuestsProgressValue; }
    void IncreaseSessionStartQuestsProgressValue() { ++_sessionStartQuestsProgressValue; }
    void ResetSessionStartQuestsProgressValue() { _sessionStartQuestsProgressValue = 0; }
    int32_t GameSessionCount() const { return _gameSessionCount; }
    int32_t ReachMaxCapacityCount() const { return _reachMaxCapacityCount; }
    int32_t OutOfFuelCount() const { return _outOfFuelCount; }
    void IncreaseGameSessionCount() { ++_gameSessionCount; }
    void IncreaseReachMaxCapacityCount() { ++_reachMaxCapacityCount; }
    void IncreaseOutOfFuelCount() { ++_outOfFuelCount; }

    /// Drops null records that a stored file may hold in the lists of records.
    void ReadJson(const SaveSystem::Json& in, const SaveSystem::TypeRegistry& types) override;

private:
    static void AddMissionOnce(QuestList& list, std::shared_ptr<Quests::Data::QuestData> quest);

    std::optional<std::string> _planetIdToLoad;
    std::vector<std::string> _lockedPlanets;
    std::vector<std::string> _completedPlanetIds;
    std::vector<std::string> _openedPlanetIds;
    PlanetMiningList _planetMiningDatas;
    ShuttleSlotList _shuttleSlotDatas;
    bool _hasShuttleSlotForHardBought = false;
    ShuttleList _shuttleDatas;
    int32_t _shuttleIdCounter = 0;
    RecipeExecution::Data::RecipeExecutionData _craftingData;
    RecipeExecution::Data::RecipeExecutionData _meltingData;
    Modules::Data::ModulesSaveData _modulesData;
    Asteroids::Data::AsteroidSaveData _asteroidsData;
    Chests::Data::ChestSaveData _chestData;
    Offers::Data::OfferSaveData _offerSaveData;
    int32_t _gameSessionCount = 0;
    Meta::Data::PlanetSessionMap _planetSessionMap;
    int32_t _reachMaxCapacityCount = 0;
    int32_t _outOfFuelCount = 0;
    bool _hasNoAds = false;
    Shop::Data::ShopSaveData _shopData;
    Trophies::Data::TrophySaveData _trophiesData;
    Game::LevelCompletion::Data::LevelResultSaveData _levelResultData;
    bool _isBaseMissionsEnabled = false;
    std::vector<std::string> _baseCompletedMissionsIds;
    bool _isTemporaryMissionsEnabled = false;
    QuestList _baseMissions;
    double _nextTemporaryMissionsUpdateTime = 0;
    QuestList _temporaryMissions;
    Tutorials::Data::TutorialSaveData _tutorialsData;
    int32_t _sessionStartQuestsProgressValue = 0;
    LockButton::Data::LockButtonSaveData _lockButtonSaveData;
    std::vector<std::string> _ableToSellResources;
    std::vector<std::string> _destroyedPlanetIds;
};

}  // namespace Meta::Data
