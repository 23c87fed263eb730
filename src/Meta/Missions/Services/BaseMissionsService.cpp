/*
 * Runs the base missions: fills free slots from the config list, counts progress and pays out
 * reached goals. The profile holds the state, as running missions and completed ids, and this
 * service works on those lists instead of keeping its own. Progress arrives from the quests
 * wrapper through OnCheckProgress, which needs Initialize to have been called. A claim in
 * TryGetReward pays, removes the mission and then lets UpdateData fill the slot; OnUpdateQuests
 * tells listeners such as the popup to redraw.
 */
#include "Meta/Missions/Services/BaseMissionsService.h"

#include "Analytics/Services/IGameAnalytics.h"
#include "GameLogs/GameDebug.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Missions/Services/MissionAnalytics.h"
#include "Meta/Missions/Services/MissionQuests.h"
#include "Meta/Quests/Configs/Goals/OpenRecipeQuestGoal.h"
#include "Meta/Quests/Configs/Goals/OpenTalentQuestGoal.h"
#include "Meta/Quests/Configs/MissionsConfig.h"
#include "Meta/Quests/Logs/QuestsLogData.h"
#include "Meta/Quests/Services/QuestBlockerComparer.h"
#include "Meta/Quests/Services/QuestDataFactory.h"
#include "Meta/Quests/Services/QuestProgressService.h"
#include "Meta/Quests/Services/QuestRewardService.h"
#include "Meta/Quests/Services/QuestTypeToGoalComparer.h"
#include "Meta/Quests/Services/QuestsWrapper.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Meta::Missions::Services {

using Quests::Logs::QuestsLogData;
namespace Goals = Quests::Configs::Goals;

BaseMissionsService::BaseMissionsService(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                                         std::shared_ptr<const Quests::Configs::MissionsConfig> missions,
                                         std::shared_ptr<Quests::Services::QuestRewardService> rewards,
                                         std::shared_ptr<const Quests::Services::QuestTypeToGoalComparer> goalComparer,
                                         std::shared_ptr<const Quests::Services::QuestBlockerComparer> blockers,
                                         std::shared_ptr<const Quests::Services::QuestDataFactory> factory,
                                         std::shared_ptr<const Quests::Services::QuestProgressService> progress,
                                         std::shared_ptr<Quests::Services::QuestsWrapper> quests,
                                         std::shared_ptr<Analytics::Services::IGameAnalytics> analytics)
    : _profile(std::move(profile)), _missions(std::move(missions)), _rewards(std::move(rewards)),
      _goalComparer(std::move(goalComparer)), _blockers(std::move(blockers)), _factory(std::move(factory)),
      _progress(std::move(progress)), _quests(std::move(quests)), _analytics(std::move(analytics)) {
    if (!_profile || !_missions || !_rewards || !_goalComparer || !_blockers || !_factory || !_progress || !_quests ||
        !_analytics)
        throw std::invalid_argument("BaseMissionsService misses one of its services");
}

// Until this runs, progress reported to the wrapper does not reach the base missions, and that
// includes what ReportOpenedGoal sends.
void BaseMissionsService::Initialize() {
    _listening = _quests->OnCheckProgress().Subscribe(
        [this](Quests::QuestType type, float amount, const Quests::Data::QuestArguments& arguments) {
            OnCheckProgress(type, amount, arguments);
        });
}

void BaseMissionsService::Dispose() { _listening.Reset(); }

// The slots are filled before _onEnableMissions is raised, so its listeners already find the
// missions.
void BaseMissionsService::EnableMissions() {
    _profile->EnableBaseMissions();
    UpdateData();
    _onEnableMissions.Raise();
}

void BaseMissionsService::UpdateData() {
    // Signed, because LaunchMission can go past the limit: with a limit of 3, one running mission
    // leaves 2 free slots, while four give -1, which skips the loop.
    int32_t free = _missions->MaxBaseMissionsCounter() - static_cast<int32_t>(_profile->BaseMissions().size());
    while (free > 0) {
        const auto config = GetNextBaseQuestConfig();
        // No mission fits now; the slots stay empty until a later call.
        if (!config) return;
        auto quest = _factory->CreateQuestData(*config);
        GameLogs::GameDebug::Log<QuestsLogData>("Set new base mission = " + quest->ToString());
        _profile->AddBaseMission(std::move(quest));
        _analytics->SendQuestStartEvent(config->id, MissionAnalytics::TypeOf(*config),
                                        MissionAnalytics::GoalName(*config));
        // Needs the mission in the profile already, since OnCheckProgress works on the profile's
        // list.
        ReportOpenedGoal(*config);
        // Raised once per added mission, so filling two slots notifies listeners twice.
        _onUpdateQuests.Raise();
        --free;
    }
}

