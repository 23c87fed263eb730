/*
 * Runs the rotating set of missions kept in the profile. An update first passes the enabled flag
 * and the stored time, then stores the next time and draws a new set at random from the configured
 * quests. Hub reports advance the missions of the set, and a claim pays a reached one and marks
 * it. Listeners are told after a replacement or a claim, when the profile already holds the new
 * state.
 */
#include "Meta/Missions/Services/TemporaryMissionsService.h"

#include "Meta/Missions/Services/MissionQuests.h"

#include "Analytics/Services/IGameAnalytics.h"
#include "GameLogs/GameDebug.h"
#include "GameTime/Services/TimeService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Missions/Services/MissionAnalytics.h"
#include "Meta/Quests/Configs/MissionsConfig.h"
#include "Meta/Quests/Logs/QuestsLogData.h"
#include "Meta/Quests/Services/QuestBlockerComparer.h"
#include "Meta/Quests/Services/QuestDataFactory.h"
#include "Meta/Quests/Services/QuestProgressService.h"
#include "Meta/Quests/Services/QuestRewardService.h"
#include "Meta/Quests/Services/QuestTypeToGoalComparer.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Utils/InvariantNumber.h"
#include "platform/core/SeedSource.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <typeindex>
#include <utility>
#include <vector>

namespace Meta::Missions::Services {

using Quests::Logs::QuestsLogData;

namespace {

// Log text for a UTC time, such as "2024-03-05 07:08:09": the whole days give the calendar date
// and the remainder gives the time of day.
std::string DateText(std::chrono::sys_seconds date) {
    const auto day = std::chrono::floor<std::chrono::days>(date);
    const std::chrono::year_month_day ymd{day};
    const std::chrono::hh_mm_ss<std::chrono::seconds> time{date - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()));
    return text;
}

}  // namespace

TemporaryMissionsService::TemporaryMissionsService(
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
    std::shared_ptr<const Quests::Configs::MissionsConfig> missions,
    std::shared_ptr<Quests::Services::QuestRewardService> rewards,
    std::shared_ptr<const Quests::Services::QuestTypeToGoalComparer> goalComparer,
    std::shared_ptr<GameTime::Services::TimeService> time,
    std::shared_ptr<const Quests::Services::QuestBlockerComparer> blockers,
    std::shared_ptr<const Quests::Services::QuestDataFactory> factory,
    std::shared_ptr<const Quests::Services::QuestProgressService> progress,
    std::shared_ptr<Quests::Services::QuestsWrapper> quests,
    std::shared_ptr<Analytics::Services::IGameAnalytics> analytics)
    : _profile(std::move(profile)), _missions(std::move(missions)), _rewards(std::move(rewards)),
      _goalComparer(std::move(goalComparer)), _time(std::move(time)), _blockers(std::move(blockers)),
      _factory(std::move(factory)), _progress(std::move(progress)), _quests(std::move(quests)),
      _analytics(std::move(analytics)) {
    if (!_profile || !_missions || !_rewards || !_goalComparer || !_time || !_blockers || !_factory || !_progress ||
        !_quests || !_analytics)
        throw std::invalid_argument("TemporaryMissionsService misses one of its services");
    _clock = [time = _time] { return time->UtcNow(); };
    // The engine sits behind a shared pointer so that the lambda can advance it although its call
    // operator is const; copies of the function continue one sequence instead of repeating it.
    _random = [engine = std::make_shared<std::mt19937>(core::SeedSource::Next("temporary missions"))] {
        return std::uniform_real_distribution<double>(0.0, 1.0)(*engine);
    };
}

void TemporaryMissionsService::Initialize() {
    _listening = _quests->OnCheckProgress().Subscribe(
        [this](Quests::QuestType type, float amount, const Quests::Data::QuestArguments& arguments) {
            OnCheckProgress(type, amount, arguments);
        });
}

void TemporaryMissionsService::Dispose() { _listening.Reset(); }

// The flag must come first, since UpdateData returns at once while it is off. The event comes
// last, so listeners find the set already drawn.
void TemporaryMissionsService::EnableMissions() {
    _profile->EnableTemporaryMissions();
    UpdateData();
    _onEnableMissions.Raise();
}

void TemporaryMissionsService::UpdateData() {
    if (!_profile->IsTemporaryMissionsEnabled()) return;
    const auto now = _clock();
    // A stored time equal to now is not due yet.
    if (!(_profile->NextTemporaryMissionsUpdateTime() < _time->GetDateTimeInSeconds(now))) return;
    // Stored before the draw, so even an empty draw waits for the next time instead of being
    // repeated at each call.
    StoreNextUpdateTime(now);
    ReplaceMissions();
}

void TemporaryMissionsService::StoreNextUpdateTime(std::chrono::sys_seconds now) {
    using namespace std::chrono;
    // Counted from midnight UTC of the current day, not from now. With 1 day and 6 hours
    // configured, any moment of 5 March gives 6 March 06:00.
    const sys_seconds next =
        floor<days>(now) + days(_missions->DaysToUpdateTemporary()) + hours(_missions->HoursToUpdateTemporary()) +
        minutes(_missions->MinutesToUpdateTemporary()) + seconds(_missions->SecondsToUpdateTemporary());
    const double nextSeconds = _time->GetDateTimeInSeconds(next);
    _profile->SetNextTemporaryMissionsUpdateTime(nextSeconds);
    GameLogs::GameDebug::Log<QuestsLogData>("Set next temporary missions update date = " + DateText(next) +
                                            ", time = " + Utils::InvariantNumber::General(nextSeconds));
}

