/*
 * Creates a ship for each planet entity at Init: it instantiates the view template, places it
 * beyond the planet's radius, gives it a physics body and ties the view to a new entity. The ship
 * is not ready at that point; a detached coroutine waits until the planet is built and then adds
 * the ready marker. If the config asks for a departure, a separate entity receives the start, the
 * end and the settings of the flight. Cancelling the scene token or calling Destroy ends the
 * pending waits.
 */
#include "Game/Player/Ecs/Systems/PlayerCreateSystem.h"

#include <string>

#include "Ecs/ConfigsContainerForEcs.h"
#include "Ecs/MainAspect.h"
#include "Game/Blocks/View/ColliderOwners.h"
#include "Game/Common/Physics/RunPhysicsService.h"
#include "Game/Planet/Services/PlanetLevelFactory.h"
#include "Game/PlanetView/Ecs/Components/PlanetViewComponent.h"
#include "Game/PlanetView/Services/PlanetGeometry.h"
#include "Game/Player/Ecs/Components/PlayerTag.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/Ecs/Components/Ready.h"
#include "Game/Player/View/PlayerView.h"
#include "Game/ShipDeparture/Ecs/Components/ShipDeparture.h"
#include "Game/ShipDeparture/Ecs/Components/ShipDepartureEndPosition.h"
#include "Game/ShipDeparture/Ecs/Components/ShipDepartureSettings.h"
#include "Game/ShipDeparture/Ecs/Components/ShipDepartureStartPosition.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "platform/ecs/SystemGroup.h"
#include "platform/ecs/World.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/tasks/Waits.h"

