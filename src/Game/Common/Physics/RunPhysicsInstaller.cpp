/*
 * Binds the physics service and exposes its world for direct injection.
 */
#include "Game/Common/Physics/RunPhysicsInstaller.h"

#include "Game/Common/Physics/RunPhysicsService.h"
#include "platform/di/Container.h"
#include "platform/physics2d/Physics2D.h"

namespace Game::Common::Physics {

void RunPhysicsInstaller::InstallBindings(di::Container& container) {
    // NonLazy creates the service without waiting for a first request, and its constructor is what
    // registers the stepping.
    container.BindInterfacesAndSelfTo<RunPhysicsService>().NonLazy();
    container.Bind<engine::Physics2D>().FromFactory(
        [](di::Container& c) { return c.Resolve<RunPhysicsService>()->Physics(); });
}

}  // namespace Game::Common::Physics
