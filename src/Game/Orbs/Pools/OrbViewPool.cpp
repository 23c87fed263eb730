/*
 * Makes orb copies through the base pool and ties each one to the physics world, if there is one.
 */
#include "Game/Orbs/Pools/OrbViewPool.h"

#include "platform/physics2d/Physics2D.h"

namespace Game::Orbs::Pools {

OrbViewPool::OrbViewPool(std::shared_ptr<engine::Prefab> prefab, std::shared_ptr<engine::Physics2D> physics)
    : BaseObjectPool(std::move(prefab)), _physics(std::move(physics)) {}

View::OrbView* OrbViewPool::CreateInstance() {
    View::OrbView* view = BaseObjectPool::CreateInstance();
    // Done at creation, so reused copies are not attached again here.
    if (_physics) view->AttachPhysics(*_physics);
    return view;
}

}  // namespace Game::Orbs::Pools
