#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/physics2d/PhysicsTypes.h"

namespace engine {

/// Everything needed to create a body; rotation in degrees, angular velocity in degrees per second.
struct Rigidbody2DDef {
    BodyType2D type = BodyType2D::Dynamic;
    Vector2 position;
    float rotation = 0.f;
    Vector2 linearVelocity;
    float angularVelocity = 0.f;
    float linearDamping = 0.f;
    float angularDamping = 0.f;
    float gravityScale = 1.f;
    bool fixedRotation = false;
    bool bullet = false;
    bool sleepingAllowed = true;
    bool simulated = true;
    uint64_t userId = 0;
    void* userPointer = nullptr;
};

}  // namespace engine
