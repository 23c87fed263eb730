#pragma once

namespace Game::Vibrations {

/// Stored as numbers: never renumber.
enum class VibrationType : int {
    Damage = 0,
    Destroy = 1,
};

}  // namespace Game::Vibrations
