#include "Game/Planet/Services/LevelPrefetchService.h"

#include "Game/Planet/Data/LevelLayoutReader.h"
#include "Infrastructure/Scenes.h"
#include "platform/core/Clock.h"

#include <utility>

namespace Game::Planet::Services {

LevelPrefetchService::LevelPrefetchService(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                                           std::shared_ptr<Configs::PlanetsDataBase> planets)
    : _profile(std::move(profile)), _planets(std::move(planets)) {}

void LevelPrefetchService::Initialize() {
    if (!_profile) return;
    _planetChosen = _profile->OnPlanetIdToLoadChanged().Subscribe(
        [](const std::string& planetId) { Data::LevelLayoutReader::Prefetch(planetId); });
    if (const auto& planetId = _profile->PlanetIdToLoad()) {
        Data::LevelLayoutReader::Prefetch(*planetId);
    } else if (const auto start = _planets ? _planets->StartPlanet() : nullptr) {
        // A first launch seeds its planet only while the run's scene activates, too late
        // to read it aside then; the seeding's event finds it read or on its way.
        Data::LevelLayoutReader::Prefetch(start->id);
    }
}

bool LevelPrefetchService::IsOpenFor(const std::string& sceneName) const {
    if (sceneName != Infrastructure::Scenes::Game) return true;
    // Where time is the frame count, the read joins at the first frame that asks, however
    // long it takes, so the run's scene opens at the same frame every time.
    if (core::Clock::IsFrameDriven()) Data::LevelLayoutReader::WaitForPrefetch();
    return !Data::LevelLayoutReader::IsPrefetching();
}

}  // namespace Game::Planet::Services
