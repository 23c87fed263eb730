#pragma once

#include <memory>

#include "Game/Orbs/View/OrbView.h"
#include "Utils/Pools/BaseObjectPool.h"

namespace engine {
class Physics2D;
}  // namespace engine

namespace Game::Orbs::Pools {

/// Copies of the orbs' template, parked under "OrbViewPool_ROOT". Each copy gets its body and
/// damage collider in the run's physics world when it is made.
class OrbViewPool final : public Utils::Pools::BaseObjectPool<View::OrbView> {
public:
    static constexpr const char* RootName = "OrbViewPool_ROOT";

    OrbViewPool(std::shared_ptr<engine::Prefab> prefab, std::shared_ptr<engine::Physics2D> physics);

protected:
    View::OrbView* CreateInstance() override;

private:
    std::shared_ptr<engine::Physics2D> _physics;
};

}  // namespace Game::Orbs::Pools
