/*
 * Narrows the shared object pool to FlyResourceView: it inherits the base constructors unchanged
 * and adds the root's name, with no pooling logic of its own.
 */
#pragma once

#include "Game/FlyCoins/View/FlyResourceView.h"
#include "Utils/Pools/BaseObjectPool.h"

#include <memory>

namespace Game::FlyCoins::Pools {

/// Idle flying icons, parked under "FlyResourcePool_ROOT".
class FlyResourcePool final : public Utils::Pools::BaseObjectPool<View::FlyResourceView> {
public:
    static constexpr const char* RootName = "FlyResourcePool_ROOT";
    using BaseObjectPool::BaseObjectPool;
};

}  // namespace Game::FlyCoins::Pools
