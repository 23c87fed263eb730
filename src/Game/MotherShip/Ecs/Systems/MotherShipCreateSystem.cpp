/*
 * Places a mothership in the scene for each planet at init and gives it an ECS entity. The
 * planet's geometry and the config give the height, the config's path gives the template, and the
 * entity keeps a handle to the copy's view. A missing config is logged and the run goes on, while
 * a missing or unusable template throws.
 */
#include "Game/MotherShip/Ecs/Systems/MotherShipCreateSystem.h"

#include <stdexcept>

#include "Ecs/ConfigsContainerForEcs.h"
#include "Ecs/MainAspect.h"
#include "Game/MotherShip/Ecs/Components/MotherShipTag.h"
#include "Game/MotherShip/Ecs/Components/MotherShipViewComponent.h"
#include "Game/MotherShip/View/MotherShipView.h"
#include "Game/PlanetView/Ecs/Components/PlanetViewComponent.h"
#include "Game/PlanetView/Services/PlanetGeometry.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "platform/ecs/SystemGroup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

namespace Game::MotherShip::Ecs::Systems {

// The service is fetched here but may be null; Init tests it before use.
MotherShipCreateSystem::MotherShipCreateSystem(::Ecs::MainAspect& aspect, ecs::SystemGroup& group)
    : _aspect(aspect), _configs(group.GetService<::Ecs::ConfigsContainerForEcs>()) {}

void MotherShipCreateSystem::Init() {
    // Comes before the config test, so a run without a planet logs no error.
    if (_aspect.PlanetIt.Empty()) return;
    if (!_configs) {
        GameLogs::GameDebug::LogError<GameLogs::CoreLogs>("No MotherShipConfig for the run: no mothership");
        return;
    }
    const auto& config = _configs->MotherShipConfig();
    for (const ecs::Entity planet : _aspect.PlanetIt) {
        const auto geometry = PlanetView::Services::PlanetGeometry::Of(_aspect.Planet.Get(planet));
        // Without geometry the height is the offset alone.
        const float r = geometry ? geometry->maxY : 0.f;

        const auto prefab = engine::Resources::Load<engine::Prefab>(config.MotherShipPrefab());
        if (!prefab) throw std::runtime_error("No mothership template at " + config.MotherShipPrefab());
        engine::GameObject* copy = engine::Object::Instantiate(*prefab);
        auto* view = copy->GetComponentInChildren<View::MotherShipView>(true);
        if (!view || !view->MainTransform()) {
            // The copy already exists by now, so it is destroyed before the throw to leave no
            // stray object behind.
            engine::Object::Destroy(copy);
            throw std::runtime_error("The mothership template " + config.MotherShipPrefab() +
                                     " has no MotherShipView with a main transform");
        }
        // With maxY 20 and an offset of 5 the ship hangs at y = 25; without geometry, at y = 5.
        view->MainTransform()->SetPosition({0.f, r + config.MotherShipSpawnOffset(), 0.f});
        ecs::Entity entity = ecs::NullEntity;
        // NewEntity fills in `entity`, so the tag below lands on the same entity as the view.
        _aspect.MotherShipView.NewEntity(entity).View = view;
        _aspect.MotherShipTag.Add(entity);
    }
}

}  // namespace Game::MotherShip::Ecs::Systems
