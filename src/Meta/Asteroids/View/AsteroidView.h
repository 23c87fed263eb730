#pragma once

#include "Meta/GlobalMap/View/GlobalMapAsteroidClickTarget.h"

namespace Meta::Asteroids::View {

/// The asteroid on the map: taps on it open the asteroid window.
class AsteroidView final : public GlobalMap::View::GlobalMapAsteroidClickTarget {};

}  // namespace Meta::Asteroids::View
