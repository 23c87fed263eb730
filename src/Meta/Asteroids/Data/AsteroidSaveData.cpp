/*
 * Ties the saved asteroid fields to their keys; the keys are part of the save format, so renaming
 * one would cut existing saves off from its field.
 */
#include "Meta/Asteroids/Data/AsteroidSaveData.h"

namespace Meta::Asteroids::Data {

void AsteroidSaveData::DescribeMembers(SaveSystem::MemberTable<AsteroidSaveData>& m) {
    m.Add("startAsteroidsSessionTime", &AsteroidSaveData::_startSessionTime)
        .Add("asteroidsPlanetsPicked", &AsteroidSaveData::_planetsPicked)
        .Add("asteroidActive", &AsteroidSaveData::_needToSpawnAsteroid)
        .Add("asteroidPlanet", &AsteroidSaveData::_asteroidPlanet)
        .Add("asteroidLoad", &AsteroidSaveData::_asteroidLoad);
}

}  // namespace Meta::Asteroids::Data
