/*
 * Holds the accumulated engineering effects and hands them out through plain getters. The values
 * change only inside ApplyLevel, which the base class calls, so readers see the defaults until
 * Initialize has run.
 */
#pragma once

#include "Meta/Talents/Services/CategoryTalentsService.h"
#include "platform/di/Args.h"

namespace Meta::Talents::Services {

/// The engineering tree's effects: planet destruction and the asteroids.
class EngineeringTalentsService final : public CategoryTalentsService {
public:
    using Inject = di::Args<std::shared_ptr<TalentsService>>;
    explicit EngineeringTalentsService(std::shared_ptr<TalentsService> talents);

    bool IsPlanetDestroyUnlocked() const { return _isPlanetDestroyUnlocked; }
    bool IsAsteroidsUnlocked() const { return _isAsteroidsUnlocked; }
    /// The summed multipliers plus 1.
    float GetAsteroidResourceMultiplier() const { return _asteroidResourceMultiplier + 1.f; }
    // Plain sum with no 1 added: 0 until a level contributes.
    float GetAsteroidSpawnTimeDecrease() const { return _asteroidSpawnTimeDecrease; }
    float GetAsteroidResourceBoostChance() const { return _asteroidResourceBoostChance; }

private:
    void ApplyLevel(const Level& level) override;

    bool _isPlanetDestroyUnlocked = false;
    bool _isAsteroidsUnlocked = false;
    // Kept without the base 1, so levels can simply be added and an empty tree reads as 1.
    float _asteroidResourceMultiplier = 0;
    float _asteroidSpawnTimeDecrease = 0;
    float _asteroidResourceBoostChance = 0;
};

}  // namespace Meta::Talents::Services
