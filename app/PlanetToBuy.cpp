/*
 * Finds the screen point of a locked planet on the lobby's map that the player can pay for. Find
 * takes what it needs from the lobby's container and keeps nothing between calls, so the answer
 * follows the current coins, locks and camera. A missing service or a map without its views gives
 * no point rather than an error, and a caller can ask again later.
 */
#include "PlanetToBuy.h"

#include "Game/Camera/Providers/CamerasProvider.h"
#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Infrastructure/Cameras/BaseCamera.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/GlobalMap/Services/IGlobalMapService.h"
#include "Meta/Tutorials/Configs/TutorialDatabase.h"
#include "Meta/Tutorials/Configs/UnlockNewPlanetTutorialConfig.h"
#include "platform/di/Container.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"

namespace app {

namespace {

// The planet the running tutorial opens itself: bought under it, its last step would wait for
// a purchase that already happened.
std::string PlanetOfTheTutorial(di::Container& lobby, Infrastructure::UserProfile::ExtendedUserProfile& profile) {
    const std::string& running = profile.TutorialsData().Tutorial;
    auto database = lobby.TryResolve<Meta::Tutorials::Configs::TutorialDatabase>();
    if (running.empty() || !database) return {};
    // Only a tutorial of the unlock kind names a planet. One of another kind matches by id but
    // fails the cast, and no planet is held back for it.
    for (const auto& config : database->Tutorials)
        if (config && config->Id == running)
            if (const auto* planet =
                    dynamic_cast<const Meta::Tutorials::Configs::UnlockNewPlanetTutorialConfig*>(config.get()))
                return planet->PlanetId;
    return {};
}

}  // namespace

std::optional<engine::Vector2> PlanetToBuy::Find(di::Container* lobby) {
    if (!lobby) return std::nullopt;
    auto map = lobby->TryResolve<Meta::GlobalMap::Services::IGlobalMapService>();
    auto cameras = lobby->TryResolve<Game::Camera::Providers::CamerasProvider>();
    auto profile = lobby->TryResolve<Infrastructure::UserProfile::ExtendedUserProfile>();
    auto wallet = lobby->TryResolve<Meta::Data::Providers::PlayerCurrencyProvider>();
    auto planets = lobby->TryResolve<Game::Planet::Configs::PlanetsDataBase>();
    if (!map || !cameras || !profile || !wallet || !planets || !map->IsPlanetViewsCreated()) return std::nullopt;
    Infrastructure::Cameras::BaseCamera* camera = nullptr;
    if (!cameras->TryGetCamera(Game::Camera::CamerasType::GlobalMapCamera, camera) || !camera || !camera->Camera())
        return std::nullopt;
    const double coins = wallet->GetCoinsCount();
    const std::string guided = PlanetOfTheTutorial(*lobby, *profile);
    // A planet that fails a test is passed over and the search goes on. With 100 coins and locked
    // planets at 150, 100 and 50 in that order, the first is too dear and the second is returned
    // if in view, as an equal price passes; the cheaper third is tried only if the second drops
    // out.
    for (const std::string& id : planets->GetPlanetIds()) {
        if (!profile->IsPlanetLocked(id) || id == guided) continue;
        auto config = planets->GetPlanet(id);
        if (!config || config->softCostToOpen > coins) continue;
        const auto position = map->GetPlanetPosition(id);
        if (!position) continue;
        const engine::Vector3 screen = camera->Camera()->WorldToScreenPoint(*position);
        // A tap can't reach a planet scrolled out of view; a point right on the screen's edge
        // still counts.
        if (screen.x < 0.f || screen.y < 0.f || screen.x > engine::Screen::Width() ||
            screen.y > engine::Screen::Height())
            continue;
        return engine::Vector2{screen.x, screen.y};
    }
    return std::nullopt;
}

}  // namespace app
