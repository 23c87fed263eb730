#pragma once

#include <memory>

#include "platform/math/Vector3.h"

namespace Game::FX {
class VfxFactory;
}  // namespace Game::FX

namespace Game::Rockets::Factories {
class RocketsFactory;
}  // namespace Game::Rockets::Factories

namespace Game::Rockets::View {

/// What a rocket is set up with when it is launched.
struct SetupRocketData {
    // Weak: a rocket parked in a pool must not keep the scene's services alive.
    std::weak_ptr<FX::VfxFactory> vfxService;
    std::weak_ptr<Factories::RocketsFactory> rocketsFactory;
    engine::Vector3 target;
    engine::Vector3 startPoint;
    engine::Vector3 startUpVector;
    int damageBlockCount = 0;
    float explosionRadius = 0.f;
};

}  // namespace Game::Rockets::View
