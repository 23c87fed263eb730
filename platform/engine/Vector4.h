#pragma once

namespace engine {

/// Four floats: a shader vector property.
struct Vector4 {
    float x = 0.f, y = 0.f, z = 0.f, w = 0.f;
    constexpr bool operator==(const Vector4&) const = default;
};

}  // namespace engine
