/*
 * Empty tag that ShipDepartureSystem removes from the departure entity when its sequence
 * completes.
 */
#pragma once

namespace Game::ShipDeparture::Ecs::Components {

struct ShipDeparture {};

}  // namespace Game::ShipDeparture::Ecs::Components
