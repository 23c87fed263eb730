#pragma once

#include "Meta/Quests/Configs/Goals/QuestGoal.h"

#include <string>

namespace Meta::Quests::Configs::Goals {

/// Talents bought.
class OpenTalentQuestGoal final : public QuestGoal {
public:
    /// Set: only reports about this one talent count.
    bool isConcreteTalent = false;
    std::string talentId;

    bool IsConcreteTalent() const { return isConcreteTalent; }
    const std::string& TalentId() const { return talentId; }
};

}  // namespace Meta::Quests::Configs::Goals
