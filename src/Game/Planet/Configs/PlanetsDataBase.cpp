/*
 * Answers lookups by id or position over the ordered planet list. Lookups scan from the front, so
 * the first of two planets with the same id wins, and null entries are skipped but still take up a
 * position. Failed lookups log an error and return a fallback instead of throwing.
 */
#include "Game/Planet/Configs/PlanetsDataBase.h"

#include "platform/core/Log.h"

namespace Game::Planet::Configs {

namespace {
constexpr const char* kNotFoundById = "Can't find planet config with id: ";
}

PlanetsDataBase::PlanetsDataBase(std::vector<std::shared_ptr<const PlanetConfig>> planets)
    : _planets(std::move(planets)) {}

std::shared_ptr<const PlanetConfig> PlanetsDataBase::GetPlanet(std::string_view planetId) const {
    for (const auto& planet : _planets)
        if (planet && planet->id == planetId) return planet;
    // GameDebug's BaseLogs channel once it exists.
    core::Log(core::LogLevel::Error, "BaseLogs", kNotFoundById + std::string(planetId));
    return nullptr;
}

const std::vector<std::string>& PlanetsDataBase::GetPlanetIds() const {
    if (!_planetIds.empty()) return _planetIds;
    _planetIds.clear();
    // A null planet adds an empty string rather than being left out, so positions here stay equal
    // to those of GetIndex and GetPlanetInIndex.
    for (const auto& planet : _planets) _planetIds.push_back(planet ? planet->id : std::string());
    return _planetIds;
}

int32_t PlanetsDataBase::GetIndex(std::string_view planetId) const {
    for (std::size_t i = 0; i < _planets.size(); ++i)
        if (_planets[i] && _planets[i]->id == planetId) return static_cast<int32_t>(i);
    core::Log(core::LogLevel::Error, "engine", kNotFoundById + std::string(planetId));
    return 0;
}

// An unknown id gives 1, the first planet's number, because GetIndex falls back to 0.
int32_t PlanetsDataBase::GetNumber(std::string_view planetId) const { return GetIndex(planetId) + 1; }

std::shared_ptr<const PlanetConfig> PlanetsDataBase::StartPlanet() const {
    return _planets.empty() ? nullptr : _planets.front();
}

std::shared_ptr<const PlanetConfig> PlanetsDataBase::GetPlanetInIndex(int32_t index) const {
    if (index >= 0 && static_cast<std::size_t>(index) < _planets.size())
        return _planets[static_cast<std::size_t>(index)];
    core::Log(core::LogLevel::Error, "engine", "Can't find planet config at index: " + std::to_string(index));
    return nullptr;
}

}  // namespace Game::Planet::Configs
