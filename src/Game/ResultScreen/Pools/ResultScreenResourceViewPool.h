/*
 * Gives the pool of resource lines its own bindable type; pooling and constructors come from
 * BaseObjectPool.
 */
#pragma once

#include "Game/ResultScreen/View/ResultScreenResourceView.h"
#include "Utils/Pools/BaseObjectPool.h"

namespace Game::ResultScreen::Pools {

class ResultScreenResourceViewPool final : public Utils::Pools::BaseObjectPool<View::ResultScreenResourceView> {
public:
    using BaseObjectPool::BaseObjectPool;
};

}  // namespace Game::ResultScreen::Pools
