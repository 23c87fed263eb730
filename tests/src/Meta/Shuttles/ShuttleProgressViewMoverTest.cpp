/*
 * Checks how shuttle markers fly between the mothership and mined planets, in two layers. Static
 * functions turn trip progress into a place and a rotation, and are tested with plain numbers. The
 * mover itself is tested on a hand-made map: it waits until the map is ready, makes its root
 * there, and on each Tick brings the active markers in line with the mining in the profile.
 * Markers come from a pool through a factory, which the tests ask for the view of a planet.
 */
#include "Meta/Shuttles/Services/ShuttleProgressViewMover.h"

#include "Meta/GlobalMap/Services/IGlobalMapService.h"
#include "Meta/GlobalMap/View/GlobalMapPlanetView.h"
#include "Meta/GlobalMap/View/GlobalMapView.h"
#include "Meta/Shuttles/Factories/ShuttleProgressViewFactory.h"
#include "Meta/Shuttles/Pools/ShuttleProgressViewPool.h"
#include "Meta/Shuttles/View/ShuttleProgressViewTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"

#include "tests/src/Meta/Shuttles/ShuttlesWorld.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

using engine::Quaternion;
using engine::Vector3;
using Meta::Shuttles::Services::ShuttleProgressViewMover;

constexpr float kEps = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kEps) << what;
    EXPECT_NEAR(actual.y, expected.y, kEps) << what;
    EXPECT_NEAR(actual.z, expected.z, kEps) << what;
}

// The marker's nose is its up axis.
Vector3 Nose(Quaternion q) { return q * Vector3::Up(); }

// With the planet mark at 0.5, progress 0.25 is 0.25 / 0.5 = half of the way out, so x = 2 of 4.
// Progress 0.75 is half of the way back and gives x = 2 again, so position alone cannot tell the
// legs apart and the nose is checked too.
TEST(ShuttleProgressViewMover, PlaceAndHeadingFollowTheTripWithTheDefaultMarks) {
    const Vector3 start{0.f, 0.f, 0.f};
    const Vector3 target{4.f, 0.f, 0.f};
    const Vector3 toTarget{1.f, 0.f, 0.f};
    const float halfway = std::sqrt(0.5f);
    struct Case {
        float p;
        Vector3 position;
        Vector3 nose;
    };
    for (const Case c : {Case{0.f, start, toTarget}, Case{0.25f, {2.f, 0.f, 0.f}, toTarget},
                         Case{0.5f, target, {0.f, halfway, 0.f}}, Case{0.75f, {2.f, 0.f, 0.f}, {-1.f, 0.f, 0.f}}}) {
        SCOPED_TRACE(c.p);
        ExpectNear(ShuttleProgressViewMover::MovedPosition(start, target, c.p, 0.5f), c.position, "position");
        const Vector3 nose = Nose(ShuttleProgressViewMover::TurnedRotation(start, target, c.p, 0.45f, 0.55f));
        // Progress 0.5 lies in the middle of the turn from 0.45 to 0.55, so 90 of 180 degrees are
        // done. The nose then points along +y or -y depending on the turning direction, and both
        // are accepted.
        if (c.p == 0.5f) {
            // Halfway turned: a quarter turn about the world forward axis, either way.
            EXPECT_NEAR(nose.x, 0.f, kEps);
            EXPECT_NEAR(std::fabs(nose.y), 1.f, kEps);
        } else {
            ExpectNear(nose, c.nose, "nose");
        }
        const Vector3 forward =
            ShuttleProgressViewMover::TurnedRotation(start, target, c.p, 0.45f, 0.55f) * Vector3::Forward();
        // Forward must not move, which means the marker turns within the map plane and does not
        // flip over to show its back.
        ExpectNear(forward, Vector3::Forward(), "forward stays the world's");
    }
}

