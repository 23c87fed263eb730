#pragma once

#include "Utils/Pools/ICancellationTokenPool.h"
#include "platform/di/All.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Interfaces.h"
#include "platform/tasks/CancellationSource.h"

#include <memory>
#include <optional>
#include <vector>

namespace Infrastructure::Services {

/// Hands one cancellation source to every pool of its container and ends it with the
/// container, so pool warm-ups still running stop instead of touching freed objects.
class PoolsCancellationService : public di::IDisposable {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<di::All<Utils::Pools::ICancellationTokenPool>>;

    explicit PoolsCancellationService(std::vector<std::shared_ptr<Utils::Pools::ICancellationTokenPool>> pools);

    /// Signals cancellation, then releases the source; a second call does nothing.
    void Dispose() override;

    /// Empty once disposed.
    const std::optional<tasks::CancellationSource>& Source() const { return _cts; }

private:
    std::optional<tasks::CancellationSource> _cts;
    std::vector<std::shared_ptr<Utils::Pools::ICancellationTokenPool>> _pools;
};

}  // namespace Infrastructure::Services
