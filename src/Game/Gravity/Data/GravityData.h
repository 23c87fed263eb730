/*
 * Plain set of three gravity ramp values, all zero by default.
 */
#pragma once

namespace Game::Gravity::Data {

struct GravityData {
    float maxTime = 0;
    float maxGravity = 0;
    float minGravity = 0;
};

}  // namespace Game::Gravity::Data
