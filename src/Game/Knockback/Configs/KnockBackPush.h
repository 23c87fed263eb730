#pragma once

namespace Game::Knockback::Configs {

/// One throw of the ship: its strength along the ship's up axis and the freeze it starts.
struct KnockBackPush {
    float force = 0.f;
    float duration = 0.f;  // seconds
};

}  // namespace Game::Knockback::Configs
