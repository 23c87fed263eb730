#include "Infrastructure/Installers/GlobalCancellationTokenInstaller.h"

#include "Utils/Pools/ICancellationTokenPool.h"
#include "Infrastructure/Services/PoolsCancellationService.h"
#include "platform/di/Container.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Infrastructure::Installers {

namespace {

using Utils::Pools::ICancellationTokenPool;

// The pools bound in `owner` itself: every visible one less those its parent sees.
std::vector<std::shared_ptr<ICancellationTokenPool>> OwnPools(di::Container& owner) {
    auto pools = owner.ResolveAll<ICancellationTokenPool>();
    if (di::Container* parent = owner.Parent()) {
        const auto inherited = parent->ResolveAll<ICancellationTokenPool>();
        std::erase_if(pools, [&](const auto& pool) {
            return std::find(inherited.begin(), inherited.end(), pool) != inherited.end();
        });
    }
    return pools;
}

}  // namespace

void GlobalCancellationTokenInstaller::InstallBindings(di::Container& container) {
    // Bound under IDisposable, so the container creates it at start and disposes it last-in.
    container.BindInterfacesAndSelfTo<Services::PoolsCancellationService>().FromFactory(
        [](di::Container& owner) { return std::make_shared<Services::PoolsCancellationService>(OwnPools(owner)); });
}

}  // namespace Infrastructure::Installers