// A recipe or talent opened before the mission began was reported, if at all, too early for it to
// count. Its opening is therefore reported here with amount 1 and its id, through the wrapper like
// other progress. Other goals are left alone.
void BaseMissionsService::ReportOpenedGoal(const Quests::Configs::QuestConfig& config) {
    if (!config.goal || !_blockers->IsOpenedGoalMetAlready(*config.goal)) return;
    if (const auto* recipe = dynamic_cast<const Goals::OpenRecipeQuestGoal*>(config.goal.get()))
        _quests->CheckProgress(Quests::QuestType::OpenRecipe, 1, recipe->RecipeId());
    else if (const auto* talent = dynamic_cast<const Goals::OpenTalentQuestGoal*>(config.goal.get()))
        _quests->CheckProgress(Quests::QuestType::OpenTalent, 1, talent->TalentId());
}

// Returns the first config in list order that is neither completed, running nor blocked, or null.
// Because running missions are skipped, each turn of the loop in UpdateData picks a different one.
std::shared_ptr<const Quests::Configs::QuestConfig> BaseMissionsService::GetNextBaseQuestConfig() const {
    for (const auto& config : _missions->BaseQuests()) {
        if (!config || IsMissionComplete(config->id) || IsMissionInProgress(config->id)) continue;
        // An opened recipe or talent is offered anyway and completed at once by UpdateData.
        const bool opensSomething = dynamic_cast<const Goals::OpenRecipeQuestGoal*>(config->goal.get()) ||
                                    dynamic_cast<const Goals::OpenTalentQuestGoal*>(config->goal.get());
        // The second argument is false for recipe and talent goals and true otherwise, also for a
        // config without a goal.
        if (_blockers->IsBlocked(*config, !opensSomething)) continue;
        return config;
    }
    return nullptr;
}

// Starts a named mission directly, past the slot, completion and blocker checks of UpdateData; an
// id without a config does nothing.
void BaseMissionsService::LaunchMission(const std::string& questId) {
    const auto config = _missions->GetBaseQuest(questId);
    if (!config) return;
    auto quest = _factory->CreateQuestData(*config);
    GameLogs::GameDebug::Log<QuestsLogData>("Set new base mission = " + quest->ToString());
    _profile->AddBaseMission(std::move(quest));
    _onUpdateQuests.Raise();
}

// True only when the reward was paid. Each false return comes before the payout and the removal,
// so a running mission stays in place and can be claimed later.
bool BaseMissionsService::TryGetReward(const std::string& questId) {
    const auto quest = GetQuestData(questId);
    if (!quest) return false;
    // Only a reached goal pays, whoever asks: a claim is not the popup's word alone.
    if (!quest->GetIsTargetGoalDone()) {
        GameLogs::GameDebug::LogWarning<QuestsLogData>("Base mission " + questId + " is not done yet");
        return false;
    }
    const auto config = _missions->GetBaseQuest(questId);
    if (!config || !_rewards->CanGetRewards(*config)) return false;
    _rewards->GetRewards(*config, quest->RewardAmount());
    // Has to precede UpdateData, which counts free slots from the running list.
    _profile->TryRemoveBaseMission(questId);
    _analytics->SendQuestCompleteEvent(questId, MissionAnalytics::TypeOf(*config), MissionAnalytics::GoalName(*config));
    UpdateData();
    // UpdateData raises the event only for an added mission; this one covers a claim that found no
    // successor.
    _onUpdateQuests.Raise();
    return true;
}

bool BaseMissionsService::IsMissionInProgress(const std::string& questId) const {
    return GetQuestData(questId) != nullptr;
}

bool BaseMissionsService::IsMissionComplete(const std::string& questId) const {
    const auto& completed = _profile->BaseCompletedMissionIds();
    return std::find(completed.begin(), completed.end(), questId) != completed.end();
}

// Wider than IsMissionComplete: also true for a running mission whose goal is reached but whose
// reward is not yet claimed.
bool BaseMissionsService::IsMissionGoalReached(const std::string& questId) const {
    if (IsMissionComplete(questId)) return true;
    const auto quest = GetQuestData(questId);
    return quest && quest->GetIsTargetGoalDone();
}

// A completed mission may have left the running list and so have no record to measure, which is
// why the answer of 1 comes first. Short of the goal, the share is worked out from the record.
float BaseMissionsService::GetMissionProgress(const std::string& questId) const {
    if (IsMissionGoalReached(questId)) return 1;
    return MissionQuests::Progress(GetQuestData(questId));
}

// Null means not running, which is how IsMissionInProgress reads it.
std::shared_ptr<Quests::Data::QuestData> BaseMissionsService::GetQuestData(const std::string& questId) const {
    return MissionQuests::Find(_profile->BaseMissions(), questId);
}

// Offers a progress report to the running base missions only. The lambda finds a mission's config
// by id, since the profile's records are kept apart from the configs that hold the goals.
void BaseMissionsService::OnCheckProgress(Quests::QuestType type, float amount,
                                          const Quests::Data::QuestArguments& arguments) {
    MissionQuests::CheckProgress(
        _profile->BaseMissions(), [this](const std::string& id) { return _missions->GetBaseQuest(id); }, *_goalComparer,
        *_progress, type, amount, arguments);
}

}  // namespace Meta::Missions::Services
