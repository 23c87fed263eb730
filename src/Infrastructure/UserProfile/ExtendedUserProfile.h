/*
 * Gives the game one object for reading and changing its saved state: the inherited profile data
 * plus the records that the constructor takes from the save container. Calls pass straight through
 * to a record, and the members that both change a record and raise an event here write first and
 * raise afterwards. Analytics code uses the same object through IAnalyticsProfile, so its
 * overrides share their data with the plain members. Accessors that return mutable references let
 * callers change data without any event of this class being raised.
 */
#pragma once

#include "Analytics/Data/AnalyticsData.h"
#include "Analytics/Services/IAnalyticsProfile.h"
#include "GameTime/Data/TimersSaveData.h"
#include "GameTime/Services/TimeService.h"
#include "Meta/Data/MetaData.h"
#include "RateUs/Data/RateUsData.h"
#include "packages/userprofile/BooleanField.h"
#include "packages/userprofile/UserProfile.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Infrastructure::UserProfile {

/// The game profile: the package's profile plus the game's saved records (MetaData,
/// RateUsData, TimersSaveData, AnalyticsData) and the player record's
/// "levelFinishIsSent". Almost every member forwards to one of those records; it adds
/// no checks of its own and never saves (the save container writes at focus loss and
/// at the end). Opened talents live in the inventory category "skills": item id = talent
/// id, count = level index (0 for the first level).
class ExtendedUserProfile : public userprofile::UserProfile, public Analytics::Services::IAnalyticsProfile {
public:
    // Category key shared by the talent members. Talents already saved are filed under this text,
    // so changing it would make them look absent.
    static constexpr const char* SkillsCategory = "skills";
    // The constructor looks the field up in the player record by this name, and adds it as true
    // when it is missing.
    static constexpr const char* LevelFinishIsSentField = "levelFinishIsSent";
    // GetTalentCount does not filter this id out: with it and two other talents held, the count is
    // 3.
    static constexpr const char* BaseTalentId = "base_talent";

    using Inject =
        di::Args<std::shared_ptr<SaveSystem::DataContainer>, std::shared_ptr<GameTime::Services::TimeService>>;

    /// "Now" is the trusted clock of `time`, in whole UTC seconds.
    ExtendedUserProfile(std::shared_ptr<SaveSystem::DataContainer> container,
                        std::shared_ptr<GameTime::Services::TimeService> time);
    /// With any clock (tests). Registers, in this order, UserInventory, PlayerData,
    /// MetaData, RateUsData, TimersSaveData and AnalyticsData with the container.
    ExtendedUserProfile(std::shared_ptr<SaveSystem::DataContainer> container, Clock clock);

    // Profile state and events.
    userprofile::UserInventory& UserInventory() { return *_userInventory; }
    // The reference does not share ownership, so do not keep it longer than the profile unless
    // something else holds the record.
    GameTime::Data::TimersSaveData& TimersData() { return *_timersData; }
    // Calls made directly on this record skip the events raised here. Setting the planet to load
    // that way, for example, does not raise OnPlanetIdToLoadChanged.
    Meta::Data::MetaData& MetaData() { return *_metaData; }
    /// True at the first read in the life of the stored player record only.
    bool IsFirstLaunch() { return GetPlayerData().IsFirstLaunch(); }
    // Reads the field object cached by the constructor, without a lookup by name.
    // SetLevelFinishEventState writes to the same object, so the new value shows here at once.
    bool LevelFinishIsSent() const override { return _levelFinishIsSent->Value(); }
    /// Sets "levelFinishIsSent"; the field raises its change event.
    void SetLevelFinishEventState(bool sent) override { _levelFinishIsSent->SetValue(sent); }
    // Within this class only IncreaseSessionStartQuestsProgressValue raises it; resetting the
    // counter does not.
    core::Event<>& OnIncreaseSessionStartQuestsProgressValue() { return _onIncreaseSessionStartQuestsProgressValue; }
    // A bare signal without a payload. FireUnlockAllFeatures is the one member here that raises
    // it.
    core::Event<>& OnUnlockAllFeatures() { return _onUnlockAllFeatures; }

