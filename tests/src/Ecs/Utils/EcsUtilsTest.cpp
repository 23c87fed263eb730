/*
 * Checks the static helpers that look up the ship, pause cooldowns, request input changes, freeze
 * physics and tear down weapons. Most tests build a fresh ShipTestWorld, call a helper with its
 * aspect, and then read pools, iterators or the ship's rigid body to see the effect. The teardown
 * test instead brings its own aspect and weapon components, which write their names to a shared
 * journal so the order of destruction can be compared. Worlds are not shared between tests, so
 * entity counts start from a known state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Ecs/Utils/EcsUtils.h"
#include "Game/Input/Ecs/Components/DisableInput.h"
#include "Game/Input/Ecs/Components/DisableInputRequest.h"
#include "Game/Input/Ecs/Components/EnableInput.h"
#include "Game/Input/Ecs/Components/Movement.h"
#include "Game/LaserRay/Ecs/Components/LaserRayViewReference.h"
#include "Game/Orbs/Ecs/Components/OrbViewReference.h"
#include "Game/Player/Ecs/Components/PlayerTag.h"
#include "Game/Rockets/Ecs/Components/RocketViewReference.h"
#include "platform/ecs/Aspect.h"
#include "platform/ecs/PoolRef.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "tests/src/Game/Player/ShipTestWorld.h"

namespace {

using Ecs::Utils::EcsUtils;
using ShipTest::ShipTestWorld;

// Turns a throwing call into its message so that it can be compared in one line. An exception that
// is not a runtime_error is not caught here and fails the test by escaping.
std::string ThrownText(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(EcsUtils, GettersFailWithoutTheShipOrTheCamera) {
    struct Case {
        const char* name;
        std::function<void(ShipTestWorld&)> arrange;
    };
    // The three ways a ship can be missing: no entity at all, an entity with the tag alone, and an
    // entity whose view object has been destroyed while the entity itself was not deleted. The
    // getters must report the same message for each.
    const Case cases[] = {
        {"empty world", [](ShipTestWorld&) {}},
        {"a tag without a view component", [](ShipTestWorld& w) { w.Aspect().PlayerTag.NewEntity(); }},
        {"a ship whose view was destroyed",
         [](ShipTestWorld& w) { engine::Object::DestroyImmediate(w.AddShip()->GetGameObject()); }},
    };
    for (const Case& c : cases) {
        // Built anew per case, so an entity left by one arrangement cannot satisfy a getter in the
        // next.
        ShipTestWorld w;
        c.arrange(w);
        EXPECT_EQ(ThrownText([&] { EcsUtils::GetPlayerTransform(w.Aspect()); }), "Not found player") << c.name;
        EXPECT_EQ(ThrownText([&] { EcsUtils::GetPlayerRigidBody(w.Aspect()); }), "Not found player") << c.name;
        EXPECT_EQ(ThrownText([&] { EcsUtils::GetGameCameraView(w.Aspect()); }), "Not found game camera") << c.name;
    }
}

// With two ships in the world the getters settle on the one added first. Once that ship has a
// moving root, the transform getter returns the root in place of the ship's own transform.
TEST(EcsUtils, GettersReturnTheFirstShipsTransformAndBody) {
    ShipTestWorld w;
    auto* first = w.AddShip();
    w.AddShip();
    EXPECT_EQ(EcsUtils::GetPlayerTransform(w.Aspect()), first->GetTransform());
    EXPECT_EQ(EcsUtils::GetPlayerRigidBody(w.Aspect()), first->rb);

    // A ship that flies on a moving root is where that root is: effects turn toward it.
    auto* moving = engine::GameObject::Create("moving");
    // The root becomes a child of the ship but sits at (2, 5, 0) in world space, so the two
    // transforms are distinct objects at distinct places.
    moving->GetTransform()->SetParent(first->GetTransform(), false);
    moving->GetTransform()->SetPosition({2.f, 5.f, 0.f});
    first->movingRoot = moving->GetTransform();
    EXPECT_EQ(EcsUtils::GetPlayerTransform(w.Aspect()), moving->GetTransform());
}

TEST(EcsUtils, PauseMarkersAddUpAndOneResumeRemovesThemAll) {
    ShipTestWorld w;
    // Baseline for the last check: comparing entity counts shows that resuming deletes the marker
    // entities too, not merely the components on them.
    const std::size_t before = w.world.AliveCount();
    // Both calls pause, and each adds a marker of its own, hence the count of 2.
    EcsUtils::PauseCooldowns(w.Aspect());
    EcsUtils::CooldownsOn(w.Aspect(), false);
    EXPECT_EQ(w.Aspect().PauseCooldownIt.Count(), 2u);
    EXPECT_TRUE(EcsUtils::Exist(w.Aspect().PauseCooldownIt));

    // Pauses do not nest: a single resume clears both markers, so code that paused twice must not
    // expect to need two resumes.
    EcsUtils::CooldownsOn(w.Aspect(), true);
    EXPECT_FALSE(EcsUtils::Exist(w.Aspect().PauseCooldownIt));
    EXPECT_EQ(w.world.AliveCount(), before) << "the marker entities go with their markers";
}

TEST(EcsUtils, InputRequestsAreAddedOncePerEntityAndOnlyWhereTheyApply) {
    ShipTestWorld w;
    auto& a = w.Aspect();
    // One entity has input enabled; the other carries EnableInput and DisableInput together, which
    // is the state that makes a further disable request pointless.
    const ecs::Entity enabled = a.Movement.NewEntity();
    a.EnableInput.Add(enabled);
    const ecs::Entity disabled = a.Movement.NewEntity();
    a.EnableInput.Add(disabled);
    a.DisableInput.Add(disabled);

    // Two disable calls in a row: the second must find the request already on the entity and leave
    // it alone, so the count stays at 1.
    EcsUtils::DisableCoreInput(a);
    EcsUtils::CoreInputOn(a, false);
    EXPECT_TRUE(a.DisableInputRequest.Has(enabled));
    EXPECT_FALSE(a.DisableInputRequest.Has(disabled)) << "already carries DisableInput";
    EXPECT_EQ(a.DisableInputRequestIt.Count(), 1u);

    // Enabling applies no such filter. The entity that is already enabled gets a request as well,
    // giving 2 after two calls rather than 1 or 4.
    EcsUtils::EnableCoreInput(a);
    EcsUtils::CoreInputOn(a, true);
    EXPECT_EQ(a.EnableInputRequestIt.Count(), 2u) << "every Movement entity, once";
}

TEST(EcsUtils, FreezeWithRecordThenDefrostGivesTheShipItsMotionBack) {
    ShipTestWorld w;
    auto* ship = w.AddShip();
    // Nonzero linear and angular values, so that a restore which forgot either of them would be
    // noticed.
    ship->rb.SetLinearVelocity({3.f, -2.f});
    ship->rb.SetAngularVelocity(45.f);

    EcsUtils::FreezePlayerPhysicsAndRecordForce(w.Aspect());
    EXPECT_EQ(ship->rb.Type(), engine::BodyType2D::Static);
    EXPECT_EQ(ship->rb.LinearVelocity(), engine::Vector2::Zero());
    EXPECT_FLOAT_EQ(ship->rb.AngularVelocity(), 0.f);
    // Were the body still dynamic with its velocity of (3, -2), this step would carry it away from
    // the origin.
    w.physics.Step();
    EXPECT_EQ(ship->rb.Position(), engine::Vector2::Zero()) << "a frozen ship does not move";

    // Restoring has to undo both halves of the freeze: the body type returns to dynamic and the
    // recorded velocities are written back.
    EcsUtils::DefrostPlayerPhysicsAndRestoreForce(w.Aspect());
    EXPECT_EQ(ship->rb.Type(), engine::BodyType2D::Dynamic);
    EXPECT_EQ(ship->rb.LinearVelocity(), (engine::Vector2{3.f, -2.f}));
    EXPECT_FLOAT_EQ(ship->rb.AngularVelocity(), 45.f);
}

TEST(EcsUtils, PlainFreezeAndClearStopTheShipWithoutRecording) {
    ShipTestWorld w;
    auto* ship = w.AddShip();
    ship->rb.SetLinearVelocity({1.f, 1.f});
    // A force waits on the body until the next physics step, so clearing must drop it along with
    // the velocity. No step runs here, which keeps the force observable.
    ship->rb.AddForce({5.f, 0.f});
    EcsUtils::ClearPhysicsForcesForPlayer(w.Aspect());
    EXPECT_EQ(ship->rb.TotalForce(), engine::Vector2::Zero());
    EXPECT_EQ(ship->rb.LinearVelocity(), engine::Vector2::Zero());
    EXPECT_EQ(ship->rb.Type(), engine::BodyType2D::Dynamic);

    ship->rb.SetLinearVelocity({1.f, 1.f});
    // This freeze discards the velocity of (1, 1). The defrost that follows therefore has nothing
    // to give back and leaves the ship at rest.
    EcsUtils::FreezePlayerPhysics(w.Aspect());
    EXPECT_EQ(ship->rb.Type(), engine::BodyType2D::Static);
    EcsUtils::DefrostPlayerPhysicsAndRestoreForce(w.Aspect());
    EXPECT_EQ(ship->rb.LinearVelocity(), engine::Vector2::Zero()) << "nothing was recorded";
}

TEST(EcsUtils, DelEntityDeletesFromTheAspectsWorld) {
    ShipTestWorld w;
    ecs::Entity ship = ecs::NullEntity;
    w.AddShip(&ship);
    // The helper receives just the aspect and the entity, so it has to reach the world through the
    // aspect. The player iterator must then come up empty.
    EcsUtils::DelEntity(w.Aspect(), ship);
    EXPECT_FALSE(w.world.IsAlive(ship));
    EXPECT_FALSE(EcsUtils::Exist(w.Aspect().PlayerIt));
}

// Weapon stand-ins with the contract the teardown relies on: DestroyWithVfx deletes
// the view's own entity.
struct Journal {
    // Names in the order in which the weapons were destroyed.
    std::vector<std::string> lines;
};

// Keeps references to the journal and the world, so both must still exist whenever DestroyWithVfx
// is called.
class FakeWeapon final : public engine::Component {
public:
    FakeWeapon(std::string name, Journal& journal, ecs::World& world, ecs::Entity entity)
        : _name(std::move(name)), _journal(journal), _world(world), _entity(entity) {}
    // Deletes the entity during the teardown's own pass, so that pass has to cope with entities
    // vanishing from the iterator it is walking.
    void DestroyWithVfx() {
        _journal.lines.push_back(_name);
        _world.DelEntity(_entity);
    }

private:
    std::string _name;
    Journal& _journal;
    ecs::World& _world;
    ecs::Entity _entity;
};

// The orb's handle is called OrbView while the other two are called Reference; the teardown is
// compiled against these names, so they cannot be unified here alone.
struct OrbRef {
    engine::Handle<FakeWeapon> OrbView;
};
struct RocketRef {
    engine::Handle<FakeWeapon> Reference;
};
struct LaserRef {
    engine::Handle<FakeWeapon> Reference;
};

// Passed to the teardown in place of the ship world's aspect, which lets the test use its own
// weapon type. Pool and iterator names are part of what the teardown expects.
class WeaponsAspect final : public ecs::Aspect {
public:
    ecs::PoolRef<OrbRef> OrbViewReference{*this};
    ecs::PoolRef<RocketRef> RocketViewReference{*this};
    ecs::PoolRef<LaserRef> LaserRayViewReference{*this};
    ecs::It<ecs::Inc<OrbRef>> OrbsIt{*this};
    ecs::It<ecs::Inc<RocketRef>> RocketsIt{*this};
    ecs::It<ecs::Inc<LaserRef>> LaserRayIt{*this};
};

TEST(EcsUtils, DestroyAllAliveModulesTearsDownOrbsThenRocketsThenLasers) {
    engine::TestLoop loop;
    auto aspect = std::make_shared<WeaponsAspect>();
    ecs::World world{aspect};
    Journal journal;
    // Creates the view for an entity that already exists, because the weapon needs the entity's id
    // in order to delete it later.
    auto weapon = [&](const std::string& name, ecs::Entity entity) {
        return engine::GameObject::Create(name)->AddComponent<FakeWeapon>(name, journal, world, entity);
    };
    // Added out of order on purpose: the kind decides, not the creation order.
    const ecs::Entity laser = aspect->LaserRayViewReference.NewEntity();
    aspect->LaserRayViewReference.Get(laser).Reference = weapon("laser", laser);
    for (const char* name : {"orb 1", "orb 2"}) {
        const ecs::Entity orb = aspect->OrbViewReference.NewEntity();
        aspect->OrbViewReference.Get(orb).OrbView = weapon(name, orb);
    }
    const ecs::Entity rocket = aspect->RocketViewReference.NewEntity();
    aspect->RocketViewReference.Get(rocket).Reference = weapon("rocket", rocket);
    const ecs::Entity goneRocket = aspect->RocketViewReference.NewEntity();
    FakeWeapon* gone = weapon("destroyed rocket", goneRocket);
    aspect->RocketViewReference.Get(goneRocket).Reference = gone;
    // Destroying the object directly bypasses DestroyWithVfx, so nothing is logged and the entity
    // stays behind with a handle to a dead view.
    engine::Object::DestroyImmediate(gone->GetGameObject());

    EcsUtils::DestroyAllAliveModules(*aspect);

    // Five entities went in and four names come out: the destroyed rocket is skipped without an
    // error, and its entity is the one counted below.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"orb 1", "orb 2", "rocket", "laser"}));
    EXPECT_EQ(world.AliveCount(), 1u) << "only the entity of the view that was already gone is left";
}

}  // namespace
