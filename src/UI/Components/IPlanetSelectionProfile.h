#pragma once

#include <string>

namespace UI::Components {

/// The part of the game profile a planet chooser changes: which planet the next run
/// loads, and the count of runs started.
class IPlanetSelectionProfile {
public:
    virtual ~IPlanetSelectionProfile() = default;
    /// Empty when none was chosen yet.
    virtual std::string PlanetIdToLoad() const = 0;
    virtual void SetPlanetIdToLoad(const std::string& planetId) = 0;
    virtual void IncreaseGameSessionCount() = 0;
};

/// Starts a run: takes the load-game-scene command from the command service and hands
/// it to the scene transition.
class IGameSceneLauncher {
public:
    virtual ~IGameSceneLauncher() = default;
    virtual void LoadGameScene() = 0;
};

}  // namespace UI::Components
