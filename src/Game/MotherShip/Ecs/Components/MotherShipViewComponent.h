#pragma once

#include "platform/engine/Handle.h"

namespace Game::MotherShip::View {
class MotherShipView;
}  // namespace Game::MotherShip::View

namespace Game::MotherShip::Ecs::Components {

// Holds a scene view, so it is set by code and never authored as data.
struct MotherShipViewComponent {
    engine::Handle<Game::MotherShip::View::MotherShipView> View;
};

}  // namespace Game::MotherShip::Ecs::Components
