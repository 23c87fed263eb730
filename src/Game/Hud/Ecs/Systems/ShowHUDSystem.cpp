/*
 * Handles requests to show the HUD by enabling the window and fading it in, then deletes the
 * request entities.
 */
#include "Game/Hud/Ecs/Systems/ShowHUDSystem.h"

#include <utility>
#include <vector>

#include "Ecs/MainAspect.h"
#include "Game/Common/Ecs/Components/Duration.h"
#include "platform/ecs/World.h"

namespace Game::Hud::Ecs::Systems {

ShowHUDSystem::ShowHUDSystem(::Ecs::MainAspect& aspect, std::shared_ptr<Services::GameHUDController> hud)
    : _aspect(aspect), _hud(std::move(hud)) {}

void ShowHUDSystem::Run() {
    if (_aspect.ShowHUDIt.Empty()) return;
    // The requests are copied first because DelEntity changes the set that ShowHUDIt walks.
    std::vector<ecs::Entity> requests;
    for (const ecs::Entity entity : _aspect.ShowHUDIt) requests.push_back(entity);
    for (const ecs::Entity entity : requests) {
        if (_aspect.NoHUDIt.Empty()) {
            _hud->Draw(true);
            _hud->FadeWindowFromZero(1.f, _aspect.Duration.Get(entity).Value);
        }
        // The deletion comes last because the fade time is read from this same entity. A request
        // blocked by NoHUD is deleted as well, so it does not fire once the marker is gone.
        _aspect.GetWorld()->DelEntity(entity);
    }
}

}  // namespace Game::Hud::Ecs::Systems