void TemporaryMissionsService::ReplaceMissions() {
    // An own copy of the list, because the old missions are still needed after the profile's list
    // is cleared.
    const auto previous = _profile->TemporaryMissions();
    _profile->ClearTemporaryMissions();

    // No goal class of the set being replaced comes back in the next one.
    std::vector<std::type_index> previousGoals;
    for (const auto& quest : previous) {
        if (!quest) continue;
        // A mission whose config no longer exists yields no goal class, so it excludes nothing.
        const auto config = _missions->GetTemporaryQuest(quest->QuestConfigId());
        if (config && config->goal) previousGoals.emplace_back(typeid(*config->goal));
    }
    // Only the previous set's goal classes are kept out; two quests drawn together may share one.
    std::vector<std::shared_ptr<const Quests::Configs::QuestConfig>> pool;
    for (const auto& config : _missions->TemporaryQuests()) {
        if (!config || !config->goal) continue;
        const std::type_index goal(typeid(*config->goal));
        if (std::find(previousGoals.begin(), previousGoals.end(), goal) != previousGoals.end()) continue;
        if (_blockers->IsBlocked(*config, true)) continue;
        pool.push_back(config);
    }

    std::vector<std::shared_ptr<Quests::Data::QuestData>> drawn;
    // A short pool ends the draw early: 2 candidates with a maximum of 3 give 2 missions, and none
    // give an empty set.
    for (int32_t pass = 0; pass < _missions->MaxTemporaryMissionsCounter() && !pool.empty(); ++pass) {
        const double r = std::clamp(_random(), 0.0, 1.0);
        // With 4 candidates, 0.6 gives 2.4 and so index 2; exactly 1.0 would give 4, one past the
        // end, and is held at 3.
        const auto index = std::min(static_cast<size_t>(r * static_cast<double>(pool.size())), pool.size() - 1);
        drawn.push_back(_factory->CreateQuestData(*pool[index]));
        // Taking the quest out of the pool keeps it from being drawn twice.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    for (auto& quest : drawn) {
        GameLogs::GameDebug::Log<QuestsLogData>("Set new temporary mission = " + quest->ToString());
        // Playtime at the start, passed on to the statistics when the mission is claimed.
        quest->SetStartMissionTime(_profile->GetPlaytime());
        _profile->AddTemporaryMission(std::move(quest));
    }
    // Raised for an empty set too, since the old missions are gone either way.
    _onUpdateQuests.Raise();
}

bool TemporaryMissionsService::TryGetReward(const std::string& questId) {
    const auto quest = Find(questId);
    if (!quest) return false;
    // Paid once and only for a reached goal, whoever asks.
    if (!quest->GetIsTargetGoalDone() || quest->IsRewardReceived()) {
        GameLogs::GameDebug::LogWarning<QuestsLogData>("Temporary mission " + questId +
                                                       " is not done yet or was claimed already");
        return false;
    }
    const auto config = _missions->GetTemporaryQuest(questId);
    // Asked before anything is paid, so a refusal leaves the mission claimable later.
    if (!config || !_rewards->CanGetRewards(*config)) return false;
    // The amount comes from the running mission, not from its config.
    _rewards->GetRewards(*config, quest->RewardAmount());
    _analytics->SendMissionCompleteEvent(questId, MissionAnalytics::TypeOf(*config),
                                         MissionAnalytics::GoalName(*config), quest->StartMissionTime());
    // The mission is shared with the profile's list, so the mark shows there at once and a second
    // claim is refused; listeners raised next see it as received.
    quest->SetRewardReceived();
    _onUpdateQuests.Raise();
    return true;
}

float TemporaryMissionsService::GetMissionProgress(const std::string& questId) const {
    // A claimed mission still reports its progress, because it stays in the list.
    return MissionQuests::Progress(Find(questId));
}

// An unknown id also gives false, so false alone does not prove that the mission exists.
bool TemporaryMissionsService::GetMissionRewardReceived(const std::string& questId) const {
    const auto quest = Find(questId);
    return quest && quest->IsRewardReceived();
}

std::shared_ptr<Quests::Data::QuestData> TemporaryMissionsService::Find(const std::string& questId) const {
    return MissionQuests::Find(_profile->TemporaryMissions(), questId);
}

// Missions already claimed are not filtered out here; the goal comparison by config decides which
// ones get the report.
void TemporaryMissionsService::OnCheckProgress(Quests::QuestType type, float amount,
                                               const Quests::Data::QuestArguments& arguments) {
    MissionQuests::CheckProgress(
        _profile->TemporaryMissions(), [this](const std::string& id) { return _missions->GetTemporaryQuest(id); },
        *_goalComparer, *_progress, type, amount, arguments);
}

}  // namespace Meta::Missions::Services
