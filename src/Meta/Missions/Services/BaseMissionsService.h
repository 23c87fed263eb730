#pragma once

#include "Meta/Quests/Configs/QuestConfig.h"
#include "Meta/Quests/Data/QuestArguments.h"
#include "Meta/Quests/Data/QuestData.h"
#include "Meta/Quests/QuestType.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <memory>
#include <string>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Analytics::Services {
class IGameAnalytics;
}
namespace Meta::Quests::Configs {
struct MissionsConfig;
}
namespace Meta::Quests::Services {
class QuestRewardService;
class QuestTypeToGoalComparer;
class QuestBlockerComparer;
class QuestDataFactory;
class QuestProgressService;
class QuestsWrapper;
}  // namespace Meta::Quests::Services

namespace Meta::Missions::Services {

/// The permanent line of quests: at most MaxBaseMissionsCounter of the base quests run at
/// once, in list order; each is claimed once, remembered as completed and its place filled.
class BaseMissionsService final : public di::IInitializable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<
        std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
        std::shared_ptr<Quests::Configs::MissionsConfig>, std::shared_ptr<Quests::Services::QuestRewardService>,
        std::shared_ptr<Quests::Services::QuestTypeToGoalComparer>,
        std::shared_ptr<Quests::Services::QuestBlockerComparer>, std::shared_ptr<Quests::Services::QuestDataFactory>,
        std::shared_ptr<Quests::Services::QuestProgressService>, std::shared_ptr<Quests::Services::QuestsWrapper>,
        std::shared_ptr<Analytics::Services::IGameAnalytics>>;

    BaseMissionsService(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                        std::shared_ptr<const Quests::Configs::MissionsConfig> missions,
                        std::shared_ptr<Quests::Services::QuestRewardService> rewards,
                        std::shared_ptr<const Quests::Services::QuestTypeToGoalComparer> goalComparer,
                        std::shared_ptr<const Quests::Services::QuestBlockerComparer> blockers,
                        std::shared_ptr<const Quests::Services::QuestDataFactory> factory,
                        std::shared_ptr<const Quests::Services::QuestProgressService> progress,
                        std::shared_ptr<Quests::Services::QuestsWrapper> quests,
                        std::shared_ptr<Analytics::Services::IGameAnalytics> analytics);

    /// Listens to the hub's reports.
    void Initialize() override;
    void Dispose() override;

    /// Sets the profile's flag, fills the free places, then raises OnEnableMissions.
    void EnableMissions();
    /// Fills the free places with the next eligible base quests ("quest_start" each); a goal
    /// met already is reported done through the hub. Does not look at the enabled flag.
    void UpdateData();
    /// Starts that base quest whatever the counter, blocker or flag; no statistics event.
    void LaunchMission(const std::string& questId);
    /// Claims a running mission whose goal is reached: grants, completes it, sends
    /// "quest_complete" and fills its place. False, changing nothing, for a mission that
    /// is not running, not reached yet, or whose rewards no scene can take now.
    bool TryGetReward(const std::string& questId);

    bool IsMissionInProgress(const std::string& questId) const;
    bool IsMissionComplete(const std::string& questId) const;
    /// Completed, or running with its target reached.
    bool IsMissionGoalReached(const std::string& questId) const;
    /// 1 when reached; else done / target of the running mission; 0 when none runs.
    float GetMissionProgress(const std::string& questId) const;
    std::shared_ptr<Quests::Data::QuestData> GetQuestData(const std::string& questId) const;
    /// The first base quest neither completed, running nor blocked; null when none is.
    std::shared_ptr<const Quests::Configs::QuestConfig> GetNextBaseQuestConfig() const;

    core::Event<>& OnEnableMissions() { return _onEnableMissions; }
    core::Event<>& OnUpdateQuests() { return _onUpdateQuests; }

private:
    void OnCheckProgress(Quests::QuestType type, float amount, const Quests::Data::QuestArguments& arguments);
    void ReportOpenedGoal(const Quests::Configs::QuestConfig& config);

    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<const Quests::Configs::MissionsConfig> _missions;
    std::shared_ptr<Quests::Services::QuestRewardService> _rewards;
    std::shared_ptr<const Quests::Services::QuestTypeToGoalComparer> _goalComparer;
    std::shared_ptr<const Quests::Services::QuestBlockerComparer> _blockers;
    std::shared_ptr<const Quests::Services::QuestDataFactory> _factory;
    std::shared_ptr<const Quests::Services::QuestProgressService> _progress;
    std::shared_ptr<Quests::Services::QuestsWrapper> _quests;
    std::shared_ptr<Analytics::Services::IGameAnalytics> _analytics;
    core::Event<> _onEnableMissions;
    core::Event<> _onUpdateQuests;
    core::Subscription _listening;
};

}  // namespace Meta::Missions::Services
