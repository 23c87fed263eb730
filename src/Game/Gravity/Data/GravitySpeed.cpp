/*
 * Computes the gravity ramp as a pure function of its arguments.
 */
#include "Game/Gravity/Data/GravitySpeed.h"

#include "Utils/Utils.h"
#include "platform/math/Mathf.h"

namespace Game::Gravity::Data {

float GravitySpeed(float maxTime, float maxGravity, float minGravity, float gravityTime) {
    // Written as a negation so that a NaN maxTime also ends up here.
    if (!(maxTime > 0.f)) return maxGravity;
    // From 2 to 10 over 4 seconds, 1 second gives 2 + 8 × 0.25 = 4; past 4 seconds the clamp holds
    // it at 10.
    return minGravity +
           (maxGravity - minGravity) * engine::Mathf::Clamp01(::Utils::NormalizeRange(gravityTime, 0.f, maxTime));
}

}  // namespace Game::Gravity::Data
