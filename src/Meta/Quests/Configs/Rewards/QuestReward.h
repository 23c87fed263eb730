#pragma once

#include "Meta/Quests/Configs/QuestAmountRange.h"

#include <vector>

namespace Meta::Quests::Configs::Rewards {

/// What finishing a quest grants. Each kind is a class of its own; the grant tells them
/// apart by class.
class QuestReward {
public:
    virtual ~QuestReward() = 0;

    /// The possible amounts, one range per playtime band.
    std::vector<QuestAmountRange> amountRange;

    const std::vector<QuestAmountRange>& AmountRange() const { return amountRange; }

protected:
    QuestReward() = default;
    QuestReward(const QuestReward&) = default;
    QuestReward& operator=(const QuestReward&) = default;
};

inline QuestReward::~QuestReward() = default;

}  // namespace Meta::Quests::Configs::Rewards
