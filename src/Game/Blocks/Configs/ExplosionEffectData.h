#pragma once

#include <string>
#include <vector>

namespace Game::Blocks::Configs {

/// Explosion-effect settings kept with a block kind; nothing in the run reads them yet.
/// Textures and sprites are sprite resource names.
struct ExplosionEffectData {
    std::string mainTexture;
    std::string explosionMaskTexture;
    float maxVelocity = 0.f;
    float minVelocity = 0.f;
    std::vector<std::string> sprites;
    int dimensionX = 0;
    int dimensionY = 0;
};

}  // namespace Game::Blocks::Configs