namespace Game::Player::Ecs::Systems {

namespace {

// Ready goes on the ship only if the ship, its view and the run world are all still there.
tasks::Task<void> WaitForPlanet(std::function<bool()> planetCreated, std::weak_ptr<::Ecs::MainAspect> aspect,
                                ecs::PackedEntity ship, engine::Handle<View::PlayerView> view,
                                tasks::CancellationToken token) {
    // A vanished view also ends the wait, so the coroutine does not poll on for a ship that is
    // gone.
    auto created = tasks::WaitUntil([planetCreated, view] { return !view.Get() || planetCreated(); }, token);
    co_await created;
    // The world may have gone during the wait, so everything is looked up again. The local shared
    // pointer keeps the aspect alive until the marker is added, and the packed entity fails to
    // unpack if the ship was removed.
    auto live = aspect.lock();
    ecs::World* world = live ? live->GetWorld() : nullptr;
    ecs::Entity entity = ecs::NullEntity;
    if (!view.Get() || !world || world->IsDestroyed() || !ship.Unpack(*world, entity)) co_return;
    if (!live->ReadyPlayer.Has(entity)) live->ReadyPlayer.Add(entity);
}

// The template carries no body: bodies live in the run's physics world.
void CreateBody(View::PlayerView& view, engine::Physics2D& physics, engine::Vector3 at) {
    engine::Rigidbody2DDef def;
    def.position = {at.x, at.y};
    // With gravity and rotation off the body does not fall or turn by itself, and it stays
    // simulated even at rest.
    def.gravityScale = 0.f;
    def.fixedRotation = true;
    def.sleepingAllowed = false;
    view.rb = physics.CreateBody(def);
    // The density spreads ShipMass over both circles, so the mass holds when the physics
    // recomputes it (a collider turned off and on again).
    constexpr float hull = PlayerCreateSystem::HullRadius;
    constexpr float tip = PlayerCreateSystem::DrillRadius;
    // Adds the two circle areas. Radii of 0.5 and 0.25, for example, give about 0.98; a mass of 2
    // then needs a density of about 2.04, and the two colliders together weigh 2 again.
    constexpr float area = 3.14159265f * (hull * hull + tip * tip);
    engine::Collider2DDef hullDef = engine::Collider2DDef::Circle(hull);
    hullDef.density = PlayerCreateSystem::ShipMass / area;
    engine::Collider2DDef drillDef = engine::Collider2DDef::Circle(tip, {0.f, PlayerCreateSystem::DrillOffset});
    drillDef.density = hullDef.density;
    physics.CreateCollider(view.rb, hullDef);
    const engine::Collider2D drill = physics.CreateCollider(view.rb, drillDef);
    // Blocks tell the drill from other hitters by the object that owns the collider.
    if (auto* container = view.playerDrillContainer.Get())
        view.drillColliderOwner = Blocks::View::ColliderOwners::Register(drill, container->GetGameObject());
}

// Without a level factory there is no scene to follow, and only Destroy can cancel the waits.
tasks::CancellationToken SceneTokenOf(const ecs::SystemGroup& group) {
    const auto factory = group.GetService<Planet::Services::PlanetLevelFactory>();
    return factory ? factory->SceneToken() : tasks::CancellationToken::None();
}

}  // namespace

// Members are initialised in the order the class declares them, so _sceneToken has to be declared
// before _cts, which links to it.
PlayerCreateSystem::PlayerCreateSystem(ecs::World& world, ::Ecs::MainAspect& aspect, ecs::SystemGroup& group)
    : _world(world), _aspect(aspect), _configs(group.GetService<::Ecs::ConfigsContainerForEcs>()),
      _planetCreated(PlanetView::Services::PlanetGeometry::CreatedCheck(group)),
      _physics(group.GetService<Common::Physics::RunPhysicsService>()), _sceneToken(SceneTokenOf(group)),
      _cts(tasks::CancellationSource::CreateLinked({_sceneToken})) {}

void PlayerCreateSystem::Init() {
    // Comes before the config check so that a run without a planet logs no error.
    if (_aspect.PlanetIt.Empty()) return;
    if (!_configs) {
        GameLogs::GameDebug::LogError<GameLogs::CoreLogs>("No PlayerCreationConfig for the run: no ship");
        return;
    }
    const auto& config = _configs->PlayerCreationConfig();
    for (const ecs::Entity planet : _aspect.PlanetIt) {
        const auto geometry = PlanetView::Services::PlanetGeometry::Of(_aspect.Planet.Get(planet));
        // A planet without a live view counts as radius 0. With an offset of 10, a radius of 50
        // puts the ship at height 60 and a radius of 0 at height 10.
        const float r = geometry ? geometry->maxY : 0.f;

        const auto prefab = engine::Resources::Load<engine::Prefab>(config.Player());
        if (!prefab) throw std::runtime_error("No ship template at " + config.Player());
        engine::GameObject* copy = engine::Object::Instantiate(*prefab);
        auto* view = copy->GetComponentInChildren<View::PlayerView>(true);
        if (!view || !view->MainRoot()) {
            // The copy already exists as an object, so it is destroyed before the throw and not
            // left behind.
            engine::Object::Destroy(copy);
            throw std::runtime_error("The ship template " + config.Player() + " has no PlayerView with a moving root");
        }
        const engine::Vector3 spawn{0.f, r + config.PlayerSpawnOffset(), 0.f};
        view->MainRoot()->SetPosition(spawn);
        // The body starts at the same point as the view's root. Without a physics service the ship
        // is still created, but has no body.
        if (_physics) CreateBody(*view, *_physics->Physics(), spawn);

        ecs::Entity ship = ecs::NullEntity;
        _aspect.Player.NewEntity(ship).View = view;
        _aspect.PlayerTag.Add(ship);
        view->SetAspect(_world.GetAspectShared<::Ecs::MainAspect>());
        view->SetEntity(ship);

        auto wait = WaitForPlanet(_planetCreated, _world.GetAspectShared<::Ecs::MainAspect>(), _world.PackEntity(ship),
                                  view, _cts.Token());
        // Init goes on without the result; from here the wait can be stopped only through its
        // token or by the view going away.
        wait.Forget();

        if (config.UseDepartureFromShip()) {
            ecs::Entity departure = ecs::NullEntity;
            _aspect.ShipDeparture.NewEntity(departure);
            _aspect.ShipDepartureStartPosition.Add(departure).Value = spawn;
            // The flight ends straight below the spawn point: from height 60 with a distance of 4
            // it ends at 56.
            _aspect.ShipDepartureEndPosition.Add(departure).Value = {
                spawn.x, spawn.y - config.DepartureDescriptor().DepartureDistance, spawn.z};
            auto& settings = _aspect.ShipDepartureSettings.Add(departure);
            settings.Value = config.DepartureDescriptor();
            // This is the scene's own token, not the linked one, so Destroy of this system does
            // not cancel it.
            settings.SceneToken = _sceneToken;
        }
    }
}

// Stops waits that are still pending, so that none adds the marker after the system has been torn
// down.
void PlayerCreateSystem::Destroy() { _cts.Cancel(); }

}  // namespace Game::Player::Ecs::Systems