    // Planets and sessions.
    const std::optional<std::string>& PlanetIdToLoad() const { return _metaData->PlanetIdToLoad(); }
    /// Stores the planet the next run plays, then raises OnPlanetIdToLoadChanged with it.
    void SetPlanetIdToLoad(const std::string& id) {
        // Stored first so that a handler reading PlanetIdToLoad finds the new id. There is no
        // comparison with the old value: setting the same id twice raises the event twice.
        _metaData->SetPlanetIdToLoad(id);
        _onPlanetIdToLoadChanged.Raise(id);
    }
    core::Event<std::string>& OnPlanetIdToLoadChanged() { return _onPlanetIdToLoadChanged; }
    // A reference, not a copy. Copy the list before looping if the loop adds or removes planets,
    // since changing a vector can invalidate its iterators.
    std::vector<std::string>& OpenedPlanets() { return _metaData->OpenedPlanets(); }
    std::vector<std::string>& LockedPlanets() { return _metaData->LockedPlanets(); }
    std::vector<std::string>& CompletedPlanetIds() { return _metaData->CompletedPlanetIds(); }
    bool IsOpenedPlanet(const std::string& id) const { return _metaData->IsOpenedPlanet(id); }
    void SetupOpenedPlanets(const std::vector<std::string>& ids) { _metaData->SetupOpenedPlanets(ids); }
    // Makes a single call on the record. This class does not itself move an id between the opened,
    // locked, completed and destroyed groups.
    void AddOpenedPlanet(const std::string& id) { _metaData->AddOpenedPlanet(id); }
    void RemoveOpenedPlanet(const std::string& id) { _metaData->RemoveOpenedPlanet(id); }
    void AddLockedPlanet(const std::string& id) { _metaData->AddLockedPlanet(id); }
    bool IsPlanetLocked(const std::string& id) const { return _metaData->IsPlanetLocked(id); }
    void AddCompletedPlanet(const std::string& id) { _metaData->AddCompletedPlanet(id); }
    bool IsPlanetCompleted(const std::string& id) const { return _metaData->IsPlanetCompleted(id); }
    void AddDestroyedPlanet(const std::string& id) { _metaData->AddDestroyedPlanet(id); }
    bool IsPlanetDestroyed(const std::string& id) const { return _metaData->IsPlanetDestroyed(id); }
    int32_t GetPlanetSessionCount(const std::string& id) const { return _metaData->GetPlanetSessionCount(id); }
    // Counts for one planet. IncreaseGameSessionCount is a separate call, and neither of the two
    // triggers the other here.
    void IncreasePlanetSessionCount(const std::string& id) { _metaData->IncreasePlanetSession(id); }
    // Comes from MetaData and is not the same value as SessionCount, which the base profile keeps.
    int32_t GameSessionCount() const override { return _metaData->GameSessionCount(); }
    void IncreaseGameSessionCount() { _metaData->IncreaseGameSessionCount(); }

    // Idle mining.
    Meta::Data::PlanetMiningList& PlanetMiningDatas() { return _metaData->PlanetMiningDatas(); }
    // The caller receives shared ownership, so an entry it holds stays valid even if the list
    // later drops it.
    std::shared_ptr<Meta::IdleResourceMining::Data::PlanetIdleResourceMiningSaveData> GetPlanetMiningData(
        const std::string& planetId) {
        return _metaData->GetPlanetMiningData(planetId);
    }
    void IncreaseMiningLevel(const std::string& planetId) { _metaData->IncreaseMiningLevel(planetId); }
    // Returned by value: a snapshot that does not follow slots filled or freed afterwards.
    std::vector<std::string> GetUsedShuttleSlotIds() const { return _metaData->GetUsedShuttleSlotIds(); }

