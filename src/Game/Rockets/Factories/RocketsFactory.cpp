#include "Game/Rockets/Factories/RocketsFactory.h"

#include "Game/Rockets/Pools/RocketViewPool.h"
#include "Game/Rockets/View/RocketView.h"
#include "Game/Weapons/Factories/PooledViewFactory.inl"

// The one instantiation of this weapon's factory members.
template class Game::Weapons::Factories::PooledViewFactory<Game::Rockets::View::RocketView,
                                                           Game::Rockets::Pools::RocketViewPool>;
