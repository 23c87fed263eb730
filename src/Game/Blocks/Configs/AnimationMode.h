#pragma once

namespace Game::Blocks::Configs {

/// Whether a core stage's shrink and shake play together or one after the other.
enum class AnimationMode : int {
    Simultaneous = 0,
    Sequential = 1,
};

}  // namespace Game::Blocks::Configs
