#pragma once

#include "platform/engine/Handle.h"

namespace Game::DroneCapacity::View {
class DroneCapacityWidgetView;
}  // namespace Game::DroneCapacity::View

namespace Game::DroneCapacity::Ecs::Components {

// Holds a scene view, so it is set by code and never authored as data.
struct DroneCapacityWidgetReference {
    engine::Handle<Game::DroneCapacity::View::DroneCapacityWidgetView> Reference;
};

}  // namespace Game::DroneCapacity::Ecs::Components
