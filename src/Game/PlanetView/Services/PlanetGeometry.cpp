#include "Game/PlanetView/Services/PlanetGeometry.h"

#include "Game/PlanetView/Ecs/Components/PlanetViewComponent.h"
#include "platform/ecs/SystemGroup.h"

// The planet's classes come with the planet's own feature; until they are in the
// build no planet view can exist, so there is nothing to measure.
#if __has_include("Game/Planet/View/PlanetView.h")
#include "Game/Planet/Providers/PlanetViewProvider.h"
#include "Game/Planet/View/PlanetCreator.h"
#include "Game/Planet/View/PlanetView.h"
#include "platform/engine/Transform.h"
#define DRILL_HAS_PLANET_VIEW 1
#endif

namespace Game::PlanetView::Services {

std::optional<PlanetGeometry> PlanetGeometry::Of(const Ecs::Components::PlanetViewComponent& planet) {
#ifdef DRILL_HAS_PLANET_VIEW
    const auto* view = planet.View.Get();
    if (!view) return std::nullopt;
    const auto* creator = view->Creator();
    PlanetGeometry geometry;
    geometry.position = view->GetTransform()->Position();
    geometry.centre = creator ? creator->GetTransform()->Position() : geometry.position;
    geometry.maxY = creator ? creator->MaxY() : 0.f;
    return geometry;
#else
    (void)planet;
    return std::nullopt;
#endif
}

std::function<bool()> PlanetGeometry::CreatedCheck(ecs::SystemGroup& group) {
#ifdef DRILL_HAS_PLANET_VIEW
    auto provider = group.GetService<Planet::Providers::PlanetViewProvider>();
    if (!provider) return [] { return false; };
    return [provider] {
        const auto* view = provider->View();
        const auto* creator = view ? view->Creator() : nullptr;
        return creator && creator->IsPlanetCreated();
    };
#else
    (void)group;
    return [] { return false; };
#endif
}

}  // namespace Game::PlanetView::Services
