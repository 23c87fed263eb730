#pragma once

#include <memory>

#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"

namespace Game::FX {
class VfxFactory;
}  // namespace Game::FX

namespace Game::LaserRay::Factories {
class LaserRayFactory;
}  // namespace Game::LaserRay::Factories

namespace Game::LaserRay::View {

/// What a shot is set up with when it is fired.
struct SetupLaserData {
    // Weak: a shot parked in a pool must not keep the scene's services alive.
    std::weak_ptr<Factories::LaserRayFactory> factory;
    std::weak_ptr<FX::VfxFactory> vfxFactory;
    engine::Vector3 startPoint;
    engine::Vector3 upVector;
    engine::Handle<engine::Transform> followPoint;
    float width = 0.f;
    float length = 0.f;
};

}  // namespace Game::LaserRay::View
