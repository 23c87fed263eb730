/*
 * Gathers what the missions popup reads from the profile, the clock, the missions config and the
 * two mission services. The model keeps no copy of the missions: lists and enabled flags are asked
 * for anew on each call, so a change in the profile shows at the next read. Completion is judged
 * by the services, through static checks that take the list and the service and so work without a
 * model.
 */
#include "Meta/Missions/Models/MissionsPopupModel.h"

#include "Game/Items/Configs/ItemsDatabase.h"
#include "GameTime/Services/TimeService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/Missions/Services/TemporaryMissionsService.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Meta::Missions::Models {

MissionsPopupModel::MissionsPopupModel(std::shared_ptr<Game::Items::Configs::ItemsDatabase> items,
                                       std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                                       std::shared_ptr<GameTime::Services::TimeService> time,
                                       std::shared_ptr<Quests::Configs::MissionsConfig> missionsConfig,
                                       std::shared_ptr<Services::TemporaryMissionsService> temporaryMissions,
                                       std::shared_ptr<Services::BaseMissionsService> baseMissions)
    : _items(std::move(items)), _profile(std::move(profile)), _time(std::move(time)),
      _missionsConfig(std::move(missionsConfig)), _temporaryMissions(std::move(temporaryMissions)),
      _baseMissions(std::move(baseMissions)) {
    // _items may be null, and GetItem copes with that. The others are dereferenced without a
    // further test.
    if (!_profile || !_time || !_missionsConfig || !_temporaryMissions || !_baseMissions)
        throw std::invalid_argument("MissionsPopupModel is missing a collaborator");
}

const Quests::Configs::QuestConfigList& MissionsPopupModel::TemporaryQuestConfigs() const {
    return _missionsConfig->TemporaryQuests();
}

const Quests::Configs::QuestConfigList& MissionsPopupModel::BaseQuestConfigs() const {
    return _missionsConfig->BaseQuests();
}

// Passes on the profile's list by reference; copy it to keep it across a change of missions.
const MissionsPopupModel::QuestList& MissionsPopupModel::TemporaryQuestDatas() const {
    return _profile->TemporaryMissions();
}

const MissionsPopupModel::QuestList& MissionsPopupModel::BaseQuestDatas() const { return _profile->BaseMissions(); }

bool MissionsPopupModel::IsTemporaryEnabled() const { return _profile->IsTemporaryMissionsEnabled(); }

bool MissionsPopupModel::IsBaseEnabled() const { return _profile->IsBaseMissionsEnabled(); }

std::chrono::duration<double> MissionsPopupModel::GetTemporaryTimerDateTime() const {
    // Both times are in seconds. With the update at 1000 and the clock at 940 this gives 60; at
    // 1005 the difference of -5 is raised to 0.
    const double left = _profile->NextTemporaryMissionsUpdateTime() - _time->GetUtcNowTimeInSeconds();
    return std::chrono::duration<double>(std::max(0.0, left));
}

bool MissionsPopupModel::IsAnyTemporaryCompleted() const {
    return IsAnyTemporaryCompleted(TemporaryQuestDatas(), *_temporaryMissions);
}

bool MissionsPopupModel::IsAnyBaseCompleted() const { return IsAnyBaseCompleted(BaseQuestDatas(), *_baseMissions); }

bool MissionsPopupModel::IsAnyTemporaryCompleted(const QuestList& quests,
                                                 const Services::TemporaryMissionsService& service) {
    return std::any_of(quests.begin(), quests.end(), [&](const auto& quest) {
        // A taken temporary mission can stay in the list at full progress, so the reward flag is
        // tested too. A null record is skipped.
        return quest && service.GetMissionProgress(quest->QuestConfigId()) >= 1 &&
               !service.GetMissionRewardReceived(quest->QuestConfigId());
    });
}

// Needs no reward test: TryGetReward of BaseMissionsService takes a claimed mission out of the
// running list, so one found here at progress 1 is still to be claimed.
bool MissionsPopupModel::IsAnyBaseCompleted(const QuestList& quests, const Services::BaseMissionsService& service) {
    return std::any_of(quests.begin(), quests.end(), [&](const auto& quest) {
        return quest && service.GetMissionProgress(quest->QuestConfigId()) >= 1;
    });
}

// Works on the profile's own list, not on a copy, so the next read of TemporaryQuestDatas comes
// sorted.
void MissionsPopupModel::SortTemporaryQuests() { _profile->SortTemporaryMissions(); }

void MissionsPopupModel::SortBaseQuests() { _profile->SortBaseMissions(); }

std::shared_ptr<const Game::Items::Configs::ResourceConfig> MissionsPopupModel::GetItem(std::string_view id) const {
    return _items ? _items->GetItem(id) : nullptr;
}

}  // namespace Meta::Missions::Models
