/*
 * Ties the generic line factory to the resource view and its pool under one concrete type;
 * warm-up, placement and return are inherited.
 */
#pragma once

#include "Game/ResultScreen/Factories/ResultScreenFactory.h"
#include "Game/ResultScreen/Pools/ResultScreenResourceViewPool.h"

namespace Game::ResultScreen::Factories {

class ResultScreenResourceViewFactory final
    : public ResultScreenFactory<View::ResultScreenResourceView, Pools::ResultScreenResourceViewPool> {
public:
    using ResultScreenFactory::ResultScreenFactory;
};

}  // namespace Game::ResultScreen::Factories
