#include "Infrastructure/Services/PoolsCancellationService.h"

#include <utility>

namespace Infrastructure::Services {

PoolsCancellationService::PoolsCancellationService(
    std::vector<std::shared_ptr<Utils::Pools::ICancellationTokenPool>> pools)
    : _cts(tasks::CancellationSource()), _pools(std::move(pools)) {
    for (auto& pool : _pools) pool->SetCancellationToken(*_cts);
}

void PoolsCancellationService::Dispose() {
    if (!_cts) return;
    auto cts = std::move(*_cts);
    _cts.reset();
    // Releasing alone would leave running warm-ups waiting on a token that never fires.
    struct Release {
        tasks::CancellationSource& source;
        ~Release() { source.Dispose(); }
    } release{cts};
    cts.Cancel();
}

}  // namespace Infrastructure::Services
