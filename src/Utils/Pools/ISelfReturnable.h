#pragma once

#include "Utils/Pools/ObjectPool.h"

#include <memory>

namespace Utils::Pools {

/// A pooled object that knows the pool it came from and can go back by itself.
template <class T>
class ISelfReturnable {
public:
    virtual ~ISelfReturnable() = default;

    /// The pool this object came from; null when it has none (or the pool is gone).
    virtual std::shared_ptr<ObjectPool<T>> Pool() const = 0;

    /// Returns this object, as a T, to Pool(); does nothing without a pool.
    virtual void ReturnToPool() {
        if (auto pool = Pool()) pool->Return(dynamic_cast<T*>(this));
    }
};

}  // namespace Utils::Pools