    // Shuttles and shuttle slots.
    int32_t ShuttlesCount() const { return _metaData->ShuttlesCount(); }
    // IsAbleToUseShuttleSlots reads this same count, so with 0 slots it is false however many
    // planets are completed.
    int32_t ShuttleSlotsCount() const { return _metaData->ShuttleSlotsCount(); }
    Meta::Data::ShuttleSlotList& ShuttleSlotDatas() { return _metaData->ShuttleSlotDatas(); }
    bool HasShuttleSlotForHardBought() const { return _metaData->HasShuttleSlotForHardBought(); }
    /// At least one shuttle slot and at least one completed planet.
    bool IsAbleToUseShuttleSlots() const;
    Meta::Data::ShuttleList& SortShuttleDatas(bool sortToMin) { return _metaData->SortShuttleDatas(sortToMin); }
    std::shared_ptr<Meta::Shuttles::Data::ShuttleSaveData> GetShuttle(const std::string& id) const {
        return _metaData->GetShuttle(id);
    }
    // Takes over the caller's pointer. Pass a copy of the shared_ptr if the shuttle is still
    // needed after the call.
    void AddShuttle(std::shared_ptr<Meta::Shuttles::Data::ShuttleSaveData> shuttle) {
        _metaData->AddShuttle(std::move(shuttle));
    }
    void RemoveShuttle(const std::string& id) { _metaData->RemoveShuttle(id); }
    int32_t GetNewShuttleId() { return _metaData->GetNewShuttleId(); }
    void AddShuttleSlot(std::shared_ptr<Meta::Shuttles::Data::ShuttleSlotSaveData> slot) {
        _metaData->AddShuttleSlot(std::move(slot));
    }
    std::shared_ptr<Meta::Shuttles::Data::ShuttleSlotSaveData> GetShuttleSlot(const std::string& id) const {
        return _metaData->GetShuttleSlot(id);
    }
    // The slot id comes first and the shuttle id second. Both are strings, so swapped arguments
    // still compile.
    void AddShuttleToSlot(const std::string& slotId, const std::string& shuttleId) {
        _metaData->AddShuttleToSlot(slotId, shuttleId);
    }
    // The caller supplies the ids that count as used, whereas TryGetFirstFreeShuttleSlot takes no
    // such list.
    std::shared_ptr<Meta::Shuttles::Data::ShuttleSlotSaveData> GetFirstNotUsedShuttleSlotOrNull(
        const std::vector<std::string>& usedSlotIds) const {
        return _metaData->GetFirstNotUsedShuttleSlotOrNull(usedSlotIds);
    }
    // Check the returned bool before using the slot; this class does not set or clear it itself.
    bool TryGetFirstFreeShuttleSlot(std::shared_ptr<Meta::Shuttles::Data::ShuttleSlotSaveData>& slot) const {
        return _metaData->TryGetFirstFreeShuttleSlot(slot);
    }
    // The removed id is itself optional, so test it before dereferencing, even after a true
    // result.
    bool TryRemoveShuttleFromShuttleSlot(const std::string& slotId, std::optional<std::string>& removedShuttleId) {
        return _metaData->TryRemoveShuttleFromShuttleSlot(slotId, removedShuttleId);
    }
    void SetShuttleSlotForHardHasBought() { _metaData->SetShuttleSlotForHardHasBought(); }