TEST(ShuttleProgressViewMover, EqualTurnMarksFlipAtOnceAndAnEarlyPlanetMarkWaitsAtTheStart) {
    const Vector3 start{1.f, 1.f, 0.f};
    const Vector3 target{1.f, 5.f, 0.f};
    // With equal marks there is no span to interpolate over. Progress equal to the mark still
    // counts as outbound, and 0.51 is already fully turned.
    ExpectNear(Nose(ShuttleProgressViewMover::TurnedRotation(start, target, 0.5f, 0.5f, 0.5f)), {0.f, 1.f, 0.f},
               "out up to the mark, inclusive");
    ExpectNear(Nose(ShuttleProgressViewMover::TurnedRotation(start, target, 0.51f, 0.5f, 0.5f)), {0.f, -1.f, 0.f},
               "back after it");
    // The way back takes as long as the way out: with the mark at 0.4 the marker is home at 0.4 +
    // 0.4 = 0.8 and stays there until the trip ends.
    for (float p : {0.8f, 0.9f, 0.99f}) {
        SCOPED_TRACE(p);
        ExpectNear(ShuttleProgressViewMover::MovedPosition(start, target, p, 0.4f), start, "back already");
    }
    // The comparison is strict: progress equal to the mark already belongs to the way back. This
    // differs from the turn above, where the mark is inclusive.
    EXPECT_TRUE(ShuttleProgressViewMover::IsMovingToPlanet(0.39f, 0.4f));
    EXPECT_FALSE(ShuttleProgressViewMover::IsMovingToPlanet(0.4f, 0.4f));
}

// A map with a root and planet views that the test places by hand.
class FakeGlobalMap final : public Meta::GlobalMap::Services::IGlobalMapService {
public:
    bool created = false;
    Meta::GlobalMap::View::GlobalMapView* map = nullptr;
    std::map<std::string, Meta::GlobalMap::View::GlobalMapPlanetView*> planets;
    core::Event<> mapReady;

    bool IsPlanetViewsCreated() const override { return created; }
    core::Event<>& OnMapReady() override { return mapReady; }
    // The flag is set before the event, so a listener that asks IsPlanetViewsCreated from its
    // handler gets true.
    void Ready() {
        created = true;
        mapReady.Raise();
    }
    engine::Vector2 GetGlobalMapSize() const override { return {}; }
    Meta::GlobalMap::View::GlobalMapView* GetGlobalMap() const override { return map; }
    // An id that was not placed gives null. The map holds plain pointers and does not own the
    // views.
    Meta::GlobalMap::View::GlobalMapPlanetView* GetGlobalMapPlanetView(const std::string& id) const override {
        const auto it = planets.find(id);
        return it == planets.end() ? nullptr : it->second;
    }
    // Gives no position for any planet; their places are available through the transforms of the
    // planet views.
    std::optional<engine::Vector3> GetPlanetPosition(const std::string&) const override { return std::nullopt; }
    void RemovePlanetView(const std::string&) override {}
    tasks::Task<> Initialize() override { return tasks::Task<>::Completed(); }
};

// Tasks run: the mover waits for the map over frames.
class ShuttleProgressMarkersTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* mapObject = engine::GameObject::Create("GlobalMap");
        // Kept off the world origin so that a missing map offset shows in the results: a path
        // start of (1, 2, 0) becomes (11, 2, 0) in world space.
        mapObject->GetTransform()->SetPosition({10.f, 0.f, 0.f});
        map->map = mapObject->AddComponent<Meta::GlobalMap::View::GlobalMapView>();
        map->map->rootTransform = mapObject->GetTransform();
        for (const char* id : {"p_1", "p_2"}) {
            auto* planet = engine::GameObject::Create(id);
            planet->GetTransform()->SetPosition({10.f, 8.f, 0.f});
            auto* view = planet->AddComponent<Meta::GlobalMap::View::GlobalMapPlanetView>();
            view->planetTransform = planet->GetTransform();
            map->planets[id] = view;
        }
        // The pool gets its token and parent before the mover can ask for a marker. The mover
        // starts while the map is not ready, so each test picks the moment when it becomes so.
        pool->SetCancellationToken(tasks::CancellationSource());
        pool->SetParent(engine::GameObject::Create("[ShuttleProgressViewPool_Root]")->GetTransform());
        mover = std::make_shared<ShuttleProgressViewMover>(w.config, factory, map, w.Profile());
        mover->Initialize();
    }
    // Drops the fixture's mover while the map, world and frame loop still exist.
    void TearDown() override { mover.reset(); }
    void Step(int frames) { loop.Step(frames); }
    // Makes a new slot for each call, so two planets can be mined side by side. EXPECT is used
    // because ASSERT cannot be used in a function that returns a value.
    std::string Mine(const std::string& planet) {
        const auto slot = w.SlotWithShuttle(1);
        EXPECT_TRUE(w.mining->TryStart(planet, slot));
        return slot;
    }
    void Stop(const std::string& planet) {
        std::optional<std::string> slot;
        EXPECT_TRUE(w.mining->TryStop(planet, slot));
    }

    // Declared first and therefore destroyed last, so it outlives the objects whose tasks wait on
    // its frames.
    Tests::FrameLoop loop;
    ShuttlesTests::ShuttlesWorld w;
    std::shared_ptr<FakeGlobalMap> map = std::make_shared<FakeGlobalMap>();
    std::shared_ptr<Meta::Shuttles::Pools::ShuttleProgressViewPool> pool =
        std::make_shared<Meta::Shuttles::Pools::ShuttleProgressViewPool>(
            std::make_shared<engine::Prefab>(Meta::Shuttles::View::ShuttleProgressViewTemplate::Path,
                                             &Meta::Shuttles::View::ShuttleProgressViewTemplate::Build));
    std::shared_ptr<Meta::Shuttles::Factories::ShuttleProgressViewFactory> factory =
        std::make_shared<Meta::Shuttles::Factories::ShuttleProgressViewFactory>(pool);
    std::shared_ptr<ShuttleProgressViewMover> mover;
};

