#pragma once

#include "Meta/Quests/Configs/Goals/QuestGoal.h"

#include <string>

namespace Meta::Quests::Configs::Goals {

/// Planets bought.
class BuyPlanetQuestGoal final : public QuestGoal {
public:
    /// Set: only reports about this one planet count.
    bool isOnConcretePlanet = false;
    std::string planetId;

    bool IsConcretePlanet() const { return isOnConcretePlanet; }
    const std::string& PlanetId() const { return planetId; }
};

}  // namespace Meta::Quests::Configs::Goals
