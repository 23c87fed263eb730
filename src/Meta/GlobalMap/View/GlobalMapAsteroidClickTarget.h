#pragma once

#include "platform/engine/Component.h"

namespace Meta::GlobalMap::View {

/// Marks an asteroid on the map for taps: put it (or a view derived from it) on the object
/// of a box collider on the layer "GlobalMapElement", or on a parent of it.
class GlobalMapAsteroidClickTarget : public engine::Component {};

}  // namespace Meta::GlobalMap::View
