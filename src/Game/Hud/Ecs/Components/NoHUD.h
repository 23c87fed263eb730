/*
 * Empty marker; while one exists, ShowHUDSystem does not show the HUD.
 */
#pragma once

namespace Game::Hud::Ecs::Components {

struct NoHUD {};

}  // namespace Game::Hud::Ecs::Components
