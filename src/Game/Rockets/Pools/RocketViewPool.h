#pragma once

#include <memory>

#include "Game/Rockets/View/RocketView.h"
#include "Utils/Pools/BaseObjectPool.h"

namespace engine {
class Physics2D;
}  // namespace engine

namespace Game::Rockets::Pools {

/// Copies of the rockets' template, parked under "RocketViewPool_ROOT". Each copy gets its body and
/// damage collider in the run's physics world when it is made.
class RocketViewPool final : public Utils::Pools::BaseObjectPool<View::RocketView> {
public:
    static constexpr const char* RootName = "RocketViewPool_ROOT";

    RocketViewPool(std::shared_ptr<engine::Prefab> prefab, std::shared_ptr<engine::Physics2D> physics);

protected:
    View::RocketView* CreateInstance() override;

private:
    std::shared_ptr<engine::Physics2D> _physics;
};

}  // namespace Game::Rockets::Pools
