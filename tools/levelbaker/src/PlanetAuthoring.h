#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace LevelBaker {

/// One band of rings of the same block kind (the creator's creation data).
struct PlanetCreationData {
    int32_t config = 0;  // BlockConfig id
    int32_t layersCount = 1;
    float offsetBeforeLayer = 0.f;  // extra gap on the core side of the band
    float textureGradientSpeed = 1.f;
    std::vector<std::string> layerSprites;  // used in turn by the band's rings
};

/// The authoring fields of a planet's creator.
struct PlanetAuthoring {
    std::string id;
    std::vector<PlanetCreationData> creationData;  // bands, outermost first
    float textureSize = 32.f;
    float blockDesiredSize = 0.34f;
    float blockPosOffset = 0.f;    // radial shift of every block centre
    float desiredSizeCoef = 1.5f;  // sprite side over the arc it covers
    float rOffset = 0.1f;          // gap between neighbouring rings
    float blockAddRotation = 270.f;
    float coreSize = 1.5f;
    float offsetFromCore = 1.f;  // gap between the core and the first ring
    int32_t coreConfig = 0;
    /// Keyframes (depth 0 = innermost ring .. 1 = outermost, value) of each ring's
    /// start offset in fractions of its block step; staggers the rings like brickwork.
    std::vector<std::pair<float, float>> curve;
    float curveAmplitude = 1.f;
};

}  // namespace LevelBaker
