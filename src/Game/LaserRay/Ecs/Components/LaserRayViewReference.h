#pragma once

#include "platform/engine/Handle.h"

namespace Game::LaserRay::View {
class LaserRayView;
}  // namespace Game::LaserRay::View

namespace Game::LaserRay::Ecs::Components {

// Holds a scene view, so it is set by code and never authored as data.
struct LaserRayViewReference {
    engine::Handle<Game::LaserRay::View::LaserRayView> Reference;
};

}  // namespace Game::LaserRay::Ecs::Components
