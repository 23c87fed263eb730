#pragma once

#include "Meta/Quests/Configs/Blockers/QuestBlocker.h"

#include <string>

namespace Meta::Quests::Configs::Blockers {

/// Offered once that base mission has been completed.
class FinishBaseQuestQuestBlocker final : public QuestBlocker {
public:
    std::string questId;

    const std::string& QuestId() const { return questId; }
};

}  // namespace Meta::Quests::Configs::Blockers
