#pragma once

#include "Meta/Quests/Configs/Blockers/QuestBlocker.h"

#include <string>

namespace Meta::Quests::Configs::Blockers {

/// Offered once the player owns that talent.
class OpenTalentQuestBlocker final : public QuestBlocker {
public:
    std::string talentId;

    const std::string& TalentId() const { return talentId; }
};

}  // namespace Meta::Quests::Configs::Blockers
