/*
 * An empty marker that MotherShipCreateSystem adds to each mothership entity.
 */
#pragma once

namespace Game::MotherShip::Ecs::Components {

struct MotherShipTag {};

}  // namespace Game::MotherShip::Ecs::Components