    // Recipe execution, per crafting or melting.
    using RecipeExecutionType = Meta::RecipeExecution::RecipeExecutionType;
    using RecipeExecutionData = Meta::RecipeExecution::Data::RecipeExecutionData;
    Meta::MultiplierBoosters::Data::MultiplierBoostersData& GetRecipeExecutionTimeMultiplierBoostersData(
        RecipeExecutionType type) {
        return Recipes(type).TimeMultiplierBoostersData();
    }
    Meta::RecipeExecution::Data::RecipeProgressList& GetRecipeExecutionRecipesInProgress(RecipeExecutionType type) {
        return Recipes(type).RecipesInProgress();
    }
    std::vector<std::string>& GetRecipeExecutionOpenedRecipes(RecipeExecutionType type) {
        return Recipes(type).OpenedRecipes();
    }
    int32_t GetRecipeExecutionOpenedSlotsCount(RecipeExecutionType type) { return Recipes(type).OpenedSlotsCount(); }
    bool GetIsRecipeExecutionDataInitialized(RecipeExecutionType type) { return Recipes(type).IsInitialized(); }
    // Nothing here blocks a second call. Ask GetIsRecipeExecutionDataInitialized first where
    // existing progress must be kept.
    void InitializeRecipeExecutionData(RecipeExecutionType type, const std::vector<std::string>& openedRecipes,
                                       int32_t openedSlotsCount) {
        Recipes(type).Initialize(openedRecipes, openedSlotsCount);
    }
    // The start time is the caller's own, as a double. The profile's clock, which gives whole
    // seconds, is not consulted.
    void AddRecipeExecutionRecipeInProgress(RecipeExecutionType type, const std::string& recipeId, float recipeDuration,
                                            double nowSeconds) {
        Recipes(type).AddRecipeInProgress(recipeId, recipeDuration, nowSeconds);
    }
    void RemoveRecipeExecutionDoneRecipesFromProgress(RecipeExecutionType type, const std::string& recipeId) {
        Recipes(type).RemoveDoneRecipesFromProgress(recipeId);
    }
    void RemoveOneRecipeExecutionRecipesFromProgress(RecipeExecutionType type, const std::string& recipeId) {
        Recipes(type).RemoveOneRecipesFromProgress(recipeId);
    }
    void IncreaseOpenedRecipeExecutionSlotsCounter(RecipeExecutionType type) {
        Recipes(type).IncreaseOpenedSlotsCounter();
    }
    // The caller defines the order through the comparison. Indexes obtained earlier from
    // GetRecipeExecutionIndexOfRecipeInProgress may no longer match afterwards.
    void SortRecipeExecutionRecipesInProgress(RecipeExecutionType type,
                                              const RecipeExecutionData::Comparison& comparison) {
        Recipes(type).SortRecipesInProgress(comparison);
    }
    // Looks up the entry object rather than a recipe id. Use the index before the list is sorted,
    // extended or shortened again.
    int32_t GetRecipeExecutionIndexOfRecipeInProgress(
        RecipeExecutionType type, const std::shared_ptr<Meta::RecipeExecution::Data::RecipeProgressData>& entry) {
        return Recipes(type).GetIndexOfRecipeInProgress(entry);
    }
    void AddOpenedRecipeExecutionRecipe(RecipeExecutionType type, const std::string& recipeId) {
        Recipes(type).AddOpenedRecipe(recipeId);
    }

    // Modules.
    Meta::Modules::Data::ModuleList& AllModules() { return _metaData->AllModules(); }
    Meta::Modules::Data::ModuleList& UniqueAddedModules() { return _metaData->UniqueAddedModules(); }
    Meta::Modules::Data::ActiveModulesMap& ActiveModules() { return _metaData->ActiveModules(); }
    bool IsAlternativeModuleSorting() const { return _metaData->IsAlternativeModuleSorting(); }
    void SortModules() { _metaData->SortModules(); }
    void SwitchSorting() { _metaData->SwitchSorting(); }

    // Talents (inventory category "skills").
    /// A held talent goes one level up; a new one starts at level index 0. Always true.
    bool TryAddTalent(const std::string& talentId);
    // Has to be true for a talent stored with count 0. TryAddTalent depends on that to raise the
    // level on the second call instead of adding the item again.
    bool HasTalent(const std::string& talentId);
    /// The stored level index, 0 when absent.
    double GetTalentLevelIndex(const std::string& talentId);
    /// Every talent id in the category's order, "base_talent" included.
    std::vector<std::string> GetOpenedTalents();
    // Builds the whole id list on each call just to take its size, so keep the result when
    // looping.
    int32_t GetTalentCount();

