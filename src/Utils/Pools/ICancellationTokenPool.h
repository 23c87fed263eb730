#pragma once

#include "platform/tasks/CancellationSource.h"

namespace Utils::Pools {

/// A pool whose async work (warm-up) ends with the source that it is handed.
class ICancellationTokenPool {
public:
    virtual ~ICancellationTokenPool() = default;
    /// Keeps `cts`; copies of a source share its state.
    virtual void SetCancellationToken(tasks::CancellationSource cts) = 0;
};

}  // namespace Utils::Pools
