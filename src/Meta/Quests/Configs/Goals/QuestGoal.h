#pragma once

#include "Meta/Quests/Configs/QuestAmountRange.h"

#include <string>
#include <vector>

namespace Meta::Quests::Configs::Goals {

/// What a quest asks for. Each kind is a class of its own; services tell them apart by
/// class. An endless goal never moves its amounts.
class QuestGoal {
public:
    virtual ~QuestGoal() = 0;

    /// The goal asset's name, which the quest statistics events carry.
    std::string name;
    bool isEndless = false;
    /// The possible targets, one range per playtime band.
    std::vector<QuestAmountRange> amountRange;

    const std::string& Name() const { return name; }
    bool IsEndless() const { return isEndless; }
    const std::vector<QuestAmountRange>& AmountRange() const { return amountRange; }

protected:
    QuestGoal() = default;
    QuestGoal(const QuestGoal&) = default;
    QuestGoal& operator=(const QuestGoal&) = default;
};

inline QuestGoal::~QuestGoal() = default;

}  // namespace Meta::Quests::Configs::Goals
