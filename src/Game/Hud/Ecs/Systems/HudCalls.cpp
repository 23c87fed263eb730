#include "Game/Hud/Ecs/Systems/HudCalls.h"

#include "platform/ecs/SystemGroup.h"

namespace Game::Hud::Ecs::Systems {

// The HUD controller is not a scene service yet; once it is, its two operations are
// bound here and nowhere else.
HudCalls HudCalls::From(ecs::SystemGroup&) {
    return {[](bool) {}, [](float, float) {}};
}

}  // namespace Game::Hud::Ecs::Systems
