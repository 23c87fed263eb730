#pragma once

#include <memory>

#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace Game::FX {
class VfxFactory;
}  // namespace Game::FX

namespace Game::Orbs::Factories {
class OrbViewFactory;
}  // namespace Game::Orbs::Factories

namespace Game::Orbs::View {

/// What an orb is set up with when it is spawned.
struct SetupOrbData {
    // Weak: an orb parked in a pool must not keep the scene's services alive.
    std::weak_ptr<FX::VfxFactory> vfxService;
    std::weak_ptr<Factories::OrbViewFactory> orbFactory;
    /// What the orb circles.
    engine::Handle<engine::Transform> target;
    float radius = 0.f;
    /// Degrees.
    float angle = 0.f;
    int damageBlockCount = 0;
};

}  // namespace Game::Orbs::View
