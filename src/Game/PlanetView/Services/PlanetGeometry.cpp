/*
 * Turns a planet view into plain numbers for the run's systems and makes a check that can be
 * polled until the planet is built. Both go from the view to its creator and cope with either
 * being absent.
 */
#include "Game/PlanetView/Services/PlanetGeometry.h"

#include "Game/PlanetView/Ecs/Components/PlanetViewComponent.h"
#include "Game/Planet/Providers/PlanetViewProvider.h"
#include "Game/Planet/View/PlanetCreator.h"
#include "Game/Planet/View/PlanetView.h"
#include "platform/ecs/SystemGroup.h"
#include "platform/engine/Transform.h"

namespace Game::PlanetView::Services {

std::optional<PlanetGeometry> PlanetGeometry::Of(const Ecs::Components::PlanetViewComponent& planet) {
    const auto* view = planet.View.Get();
    if (!view) return std::nullopt;
    const auto* creator = view->Creator();
    PlanetGeometry geometry;
    geometry.position = view->GetTransform()->Position();
    // Without a creator the centre falls back to the view's own position and the radius below to
    // 0.
    geometry.centre = creator ? creator->GetTransform()->Position() : geometry.position;
    geometry.maxY = creator ? creator->MaxY() : 0.f;
    return geometry;
}

std::function<bool()> PlanetGeometry::CreatedCheck(ecs::SystemGroup& group) {
    auto provider = group.GetService<Planet::Providers::PlanetViewProvider>();
    if (!provider) return [] { return false; };
    // The provider is captured but the view is looked up again on each call, so a view that
    // appears after the check was made is still found.
    return [provider] {
        const auto* view = provider->View();
        const auto* creator = view ? view->Creator() : nullptr;
        return creator && creator->IsPlanetCreated();
    };
}

}  // namespace Game::PlanetView::Services
