#pragma once

#include "platform/di/Installer.h"

namespace Game::Common::Physics {

/// Binds the physics world for the whole application: the block pool's colliders and
/// the ship's body live in it across scenes.
class RunPhysicsInstaller : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Game::Common::Physics
