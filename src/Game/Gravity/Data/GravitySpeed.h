#pragma once

namespace Game::Gravity::Data {

/// The pull toward the planet after `gravityTime` seconds of free flight: from
/// `minGravity` it grows linearly to `maxGravity` over `maxTime` seconds. A ramp of
/// no length (maxTime ≤ 0) pulls with `maxGravity` at once instead of dividing by zero.
float GravitySpeed(float maxTime, float maxGravity, float minGravity, float gravityTime);

}  // namespace Game::Gravity::Data
