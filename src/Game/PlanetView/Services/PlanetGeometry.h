#pragma once

#include <functional>
#include <optional>

#include "platform/math/Vector3.h"

namespace ecs {
class SystemGroup;
}

namespace Game::PlanetView::Ecs::Components {
struct PlanetViewComponent;
}

namespace Game::PlanetView::Services {

/// Where a planet of the run is and how far it reaches, as the ship's systems need it.
struct PlanetGeometry {
    /// The planet view's position: what the ship falls toward.
    engine::Vector3 position;
    /// The creator's position: the centre of the planet's radius.
    engine::Vector3 centre;
    /// The planet's radius (the creator's `maxY`).
    float maxY = 0.f;

    /// Empty while the component holds no live view.
    static std::optional<PlanetGeometry> Of(const Ecs::Components::PlanetViewComponent& planet);
    /// True once the run's planet view reports its planet built; always false when the
    /// group has no planet view provider.
    static std::function<bool()> CreatedCheck(ecs::SystemGroup& group);
};

}  // namespace Game::PlanetView::Services
