/*
 * Names the pool of reward lines as a separate bindable type, with pooling inherited from
 * BaseObjectPool.
 */
#pragma once

#include "Game/ResultScreen/View/ResultScreenRewardView.h"
#include "Utils/Pools/BaseObjectPool.h"

namespace Game::ResultScreen::Pools {

class ResultScreenRewardViewPool final : public Utils::Pools::BaseObjectPool<View::ResultScreenRewardView> {
public:
    using BaseObjectPool::BaseObjectPool;
};

}  // namespace Game::ResultScreen::Pools
