#pragma once

#include <string>
#include <vector>

namespace Game::Blocks::Configs {

/// Explosion-effect settings kept with a block kind and read by ExplosionParticleEffect.
/// Textures and sprites are sprite resource names; one sprite per piece.
struct ExplosionEffectData {
    std::string mainTexture;
    std::string explosionMaskTexture;
    float maxVelocity = 2.f;
    float minVelocity = 0.5f;
    std::vector<std::string> sprites;
    int dimensionX = 3;
    int dimensionY = 2;
};

}  // namespace Game::Blocks::Configs
