/*
 * Makes copies of the template and attaches each one's body as it is created.
 */
#include "Game/LaserRay/Pools/LaserRayPool.h"

#include "platform/physics2d/Physics2D.h"

namespace Game::LaserRay::Pools {

LaserRayPool::LaserRayPool(std::shared_ptr<engine::Prefab> prefab, std::shared_ptr<engine::Physics2D> physics)
    : BaseObjectPool(std::move(prefab)), _physics(std::move(physics)) {}

View::LaserRayView* LaserRayPool::CreateInstance() {
    View::LaserRayView* view = BaseObjectPool::CreateInstance();
    // Without a physics world the copy has neither body nor damage collider.
    if (_physics) view->AttachPhysics(*_physics);
    return view;
}

}  // namespace Game::LaserRay::Pools
