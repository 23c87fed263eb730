/*
 * Empty request; ShowHUDSystem reads the fade time from its entity's Duration.
 */
#pragma once

namespace Game::Hud::Ecs::Components {

struct ShowHUD {};

}  // namespace Game::Hud::Ecs::Components
