#pragma once

#include "Meta/Quests/Configs/QuestConfig.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Meta::IdleResourceMining::Configs {
class IdleResourceMiningDatabase;
}

namespace Meta::Quests::Services {

/// Whether a quest may be offered now: its blocker's condition, and optionally whether its
/// goal is met already.
class QuestBlockerComparer {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                            std::shared_ptr<IdleResourceMining::Configs::IdleResourceMiningDatabase>>;

    QuestBlockerComparer(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                         std::shared_ptr<const IdleResourceMining::Configs::IdleResourceMiningDatabase> idleMining);

    /// True when the quest must not be offered: with `shouldCheckBlockedGoal`, a goal met
    /// already; otherwise (or after that) a blocker whose condition does not hold.
    bool IsBlocked(const Configs::QuestConfig& config, bool shouldCheckBlockedGoal) const;

    /// A concrete recipe, talent, idle-mining start, module slot or mining level-up goal
    /// that the player has reached already; every other goal is not.
    bool IsGoalMetAlready(const Configs::Goals::QuestGoal& goal) const;
    /// A concrete recipe goal whose recipe is open, or a concrete talent goal whose talent
    /// the player owns.
    bool IsOpenedGoalMetAlready(const Configs::Goals::QuestGoal& goal) const;

private:
    bool IsBlockedBy(const Configs::Blockers::QuestBlocker& blocker) const;

    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<const IdleResourceMining::Configs::IdleResourceMiningDatabase> _idleMining;
};

}  // namespace Meta::Quests::Services
