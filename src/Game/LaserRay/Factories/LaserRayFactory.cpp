#include "Game/LaserRay/Factories/LaserRayFactory.h"

#include "Game/LaserRay/Pools/LaserRayPool.h"
#include "Game/LaserRay/View/LaserRayView.h"
#include "Game/Weapons/Factories/PooledViewFactory.inl"

// The one instantiation of this weapon's factory members.
template class Game::Weapons::Factories::PooledViewFactory<Game::LaserRay::View::LaserRayView,
                                                           Game::LaserRay::Pools::LaserRayPool>;