    // Asteroids.
    int32_t GetAsteroidsStartSessionTime() const { return _metaData->GetAsteroidsStartSessionTime(); }
    std::vector<std::string>& GetAsteroidsPlanetsPicked() { return _metaData->GetAsteroidsPlanetsPicked(); }
    bool NeedToSpawnAsteroid() const { return _metaData->NeedToSpawnAsteroid(); }
    // Stores the stamp it is given; the profile's clock is not read here.
    void SetAsteroidsStartSessionTime(int32_t seconds) { _metaData->SetAsteroidsStartSessionTime(seconds); }
    void AddAsteroidsPlanetsPicked(const std::string& planetId) { _metaData->AddAsteroidsPlanetsPicked(planetId); }
    void ResetAsteroidsPlanetsPicked() { _metaData->ResetAsteroidsPlanetsPicked(); }
    void SetNeedSpawnAsteroid(bool need) { _metaData->SetNeedSpawnAsteroid(need); }

    // Records handed out whole.
    Meta::Chests::Data::ChestSaveData& ChestData() { return _metaData->ChestData(); }
    Meta::Shop::Data::ShopSaveData& ShopData() { return _metaData->ShopData(); }
    Meta::Trophies::Data::TrophySaveData& TrophiesData() { return _metaData->TrophiesData(); }
    Meta::Tutorials::Data::TutorialSaveData& TutorialsData() { return _metaData->TutorialsData(); }
    Game::LevelCompletion::Data::LevelResultSaveData& LevelResultData() { return _metaData->LevelResultData(); }

    // Missions and session-start quests.
    Meta::Data::QuestList& TemporaryMissions() { return _metaData->TemporaryMissions(); }
    Meta::Data::QuestList& BaseMissions() { return _metaData->BaseMissions(); }
    std::vector<std::string>& BaseCompletedMissionIds() { return _metaData->BaseCompletedMissionsIds(); }
    bool IsBaseMissionsEnabled() const { return _metaData->IsBaseMissionsEnabled(); }
    bool IsTemporaryMissionsEnabled() const { return _metaData->IsTemporaryMissionsEnabled(); }
    // A double, while GetTimeNow returns 32 bits. Comparing the two loses nothing, as a double
    // holds each 32-bit integer exactly.
    double NextTemporaryMissionsUpdateTime() const { return _metaData->NextTemporaryMissionsUpdateTime(); }
    int32_t SessionStartQuestsProgressValue() const { return _metaData->SessionStartQuestsProgressValue(); }
    void EnableTemporaryMissions() { _metaData->EnableTemporaryMissions(); }
    void EnableBaseMissions() { _metaData->EnableBaseMissions(); }
    // Only passes the time on. Emptying and refilling the missions takes separate calls to
    // ClearTemporaryMissions and AddTemporaryMission.
    void SetNextTemporaryMissionsUpdateTime(double seconds) { _metaData->SetNextTemporaryMissionsUpdateTime(seconds); }
    void AddTemporaryMission(std::shared_ptr<Meta::Quests::Data::QuestData> quest) {
        _metaData->AddTemporaryMission(std::move(quest));
    }
    void AddBaseMission(std::shared_ptr<Meta::Quests::Data::QuestData> quest) {
        _metaData->AddBaseMission(std::move(quest));
    }
    void SortTemporaryMissions() { _metaData->SortTemporaryMissions(); }
    void SortBaseMissions() { _metaData->SortBaseMissions(); }
    // Raises no event here, unlike the increase, so a display that listens for the increase needs
    // another way to learn of the reset.
    void ResetSessionStartQuestsProgressValue() { _metaData->ResetSessionStartQuestsProgressValue(); }
    // Returns nothing, so the caller cannot tell from the call whether the mission was there.
    void TryRemoveBaseMission(const std::string& questConfigId) { _metaData->TryRemoveBaseMission(questConfigId); }
    /// Empties the stored list in place: holders of the list see it empty.
    void ClearTemporaryMissions() { _metaData->TemporaryMissions().clear(); }
    /// Grows the counter, then raises OnIncreaseSessionStartQuestsProgressValue.
    void IncreaseSessionStartQuestsProgressValue() override;

