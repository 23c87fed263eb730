/*
 * Adds one step to the base pool's copying: a new rocket is attached to the shared physics world
 * when made, not at each launch.
 */
#include "Game/Rockets/Pools/RocketViewPool.h"

#include "platform/physics2d/Physics2D.h"

namespace Game::Rockets::Pools {

RocketViewPool::RocketViewPool(std::shared_ptr<engine::Prefab> prefab, std::shared_ptr<engine::Physics2D> physics)
    : BaseObjectPool(std::move(prefab)), _physics(std::move(physics)) {}

View::RocketView* RocketViewPool::CreateInstance() {
    View::RocketView* view = BaseObjectPool::CreateInstance();
    if (_physics) view->AttachPhysics(*_physics);
    return view;
}

}  // namespace Game::Rockets::Pools
