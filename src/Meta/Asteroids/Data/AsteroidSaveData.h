#pragma once

#include "packages/savesystem/OrderedDictionary.h"
#include "packages/savesystem/Serializable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Meta::Asteroids::Data {

/// The asteroid cycle: when its interval started (whole UTC seconds), the planets
/// that had an asteroid in it, and whether one waits on the map unclaimed.
class AsteroidSaveData : public SaveSystem::Serializable<AsteroidSaveData> {
public:
    /// Item id to amount, in the planet's share order.
    using Load = SaveSystem::OrderedDictionary<std::string, double>;
    static constexpr std::string_view SaveTypeName = "Meta.Asteroids.Data.AsteroidSaveData, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<AsteroidSaveData>& m);

    int32_t StartSessionTime() const { return _startSessionTime; }
    std::vector<std::string>& PlanetsPicked() { return _planetsPicked; }
    const std::vector<std::string>& PlanetsPicked() const { return _planetsPicked; }
    bool NeedToSpawnAsteroid() const { return _needToSpawnAsteroid; }

    /// The pending asteroid's planet and load, kept so a restart shows the same one.
    const std::string& AsteroidPlanet() const { return _asteroidPlanet; }
    const Load& AsteroidLoad() const { return _asteroidLoad; }
    void SetPendingAsteroid(std::string planetId, Load load) {
        _asteroidPlanet = std::move(planetId);
        _asteroidLoad = std::move(load);
    }
    void ClearPendingAsteroid() { SetPendingAsteroid({}, {}); }

    void SetStartSessionTime(int32_t seconds) { _startSessionTime = seconds; }
    void SetNeedSpawnAsteroid(bool need) { _needToSpawnAsteroid = need; }
    /// Appends; a planet may be picked more than once.
    void AddPlanetPicked(const std::string& planetId) { _planetsPicked.push_back(planetId); }
    void ResetPlanetsPicked() { _planetsPicked = std::vector<std::string>(); }

private:
    int32_t _startSessionTime = 0;
    std::vector<std::string> _planetsPicked;
    bool _needToSpawnAsteroid = false;
    std::string _asteroidPlanet;
    Load _asteroidLoad;
};

}  // namespace Meta::Asteroids::Data
