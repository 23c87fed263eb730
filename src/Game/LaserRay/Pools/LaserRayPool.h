#pragma once

#include <memory>

#include "Game/LaserRay/View/LaserRayView.h"
#include "Utils/Pools/BaseObjectPool.h"

namespace engine {
class Physics2D;
}  // namespace engine

namespace Game::LaserRay::Pools {

/// Copies of the laser ray's template, parked under "LaserRayPool_ROOT". Each copy gets
/// its body and damage collider in the run's physics world when it is made.
class LaserRayPool final : public Utils::Pools::BaseObjectPool<View::LaserRayView> {
public:
    static constexpr const char* RootName = "LaserRayPool_ROOT";

    LaserRayPool(std::shared_ptr<engine::Prefab> prefab, std::shared_ptr<engine::Physics2D> physics);

protected:
    View::LaserRayView* CreateInstance() override;

private:
    std::shared_ptr<engine::Physics2D> _physics;
};

}  // namespace Game::LaserRay::Pools
