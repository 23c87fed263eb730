#pragma once

namespace Game::Input::Configs {

/// Pull toward the planet: from minGravity up to maxGravity over maxTime seconds of flight.
struct GravityData {
    float maxTime = 0.f;
    float maxGravity = 0.f;
    float minGravity = 0.f;
};

}  // namespace Game::Input::Configs
