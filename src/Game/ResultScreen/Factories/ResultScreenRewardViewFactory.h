/*
 * Gives the reward lines their own factory type to bind, pairing their view with its pool;
 * creation and return are inherited.
 */
#pragma once

#include "Game/ResultScreen/Factories/ResultScreenFactory.h"
#include "Game/ResultScreen/Pools/ResultScreenRewardViewPool.h"

namespace Game::ResultScreen::Factories {

class ResultScreenRewardViewFactory final
    : public ResultScreenFactory<View::ResultScreenRewardView, Pools::ResultScreenRewardViewPool> {
public:
    using ResultScreenFactory::ResultScreenFactory;
};

}  // namespace Game::ResultScreen::Factories
