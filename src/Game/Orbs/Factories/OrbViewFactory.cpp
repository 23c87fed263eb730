#include "Game/Orbs/Factories/OrbViewFactory.h"

#include "Game/Orbs/Pools/OrbViewPool.h"
#include "Game/Orbs/View/OrbView.h"
#include "Game/Weapons/Factories/PooledViewFactory.inl"

// The one instantiation of this weapon's factory members.
template class Game::Weapons::Factories::PooledViewFactory<Game::Orbs::View::OrbView, Game::Orbs::Pools::OrbViewPool>;
