#pragma once

#include "Meta/Asteroids/Configs/AsteroidsConfig.h"
#include "Meta/RecipeExecution/Configs/ResourceWithValue.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Interfaces.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Meta::Talents::Services {
class EngineeringTalentsService;
}
namespace Game::Planet::Configs {
class PlanetsDataBase;
}
namespace Game::Resources::Providers {
class PlayerResourcesProvider;
}
namespace Meta::Trophies::Services {
class TrophyService;
}
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}

namespace Meta::Asteroids::Services {

class IAsteroidYieldSource;

/// Spawns an asteroid on a lobby-time interval once the talent is owned, ties it to one
/// of the opened planets in turn, computes its load and pays claims. The pending
/// asteroid's planet and load are saved, so a restart shows the same asteroid.
class AsteroidService final : public di::IInitializable, public di::ITickable {
public:
    using Interfaces = di::Interfaces<di::IInitializable, di::ITickable>;
    using Inject =
        di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                 std::shared_ptr<Configs::AsteroidsConfig>,
                 std::shared_ptr<Talents::Services::EngineeringTalentsService>, std::shared_ptr<IAsteroidYieldSource>,
                 std::shared_ptr<Game::Planet::Configs::PlanetsDataBase>,
                 std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider>,
                 std::shared_ptr<Trophies::Services::TrophyService>,
                 std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>>;
    using Load = std::vector<RecipeExecution::Configs::ResourceWithValue>;
    /// Whole UTC seconds of the device clock.
    using Clock = std::function<int64_t()>;
    /// Uniform numbers in [0, 1).
    using RandomSource = std::function<double()>;
    using DeltaTimeSource = std::function<float()>;
    static constexpr double BoostMultiplier = 20;

    AsteroidService(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                    std::shared_ptr<const Configs::AsteroidsConfig> config,
                    std::shared_ptr<Talents::Services::EngineeringTalentsService> talents,
                    std::shared_ptr<IAsteroidYieldSource> yields,
                    std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planets,
                    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
                    std::shared_ptr<Trophies::Services::TrophyService> trophies,
                    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet);

    void SetClock(Clock clock) { _clock = std::move(clock); }
    void SetRandomSource(RandomSource random) { _random = std::move(random); }
    void SetDeltaTimeSource(DeltaTimeSource delta) { _deltaTime = std::move(delta); }

    /// Starts the interval now: every start of the service restarts it.
    void Initialize() override;
    /// The start delay, then the spawn check.
    void Tick() override;

    /// Each pays only while an asteroid is up (false otherwise, nothing paid).
    bool ClaimAsteroid();
    bool ClaimAsteroidForRv();
    /// Pays the price first; refused (false, nothing claimed, the asteroid stays) when
    /// the player cannot afford it.
    bool TryClaimAsteroidForHard();

    /// The seconds between asteroids with the talents' decrease, rounded half to even.
    int32_t GetInterval() const;
    /// The load of the planet, freshly rolled (boost included).
    Load ComputeLoad(const std::string& planetId) const;

    const Load& Resources() const { return _resources; }
    bool IsAsteroidActive() const { return _isActive; }
    const std::string& PlanetId() const { return _planetId; }
    const Configs::AsteroidsConfig& Config() const { return *_config; }
    core::Event<>& OnSpawnAsteroid() { return _onSpawnAsteroid; }
    core::Event<>& OnClaimAsteroid() { return _onClaimAsteroid; }

private:
    void Spawn();
    bool Claim(double multiplier);
    /// Index 0 .. count - 2 (a single entry gives itself), so the last candidate of a
    /// cycle is taken only when it is the one left.
    size_t PickIndex(size_t count) const;
    std::string PickPlanet();

    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<const Configs::AsteroidsConfig> _config;
    std::shared_ptr<Talents::Services::EngineeringTalentsService> _talents;
    std::shared_ptr<IAsteroidYieldSource> _yields;
    std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> _planets;
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> _resourcesProvider;
    std::shared_ptr<Trophies::Services::TrophyService> _trophies;
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> _wallet;
    Clock _clock;
    RandomSource _random;
    DeltaTimeSource _deltaTime;
    float _startDelay = 0;
    bool _isActive = false;
    std::string _planetId;
    Load _resources;
    core::Event<> _onSpawnAsteroid;
    core::Event<> _onClaimAsteroid;
};

}  // namespace Meta::Asteroids::Services
