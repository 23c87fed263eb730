#pragma once

namespace Game::Movement::Data {

struct MovementConst {
    /// Blend of the ship's velocity toward its target per physics step.
    static constexpr float LerpSpeed = 0.05f;
};

}  // namespace Game::Movement::Data
