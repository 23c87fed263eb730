#pragma once

#include <functional>

namespace Meta::Quests::Configs {

/// The bounds a quest's target or a reward's amount is drawn from, for one playtime band.
struct QuestAmountRange {
    /// Uniform numbers in [0, 1].
    using RandomSource = std::function<double()>;

    float min = 0;
    float max = 0;

    QuestAmountRange() = default;
    QuestAmountRange(float minValue, float maxValue) : min(minValue), max(maxValue) {}

    /// The smaller bound (a reversed range reads in the right order); 0 or below reads as 1.
    float Min() const;
    /// The larger bound; 0 or below reads as 1.
    float Max() const;

    /// A bound stored as exactly 0 gives the other bound as stored. Otherwise a uniform
    /// draw between Min and Max, rounded halves to even and kept within them.
    float GetRandomAmount(const RandomSource& random) const;
};

}  // namespace Meta::Quests::Configs
