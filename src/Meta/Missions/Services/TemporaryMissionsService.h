#pragma once

#include "Meta/Quests/Data/QuestArguments.h"
#include "Meta/Quests/Data/QuestData.h"
#include "Meta/Quests/QuestType.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Analytics::Services {
class IGameAnalytics;
}
namespace GameTime::Services {
class TimeService;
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

/// A set of quests drawn from the temporary pool, replaced whole at a clock time every
/// DaysToUpdateTemporary days once the feature is on. A claimed mission stays in the set,
/// received, until the next replacement.
class TemporaryMissionsService final : public di::IInitializable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<
        std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
        std::shared_ptr<Quests::Configs::MissionsConfig>, std::shared_ptr<Quests::Services::QuestRewardService>,
        std::shared_ptr<Quests::Services::QuestTypeToGoalComparer>, std::shared_ptr<GameTime::Services::TimeService>,
        std::shared_ptr<Quests::Services::QuestBlockerComparer>, std::shared_ptr<Quests::Services::QuestDataFactory>,
        std::shared_ptr<Quests::Services::QuestProgressService>, std::shared_ptr<Quests::Services::QuestsWrapper>,
        std::shared_ptr<Analytics::Services::IGameAnalytics>>;
    using Clock = std::function<std::chrono::sys_seconds()>;
    /// Uniform numbers in [0, 1].
    using RandomSource = std::function<double()>;

    TemporaryMissionsService(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                             std::shared_ptr<const Quests::Configs::MissionsConfig> missions,
                             std::shared_ptr<Quests::Services::QuestRewardService> rewards,
                             std::shared_ptr<const Quests::Services::QuestTypeToGoalComparer> goalComparer,
                             std::shared_ptr<GameTime::Services::TimeService> time,
                             std::shared_ptr<const Quests::Services::QuestBlockerComparer> blockers,
                             std::shared_ptr<const Quests::Services::QuestDataFactory> factory,
                             std::shared_ptr<const Quests::Services::QuestProgressService> progress,
                             std::shared_ptr<Quests::Services::QuestsWrapper> quests,
                             std::shared_ptr<Analytics::Services::IGameAnalytics> analytics);

    /// The trusted clock unless set (tests).
    void SetClock(Clock clock) { _clock = std::move(clock); }
    void SetRandomSource(RandomSource random) { _random = std::move(random); }

    void Initialize() override;
    void Dispose() override;

    /// Sets the profile's flag, replaces the set when due, then raises OnEnableMissions.
    void EnableMissions();
    /// When enabled and the stored time lies strictly before now: stores the next time and
    /// draws a new set, keeping out the goal classes of the set it replaces.
    void UpdateData();
    /// Claims a mission whose goal is reached and whose reward is not received yet:
    /// grants, sends "mission_complete", marks it received. False, changing nothing,
    /// otherwise or when no scene can take its rewards now.
    bool TryGetReward(const std::string& questId);
    /// Done / target of the mission; 0 when none has that id.
    float GetMissionProgress(const std::string& questId) const;
    bool GetMissionRewardReceived(const std::string& questId) const;

    core::Event<>& OnEnableMissions() { return _onEnableMissions; }
    core::Event<>& OnUpdateQuests() { return _onUpdateQuests; }

private:
    std::shared_ptr<Quests::Data::QuestData> Find(const std::string& questId) const;
    void StoreNextUpdateTime(std::chrono::sys_seconds now);
    void ReplaceMissions();
    void OnCheckProgress(Quests::QuestType type, float amount, const Quests::Data::QuestArguments& arguments);

    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<const Quests::Configs::MissionsConfig> _missions;
    std::shared_ptr<Quests::Services::QuestRewardService> _rewards;
    std::shared_ptr<const Quests::Services::QuestTypeToGoalComparer> _goalComparer;
    std::shared_ptr<GameTime::Services::TimeService> _time;
    std::shared_ptr<const Quests::Services::QuestBlockerComparer> _blockers;
    std::shared_ptr<const Quests::Services::QuestDataFactory> _factory;
    std::shared_ptr<const Quests::Services::QuestProgressService> _progress;
    std::shared_ptr<Quests::Services::QuestsWrapper> _quests;
    std::shared_ptr<Analytics::Services::IGameAnalytics> _analytics;
    Clock _clock;
    RandomSource _random;
    core::Event<> _onEnableMissions;
    core::Event<> _onUpdateQuests;
    core::Subscription _listening;
};

}  // namespace Meta::Missions::Services
