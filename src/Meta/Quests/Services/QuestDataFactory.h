#pragma once

#include "Meta/Quests/Configs/QuestAmountRange.h"
#include "Meta/Quests/Configs/QuestConfig.h"
#include "Meta/Quests/Data/QuestData.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <cstdint>
#include <memory>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Meta::IdleResourceMining::Configs {
class IdleResourceMiningDatabase;
}
namespace Meta::Quests::Configs {
struct MissionsConfig;
}

namespace Meta::Quests::Services {

/// Makes the running state of a quest, drawing its target and reward amounts from the
/// ranges of the player's playtime band.
class QuestDataFactory {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<std::shared_ptr<Configs::MissionsConfig>,
                            std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                            std::shared_ptr<IdleResourceMining::Configs::IdleResourceMiningDatabase>>;
    using RandomSource = Configs::QuestAmountRange::RandomSource;

    QuestDataFactory(std::shared_ptr<const Configs::MissionsConfig> missions,
                     std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                     std::shared_ptr<const IdleResourceMining::Configs::IdleResourceMiningDatabase> idleMining);

    void SetRandomSource(RandomSource random) { _random = std::move(random); }

    /// Nothing done, not received, start time 0; one reward amount per reward, in order.
    std::shared_ptr<Data::QuestData> CreateQuestData(const Configs::QuestConfig& config) const;

private:
    /// The range of the playtime's band; `ranges` is not empty.
    const Configs::QuestAmountRange& RangeFor(const std::vector<Configs::QuestAmountRange>& ranges,
                                              int32_t playtime) const;
    /// A level-up goal on one planet never asks for more levels than the planet has left.
    Configs::QuestAmountRange CapLevelUpRange(const Configs::QuestConfig& config,
                                              const Configs::QuestAmountRange& range) const;

    std::shared_ptr<const Configs::MissionsConfig> _missions;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<const IdleResourceMining::Configs::IdleResourceMiningDatabase> _idleMining;
    RandomSource _random;
};

}  // namespace Meta::Quests::Services