TEST_F(ShuttleProgressMarkersTest, NothingIsDrawnBeforeTheMapIsReadyAndTheMarkersFollowOnceItIs) {
    Mine("p_1");
    // Lets the mover's wait run for a few frames, so an empty result is not just a task that has
    // had no time to run.
    Step(3);
    mover->Tick();
    EXPECT_EQ(mover->Root(), nullptr);
    EXPECT_EQ(factory->ActiveCount(), 0u);

    // No frame is stepped between this call and the check, so the root has to be made inside the
    // event and not by the polling wait.
    map->Ready();
    ASSERT_NE(mover->Root(), nullptr) << "made when the map says it is ready";
    EXPECT_EQ(mover->Root()->GetGameObject()->Name(), "[ShuttleProgressViews_Root]");
    auto* root = mover->Root();
    // A repeated event must keep the existing root; a second one would leave the markers under the
    // old parent.
    map->mapReady.Raise();
    EXPECT_EQ(mover->Root(), root) << "bound once";
    mover->Tick();
    auto* marker = factory->ActiveView("p_1");
    ASSERT_NE(marker, nullptr);
    // The config's path to p_1 starts at (1, 2, 0) from the mothership and ends on the planet.
    ExpectNear(marker->GetTransform()->Position(), {11.f, 2.f, 0.f}, "at the start at p = 0");
}

TEST_F(ShuttleProgressMarkersTest, AMoverStartedOnAReadyMapMakesItsRootAtOnce) {
    map->Ready();
    auto late = std::make_shared<ShuttleProgressViewMover>(w.config, factory, map, w.Profile());
    // The event was raised before this mover existed, so it has to find the map ready by asking,
    // not by listening.
    late->Initialize();
    ASSERT_NE(late->Root(), nullptr);
    EXPECT_EQ(late->Root()->Parent(), map->map->RootTransform());
    Mine("p_1");
    late->Tick();
    EXPECT_NE(factory->ActiveView("p_1"), nullptr);
}

TEST_F(ShuttleProgressMarkersTest, ASecondMinedPlanetGetsItsMarkerAndLosesItWhenItStops) {
    map->Ready();
    Mine("p_1");
    mover->Tick();
    EXPECT_EQ(factory->ActiveCount(), 1u);
    Mine("p_2");
    mover->Tick();
    EXPECT_EQ(factory->ActiveCount(), 2u);
    // Remembered before the stop, so the last check can tell that p_1 still has the same view.
    auto* first = factory->ActiveView("p_1");
    Stop("p_2");
    // The marker goes on the Tick after the mining ends, so the counts are read after this call.
    mover->Tick();
    EXPECT_EQ(factory->ActiveCount(), 1u);
    EXPECT_EQ(factory->ActiveView("p_2"), nullptr);
    EXPECT_EQ(factory->ActiveView("p_1"), first) << "the first keeps flying";
}

}  // namespace
