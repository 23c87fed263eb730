#pragma once

#include "platform/engine/Handle.h"

namespace Game::Planet::View {
class PlanetView;
}  // namespace Game::Planet::View

namespace Game::PlanetView::Ecs::Components {

// Holds a scene view, so it is set by code and never authored as data.
struct PlanetViewComponent {
    engine::Handle<Game::Planet::View::PlanetView> View;
};

}  // namespace Game::PlanetView::Ecs::Components
