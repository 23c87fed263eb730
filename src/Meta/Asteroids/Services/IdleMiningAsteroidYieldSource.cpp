/*
 * Builds the numbers an asteroid's load is computed from, out of the planet's idle-mining data and
 * the player's saved level. GetYield finds the planet, asks SavedMiningLevel for the level and
 * fills a new struct on each call, so a level gained later shows up in the next request.
 */
#include "Meta/Asteroids/Services/IdleMiningAsteroidYieldSource.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningDatabase.h"
#include "Meta/IdleResourceMining/Data/PlanetIdleResourceMiningSaveData.h"

#include <stdexcept>
#include <utility>

namespace Meta::Asteroids::Services {

IdleMiningAsteroidYieldSource::IdleMiningAsteroidYieldSource(
    std::shared_ptr<IdleResourceMining::Configs::IdleResourceMiningDatabase> database,
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile)
    : _database(std::move(database)), _profile(std::move(profile)) {
    if (!_database || !_profile)
        throw std::invalid_argument("IdleMiningAsteroidYieldSource needs the mining database and the profile");
}

int32_t IdleMiningAsteroidYieldSource::SavedMiningLevel(const std::string& planetId) const {
    // Read without the profile's get-or-add, which would save a record for every planet asked.
    for (const auto& entry : _profile->PlanetMiningDatas())
        if (entry && entry->PlanetId() == planetId) return entry->MiningLevel();
    // With no saved record the level is 0, and GetYield still goes on to look that level up.
    return 0;
}

std::optional<PlanetAsteroidYield> IdleMiningAsteroidYieldSource::GetYield(const std::string& planetId) const {
    const auto* data = _database->GetPlanetData(planetId);
    // An empty result means the planet has no mining data, which callers can tell from a yield of
    // 0.
    if (!data) return std::nullopt;
    double nextLevelCost = 0;
    // The call fills in the next level's cost as well, but the yield takes only the level's
    // amount.
    const auto level = data->GetLevelInfo(SavedMiningLevel(planetId), nextLevelCost);
    PlanetAsteroidYield yield;
    yield.miningDuration = data->miningDuration;
    yield.resourcesPerTime = level.resourcesPerTime;
    yield.itemsPercentages.reserve(data->itemsPercentages.size());
    for (const auto& share : data->itemsPercentages)
        yield.itemsPercentages.push_back({share.itemId, share.Percentage()});
    return yield;
}

}  // namespace Meta::Asteroids::Services
