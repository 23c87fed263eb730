#pragma once

#include <functional>

namespace ecs {
class SystemGroup;
}

namespace Game::Hud::Ecs::Systems {

/// The two calls the run's systems make on the HUD controller (`GameHUDController`):
/// show or hide the HUD, and fade its window in from zero. Empty calls when the run
/// has no HUD controller.
struct HudCalls {
    std::function<void(bool)> Draw;
    std::function<void(float alpha, float duration)> FadeWindowFromZero;

    /// The group's HUD controller, or empty calls.
    static HudCalls From(ecs::SystemGroup& group);
};

}  // namespace Game::Hud::Ecs::Systems
