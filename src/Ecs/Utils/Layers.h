#pragma once

#include <cstdint>

namespace Ecs::Utils {

/// Physics layer numbers of the project's layer table, and their masks.
struct Layers {
    /// Colliders of the planet's blocks.
    static constexpr int Planet = 8;
    static constexpr int GlowLayer = 13;
    static constexpr int GlowLayer1 = 14;
    static constexpr int GlowLayer2 = 15;
    static constexpr int GlowLayer3 = 16;

    static constexpr std::uint32_t PlanetLayerMask = 1u << Planet;
    static constexpr std::uint32_t GlowLayerMask = 1u << GlowLayer;
    static constexpr std::uint32_t GlowLayer1Mask = 1u << GlowLayer1;
    static constexpr std::uint32_t GlowLayer2Mask = 1u << GlowLayer2;
    static constexpr std::uint32_t GlowLayer3Mask = 1u << GlowLayer3;
};

}  // namespace Ecs::Utils
