#pragma once

#include "Meta/Quests/Configs/Blockers/QuestBlocker.h"

#include <string>

namespace Meta::Quests::Configs::Blockers {

/// Offered once that planet is opened.
class OpenPlanetQuestBlocker final : public QuestBlocker {
public:
    std::string planetId;

    const std::string& PlanetId() const { return planetId; }
};

}  // namespace Meta::Quests::Configs::Blockers
