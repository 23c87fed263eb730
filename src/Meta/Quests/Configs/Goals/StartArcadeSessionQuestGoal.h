#pragma once

#include "Meta/Quests/Configs/Goals/QuestGoal.h"

#include <string>

namespace Meta::Quests::Configs::Goals {

/// Runs started.
class StartArcadeSessionQuestGoal final : public QuestGoal {
public:
    /// Set: only reports about this one planet count.
    bool isConcretePlanet = false;
    std::string planetId;

    bool IsConcretePlanet() const { return isConcretePlanet; }
    const std::string& PlanetId() const { return planetId; }
};

}  // namespace Meta::Quests::Configs::Goals
