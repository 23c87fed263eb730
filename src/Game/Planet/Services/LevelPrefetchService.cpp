#include "Game/Planet/Services/LevelPrefetchService.h"

#include "Game/Planet/Data/LevelLayoutReader.h"
#include "Infrastructure/Scenes.h"

#include <utility>

namespace Game::Planet::Services {

LevelPrefetchService::LevelPrefetchService(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile)
    : _profile(std::move(profile)) {}

void LevelPrefetchService::Initialize() {
    if (!_profile) return;
    _planetChosen = _profile->OnPlanetIdToLoadChanged().Subscribe(
        [](const std::string& planetId) { Data::LevelLayoutReader::Prefetch(planetId); });
    // A first launch seeds the planet later, through the same event.
    if (const auto& planetId = _profile->PlanetIdToLoad()) Data::LevelLayoutReader::Prefetch(*planetId);
}

bool LevelPrefetchService::IsOpenFor(const std::string& sceneName) const {
    return sceneName != Infrastructure::Scenes::Game || !Data::LevelLayoutReader::IsPrefetching();
}

}  // namespace Game::Planet::Services
