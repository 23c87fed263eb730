/*
 * Registers the block pool and its launch fill with the container, each built by a factory on
 * demand. The editor values are copied into the lambdas, so changing the installer's fields after
 * this call does not reach what the factories build.
 */
#include "Game/Blocks/Pools/BlockPoolInstaller.h"

#include "Game/Blocks/Pools/BlockPool.h"
#include "Game/Blocks/Pools/BlockPoolsInitializer.h"
#include "platform/di/Container.h"
#include "platform/physics2d/Physics2D.h"

namespace Game::Blocks::Pools {

void BlockPoolInstaller::InstallBindings(di::Container& container) {
    container.BindInterfacesAndSelfTo<BlockPool>().FromFactory(
        [initial = initialPoolSize, batch = batchSize, max = maxSize](di::Container& c) {
            return std::make_shared<BlockPool>(initial, batch, max, c.TryResolve<engine::Physics2D>());
        });
    // The loading screen starts the fill through its interface.
    container.BindInterfacesAndSelfTo<BlockPoolsInitializer>().FromFactory(
        [views = blockViews, prewarm = prewarmCount](di::Container& c) {
            // Takes the pool from the container rather than making one, so the fill works on the
            // bound pool.
            return std::make_shared<BlockPoolsInitializer>(views, prewarm, c.Resolve<BlockPool>());
        });
}

}  // namespace Game::Blocks::Pools