    // Ads and offers.
    bool HasNoAds() const { return _metaData->HasNoAds(); }
    bool WasAnnouncementNoAds() const { return _metaData->WasAnnouncementNoAds(); }
    bool IsBundleOffersStarted() const { return _metaData->IsBundleOffersStarted(); }
    bool IsCanShowOfferButton() const { return _metaData->IsCanShowOfferButton(); }
    bool IsForcedWindow() const { return _metaData->IsForcedWindow(); }
    // Takes no argument, and this class declares no counterpart that turns the state off again.
    void SetNoAds() { _metaData->SetNoAds(); }
    void SetAnnouncementNoAds() { _metaData->SetAnnouncementNoAds(); }
    void AddObtainedOfferId(const std::string& id) { _metaData->AddObtainedOfferId(id); }
    bool HasObtainedOfferId(const std::string& id) const { return _metaData->HasObtainedOfferId(id); }
    void UpdateTemporaryOffer(const std::string& id, double timeEnd) { _metaData->UpdateTemporaryOffer(id, timeEnd); }
    // Use timeEnd only after a true result; initialize it beforehand if it is read either way.
    bool TryGetTemporaryOfferTimeEnd(const std::string& id, double& timeEnd) const {
        return _metaData->TryGetTemporaryOfferTimeEnd(id, timeEnd);
    }
    void StartBundleOffers() { _metaData->StartBundleOffers(); }
    void AcceptShowOfferButton() { _metaData->AcceptShowOfferButton(); }
    void SetForceWindowState() { _metaData->SetForceWindowState(); }

    // Run counters, lock buttons, selling.
    int32_t ReachMaxCapacityCount() const { return _metaData->ReachMaxCapacityCount(); }
    int32_t OutOfFuelCount() const { return _metaData->OutOfFuelCount(); }
    void IncreaseReachMaxCapacityCount() { _metaData->IncreaseReachMaxCapacityCount(); }
    void IncreaseOutOfFuelCount() { _metaData->IncreaseOutOfFuelCount(); }
    // Concerns one feature and does not raise OnUnlockAllFeatures.
    void SetUnlockButtonFeature(Meta::LockButton::FeatureType feature) { _metaData->SetUnlockButtonFeature(feature); }
    bool IsUnlockButtonFeature(Meta::LockButton::FeatureType feature) const {
        return _metaData->IsUnlockButtonFeature(feature);
    }
    /// Raises OnUnlockAllFeatures; changes nothing else.
    void FireUnlockAllFeatures() { _onUnlockAllFeatures.Raise(); }
    void TryAddResourceAbleToSell(const std::string& id) { _metaData->TryAddResourceAbleToSell(id); }
    bool IsAbleToSell(const std::string& id) const { return _metaData->IsAbleToSell(id); }

