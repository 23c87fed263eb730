/*
 * Builds the asteroid's map object from its registered prefab and checks it against a running
 * asteroid service: when it is constructed, where the asteroid appears, when it breaks up and what
 * a tap opens. MapWorld prepares the object and passes the start delay; a test then constructs the
 * view, directly or through the binder, before it calls Spawn, so that the view is listening when
 * the asteroid comes. The service runs on the world's own clock, while the break-up delay runs on
 * stepped frames.
 */
#include "Ecs/Utils/LayerConstants.h"
#include "Meta/Asteroids/Commands/ShowAsteroidsWindowCommand.h"
#include "Meta/Asteroids/Input/AsteroidClickAction.h"
#include "Meta/Asteroids/Services/AsteroidGlobalMapBinder.h"
#include "Meta/Asteroids/View/AsteroidGlobalMapController.h"
#include "Meta/Asteroids/View/AsteroidGlobalMapTemplate.h"
#include "Meta/Asteroids/View/AsteroidGlobalMapView.h"
#include "Meta/GlobalMap/View/GlobalMapAsteroidClickTarget.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "tests/src/Meta/Asteroids/AsteroidWorld.h"
#include "tests/src/Meta/RecipeExecution/WindowTestDoubles.h"
#include "tests/src/Meta/ResourceAddingNotifications/FakeGlobalMap.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace AsteroidsTests;
using Meta::Asteroids::View::AsteroidGlobalMapView;

// The view belongs to the engine object created in the constructor and is only borrowed here.
struct MapWorld {
    Tests::FrameLoop loop;
    AsteroidWorld w;
    std::shared_ptr<NotificationTests::FakeGlobalMap> map = std::make_shared<NotificationTests::FakeGlobalMap>();
    AsteroidGlobalMapView* view = nullptr;

    MapWorld() {
        // The template has to be registered before the load, which finds the prefab by its path.
        Meta::Asteroids::View::AsteroidGlobalMapTemplate::Register();
        auto* object = engine::Object::Instantiate(
            *engine::Resources::Load<engine::Prefab>(Meta::Asteroids::View::AsteroidGlobalMapTemplate::Path));
        view = object->GetComponent<AsteroidGlobalMapView>();
        w.PassStartDelay();
    }
    // Can be called again after a claim: the clock moves 1000 s on, past the interval, and two
    // fresh draws are set for the planet and the boost.
    void Spawn() {
        w.randoms = {0.99, 0.99};
        w.now += 1000;
        w.service->Tick();
        ASSERT_TRUE(w.service->IsAsteroidActive());
    }
};

// Both start orders must end in a constructed view. A binder that only waited for the ready event
// would miss a map that was built before it.
TEST(AsteroidGlobalMapView, TheBinderConstructsItWhenTheMapIsReadyOrAtOnceOnAReadyMap) {
    for (const bool readyFirst : {false, true}) {
        SCOPED_TRACE(readyFirst ? "the map was ready first" : "the binder started first");
        MapWorld world;
        if (readyFirst) world.map->Build();
        Meta::Asteroids::Services::AsteroidGlobalMapBinder binder(world.map, world.w.service, nullptr);
        binder.Initialize();
        if (!readyFirst) {
            world.loop.Step(2);
            EXPECT_FALSE(world.view->IsConstructed()) << "no map yet";
            world.map->Build();
        }
        EXPECT_TRUE(world.view->IsConstructed());
        EXPECT_TRUE(binder.IsBound());
        // The map reports ready a second time, which must leave the existing binding as it is.
        world.map->mapReady.Raise();
        EXPECT_TRUE(binder.IsBound()) << "once";
    }
}

TEST(AsteroidGlobalMapView, ASpawnShowsTheTappableAsteroidAtASpawnPointAndAClaimBreaksItUp) {
    MapWorld world;
    // No notification service is passed; these tests look at the asteroid alone.
    world.view->Construct(world.w.service, nullptr);
    auto* asteroid = world.view->asteroid.Get();
    ASSERT_NE(asteroid, nullptr);
    EXPECT_FALSE(asteroid->ActiveSelf());
    // The layer, the collider and the click target together are what make the asteroid tappable on
    // the map.
    EXPECT_EQ(asteroid->Layer(), ::Ecs::Utils::LayerConstants::GLOBAL_MAP_ELEMENT_INDEX);
    EXPECT_NE(asteroid->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_NE(asteroid->GetComponentInParent<Meta::GlobalMap::View::GlobalMapAsteroidClickTarget>(), nullptr);

    world.Spawn();
    EXPECT_TRUE(asteroid->ActiveSelf());
    bool atAPoint = false;
    // Accepts whichever spawn point was drawn, since the view's own random source isn't scripted
    // here.
    for (const auto& point : world.view->spawnPoints)
        atAPoint = atAPoint || point->Position() == asteroid->GetTransform()->Position();
    EXPECT_TRUE(atAPoint);

    world.w.service->ClaimAsteroid();
    // At 60 frames per second this is 1 s, short of the 1.5 s delay; the 40 frames after it bring
    // the total to about 1.67 s.
    world.loop.Step(60);
    EXPECT_TRUE(asteroid->ActiveSelf()) << "1.5 s before it breaks up";
    world.loop.Step(40);
    EXPECT_FALSE(asteroid->ActiveSelf());
}

TEST(AsteroidGlobalMapView, DisablingTheMapSideCancelsARunningBreakUp) {
    MapWorld world;
    world.view->Construct(world.w.service, nullptr);
    world.Spawn();
    world.w.service->ClaimAsteroid();
    // Disabled while the delay is running. The 120 frames are 2 s, so a break-up that wasn't
    // cancelled would have hidden the asteroid by then.
    world.view->SetEnabled(false);
    world.loop.Step(120);
    EXPECT_TRUE(world.view->asteroid->ActiveSelf()) << "cancelled: not broken up";

    // Disabling must not be final: the view has to listen to the service again and start a new
    // delay for the next claim.
    world.view->SetEnabled(true);
    world.Spawn();
    world.w.service->ClaimAsteroid();
    world.loop.Step(120);
    EXPECT_FALSE(world.view->asteroid->ActiveSelf()) << "enabled again, the next break-up runs";
}

TEST(AsteroidClickAction, ATapOnTheAsteroidOpensTheAsteroidWindow) {
    MapWorld world;
    // Records the commands asked for, so the test needs no real window.
    auto commands = std::make_shared<WindowTests::RecordingCommands>();
    Meta::Asteroids::Input::AsteroidClickAction action(commands);
    auto* target = world.view->asteroid->GetComponent<Meta::GlobalMap::View::GlobalMapAsteroidClickTarget>();
    ASSERT_NE(target, nullptr);
    action.OnAsteroidClick(*target);
    EXPECT_TRUE(commands->WasAskedFor<Meta::Asteroids::Commands::ShowAsteroidsWindowCommand>());
}

}  // namespace
