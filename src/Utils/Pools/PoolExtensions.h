#pragma once

#include "Utils/Pools/ISelfReturnable.h"

namespace Utils::Pools {

class PoolExtensions {
public:
    /// Sends a self-returnable object back to its pool (see ISelfReturnable::ReturnToPool).
    template <class T>
    static void ReturnToPoolDefault(ISelfReturnable<T>& source) {
        source.ReturnToPool();
    }
};

}  // namespace Utils::Pools
