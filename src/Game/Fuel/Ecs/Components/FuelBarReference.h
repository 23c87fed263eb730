#pragma once

#include "platform/engine/Handle.h"

namespace Game::Fuel::View {
class FuelBarView;
}  // namespace Game::Fuel::View

namespace Game::Fuel::Ecs::Components {

// Holds a scene view, so it is set by code and never authored as data.
struct FuelBarReference {
    engine::Handle<Game::Fuel::View::FuelBarView> Reference;
};

}  // namespace Game::Fuel::Ecs::Components
