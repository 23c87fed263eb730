#pragma once

#include <cstdint>

namespace engine {

enum class BodyType2D { Static, Kinematic, Dynamic };

enum class ForceMode2D { Force, Impulse };

enum class ColliderShape2D { Circle, Box, Polygon, Chain, Edge };

/// Generation-checked reference to a body slot; index 0 is never used, so a default id is dead.
struct BodyId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const BodyId&) const = default;
};

/// Generation-checked reference to a collider slot; index 0 is never used.
struct ColliderId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const ColliderId&) const = default;
};

/// Layers are 0..31; a mask has bit N set for layer N.
inline constexpr int kPhysicsLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

}  // namespace engine
