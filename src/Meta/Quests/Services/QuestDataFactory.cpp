/*
 * Turns a quest's config into a fresh QuestData by drawing concrete numbers from authored ranges.
 * CreateQuestData reads the playtime once, picks each range by it through RangeFor and draws with
 * the shared random source. Level-up targets pass through CapLevelUpRange before the draw. The
 * profile and configs are only read; the random source is the one thing that advances between
 * calls.
 */
#include "Meta/Quests/Services/QuestDataFactory.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningDatabase.h"
#include "Meta/Quests/Configs/Goals/LevelUpIdleResourceMiningQuestGoal.h"
#include "Meta/Quests/Configs/MissionsConfig.h"
#include "platform/core/SeedSource.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <utility>

namespace Meta::Quests::Services {

using Configs::QuestAmountRange;

QuestDataFactory::QuestDataFactory(
    std::shared_ptr<const Configs::MissionsConfig> missions,
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
    std::shared_ptr<const IdleResourceMining::Configs::IdleResourceMiningDatabase> idleMining)
    : _missions(std::move(missions)), _profile(std::move(profile)), _idleMining(std::move(idleMining)) {
    if (!_missions || !_profile) throw std::invalid_argument("QuestDataFactory needs the missions and the profile");
    // Yields values from 0 up to but not including 1. The engine sits behind a shared_ptr so that
    // copies of the function continue one sequence instead of each repeating it.
    _random = [engine = std::make_shared<std::mt19937>(core::SeedSource::Next("quests"))] {
        return std::uniform_real_distribution<double>(0.0, 1.0)(*engine);
    };
}

const QuestAmountRange& QuestDataFactory::RangeFor(const std::vector<QuestAmountRange>& ranges,
                                                   int32_t playtime) const {
    // With an empty list, `last` would be -1 and the clamp's bounds would be reversed, so callers
    // test for empty first.
    const int32_t last = static_cast<int32_t>(ranges.size()) - 1;
    const int32_t index = _missions->GetIndexToAmountRangeForPlaytimeInSeconds(playtime, last);
    // The clamp keeps the lookup inside the list: with 3 ranges, an index of 5 gives the last and
    // -1 the first. The reference points into `ranges` and lives no longer than it.
    return ranges[static_cast<size_t>(std::clamp(index, 0, last))];
}

QuestAmountRange QuestDataFactory::CapLevelUpRange(const Configs::QuestConfig& config,
                                                   const QuestAmountRange& range) const {
    const auto* goal = dynamic_cast<const Configs::Goals::LevelUpIdleResourceMiningQuestGoal*>(config.goal.get());
    // Other goals, goals for any planet and a missing database leave the authored range as it is.
    if (!goal || !goal->IsConcretePlanet() || !_idleMining) return range;
    const auto* planet = _idleMining->GetPlanetData(goal->PlanetId());
    if (!planet) return range;
    // A planet without a mining entry stands at level 0; looking must not add the entry.
    int32_t level = 0;
    for (const auto& entry : _profile->PlanetMiningDatas())
        if (entry && entry->PlanetId() == goal->PlanetId()) level = entry->MiningLevel();
    const auto cap = static_cast<float>(planet->MiningLevelsCount() - level + 1);
    if (range.Max() < cap) return range;
    // The lower bound is cut as well, so it cannot end up above the upper one: 4 to 9 under a cap
    // of 3 becomes 3 to 3.
    return QuestAmountRange(std::min(range.Min(), cap), cap);
}

std::shared_ptr<Data::QuestData> QuestDataFactory::CreateQuestData(const Configs::QuestConfig& config) const {
    const int32_t playtime = _profile->GetPlaytime();
    std::vector<float> rewardAmounts;
    rewardAmounts.reserve(config.rewards.size());
    for (const auto& reward : config.rewards) {
        // A null reward or one without ranges still gets an entry, 0, so that later amounts keep
        // their positions.
        const bool drawable = reward && !reward->AmountRange().empty();
        rewardAmounts.push_back(drawable ? RangeFor(reward->AmountRange(), playtime).GetRandomAmount(_random) : 0);
    }
    // Stays 0 without a goal or ranges, and QuestData then reads as done at once. The target is
    // drawn after the rewards, so reordering the draws changes the results of a fixed random
    // sequence.
    float target = 0;
    if (config.goal && !config.goal->AmountRange().empty())
        target = CapLevelUpRange(config, RangeFor(config.goal->AmountRange(), playtime)).GetRandomAmount(_random);
    return std::make_shared<Data::QuestData>(config.id, target, std::move(rewardAmounts));
}

}  // namespace Meta::Quests::Services