    // Statistics data.
    void AddTmpAnalyticsResource(const std::string& id, double amount) { _analyticsData->AddResource(id, amount); }
    void FlushAnalyticsResources() override { _analyticsData->FlushData(); }
    /// The run's start and end in the profile's (trusted) clock.
    void SetAnalyticsStartLevelTime() override { _analyticsData->SetStartLevelTime(GetTimeNow()); }
    // Start and end use the same clock, so the stamps are comparable, but both are floored: a run
    // from 100.9 to 103.1 gets stamps 100 and 103, 3 apart for 2.2 real seconds.
    void UpdateAnalyticsEndLevelTime() override { _analyticsData->UpdateEndLevelTime(GetTimeNow()); }
    // Playtime of the analytics record, separate from GetPlaytime, which reads the base profile.
    int32_t GetAnalyticsLevelPlaytime() const override { return _analyticsData->PlayTime(); }
    std::string GetAnalyticsResources() const override { return _analyticsData->GetResourcesList(); }
    void SetLastLevelResultAndProgress(const std::string& result, float progress) override {
        // Both setters are inherited, so these values are not part of the AnalyticsData record.
        // They are written one after the other, not as a unit.
        SetLastLevelResult(result);
        SetLastLevelProgress(progress);
    }
    // Replaces a missing result with a fallback string, so callers of this interface cannot see
    // that none was stored.
    std::string GetLastLevelResult() const override { return LastLevelResult().value_or(""); }
    float GetLastLevelProgress() const override { return LastLevelProgress(); }
    // Analytics keeps its own completed planets. AddCompletedPlanet writes only to MetaData from
    // here, so updating both takes both calls.
    void AddCompletePlanetToAnalytics(const std::string& id) { _analyticsData->AddCompletedPlanet(id); }
    bool IsCompletePlanetAnalytics(const std::string& id) const { return _analyticsData->IsPlanetCompleted(id); }

    // Rate-us data.
    bool IsRateUsEnabled() const { return _rateUsData->IsRateUsEnabled(); }
    void SetRateUsEnabled(bool enabled) { _rateUsData->SetRateUsEnabled(enabled); }
    int32_t ShownCount() const { return _rateUsData->ShownCount(); }
    void IncrementShownCount() { _rateUsData->IncrementShownCount(); }
    double NextDisplayTime() const { return _rateUsData->NextDisplayTime(); }
    void SetNextDisplayTime(double seconds) { _rateUsData->SetNextDisplayTime(seconds); }

    // The statistics side's view of the base profile.
    int32_t GetTimeNow() const override { return userprofile::UserProfile::GetTimeNow(); }
    // The qualified name matters in these overrides: a plain SessionCount() would call this same
    // function again without end.
    int32_t SessionCount() const override { return userprofile::UserProfile::SessionCount(); }
    void IncreaseSessionCount() override { userprofile::UserProfile::IncreaseSessionCount(); }
    int32_t LostFocusTime() const override { return userprofile::UserProfile::LostFocusTime(); }
    void SaveLostFocusTime() override { userprofile::UserProfile::SaveLostFocusTime(); }
    int32_t GetPlaytime() const override { return userprofile::UserProfile::GetPlaytime(); }
    // Takes the stamp from the caller and passes it to the base profile, while
    // SetAnalyticsStartLevelTime reads the clock and writes to AnalyticsData.
    void SetStartLevelTime(int32_t utcSeconds) override { userprofile::UserProfile::SetStartLevelTime(utcSeconds); }

private:
    // The one place where a type is turned into its record, so crafting and melting calls differ
    // only in this argument. It is not const, which is why the recipe getters that use it cannot
    // be const either.
    RecipeExecutionData& Recipes(RecipeExecutionType type) { return _metaData->GetRecipeExecutionData(type); }

    core::Event<> _onIncreaseSessionStartQuestsProgressValue;
    core::Event<> _onUnlockAllFeatures;
    core::Event<std::string> _onPlanetIdToLoadChanged;
    // Not owned. The constructor sets it last, and UserInventory() dereferences it unchecked, so
    // it must not be called before construction has finished.
    userprofile::UserInventory* _userInventory = nullptr;
    // Set once in the constructor, like the three record pointers below. The forwarders
    // dereference them without a null check, so the container has to supply each record.
    std::shared_ptr<Meta::Data::MetaData> _metaData;
    std::shared_ptr<RateUs::Data::RateUsData> _rateUsData;
    std::shared_ptr<GameTime::Data::TimersSaveData> _timersData;
    std::shared_ptr<Analytics::Data::AnalyticsData> _analyticsData;
    // Points to the field inside the player record, so writing through it changes the record. If
    // that field object were ever replaced, this pointer would have to be fetched again.
    std::shared_ptr<userprofile::BooleanField> _levelFinishIsSent;
};

}  // namespace Infrastructure::UserProfile
