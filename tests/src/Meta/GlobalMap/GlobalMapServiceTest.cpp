/*
 * Checks how planet entries become positions, views and map bounds, and how those views follow the
 * player's planets. The first tests use the entry data and its config alone. The others fill the
 * profile, let GlobalMapWorld::Build run the set-up, and read the result from the map service, the
 * cameras and the container. Profile lists are filled before Build to test the starting state;
 * changes after it go through the planets provider, which the views are expected to follow. A
 * failed set-up shows in the world's setUp task, not as an exception in the test.
 */
#include "tests/src/Meta/GlobalMap/GlobalMapWorld.h"

#include "Game/MotherShip/View/MotherShipView.h"
#include "Meta/GlobalMap/Configs/GlobalMapPlanetsDataConfigReader.h"
#include "Meta/GlobalMap/Services/IGlobalMapBoundariesService.h"
#include "Meta/GlobalMap/View/GlobalMapBoundariesView.h"
#include "Meta/GlobalMap/View/GlobalMapPlanetView.h"
#include "Meta/GlobalMap/View/GlobalMapUiCamera.h"
#include "Meta/GlobalMap/View/GlobalMapView.h"
#include "Meta/MotherShip/Services/MotherShipService.h"
#include "Infrastructure/Configs/ConfigNode.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using GlobalMapTests::Entry;
using GlobalMapTests::GlobalMapWorld;
using Meta::GlobalMap::View::GlobalMapPlanetView;

// Matches any part of a captured line, so a check for absence should use text short enough to
// catch every form of the message.
bool Logged(const Tests::LogCapture& log, const std::string& text) {
    for (const auto& line : log.Texts())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

TEST(GlobalMapPlanetData, APlanetStandsAtItsAngleAndDistanceFromTheCentre) {
    struct Case {
        int angle;
        float distance;
        float x, y;
    };
    for (const Case& c : {Case{90, 10, 0, 10}, Case{180, 10, -10, 0}, Case{0, 7, 7, 0}, Case{270, 2, 0, -2}}) {
        // The angle is in degrees, counter-clockwise from the x axis: 90 at distance 10 is (0,
        // 10), and 270 at distance 2 is (0, -2). The cosine of a right angle is not exactly 0 in
        // floating point, hence the tolerance for x and y but not for z.
        const engine::Vector3 p = Entry("p", c.angle, c.distance).GetPositionAndRotation();
        EXPECT_NEAR(p.x, c.x, 1e-4f) << c.angle;
        EXPECT_NEAR(p.y, c.y, 1e-4f) << c.angle;
        EXPECT_EQ(p.z, 0.f);
    }
}

TEST(GlobalMapPlanetsDataConfig, LookUpIgnoresLetterCaseOnly) {
    Meta::GlobalMap::Configs::GlobalMapPlanetsDataConfig config;
    // The last two ids differ in letter case only, and their distances of 6 and 7 tell which of
    // them a look-up returned.
    config.planetsData = {Entry("p_1", 0, 5), Entry("Moon_B", 0, 6), Entry("moon_b", 0, 7)};
    ASSERT_NE(config.GetPlanetDataById("P_1"), nullptr);
    EXPECT_EQ(config.GetPlanetDataById("P_1")->id, "p_1");
    EXPECT_EQ(config.GetPlanetDataById("MOON_b")->distanceFromCenter, 6.f) << "the first of the two";
    // Here "p_1" is a prefix of the id asked for, which must not be enough to match.
    EXPECT_EQ(config.GetPlanetDataById("p_10"), nullptr);
    EXPECT_EQ(config.GetPlanetDataById(""), nullptr);
}

TEST(GlobalMapPlanetsDataConfig, TheAuthoredMapPlacesEveryPlanetOfTheGame) {
    const auto config = Meta::GlobalMap::Configs::GlobalMapPlanetsDataConfigReader::Load();
    // Runs over the authored data, not over test entries. A planet added to the game as p_11 would
    // need this bound raised to be covered.
    for (int i = 1; i <= 10; ++i) {
        const std::string id = "p_" + std::to_string(i);
        const auto* data = config.GetPlanetDataById(id);
        ASSERT_NE(data, nullptr) << id;
        EXPECT_GT(data->distanceFromCenter, 0.f) << id;
        EXPECT_GE(data->resourceIcons.size(), 1u) << id;
        EXPECT_LE(data->resourceIcons.size(), 4u) << id << ": the strip has layouts for 1 to 4 icons";
        for (const auto& icon : data->resourceIcons)
            EXPECT_FALSE(engine::SpriteLibrary::IsPlaceholder(*icon)) << id << ": every icon is drawn";
        EXPECT_FALSE(engine::SpriteLibrary::IsPlaceholder(*engine::SpriteLibrary::Get("planets/" + id))) << id;
    }
    // The read must fail on an empty list, since no map size can be derived from it.
    EXPECT_THROW(Meta::GlobalMap::Configs::GlobalMapPlanetsDataConfigReader::Read(
                     Infrastructure::Configs::ConfigNode::Parse("map.json", R"({"planetsData": []})")),
                 std::exception)
        << "a map needs a planet: its size is the farthest one's distance";
}

TEST(GlobalMapService, ViewsFollowTheOpenedAndLockedPlanets) {
    // One planet for each state: opened, locked, and neither. All three get a view, and the state
    // decides whether it is active and which look it has.
    GlobalMapWorld world({Entry("p_1", 90, 10), Entry("p_2", 180, 10), Entry("p_3", 0, 12)});
    world.profile->OpenedPlanets() = {"p_1"};
    world.profile->LockedPlanets() = {"p_2"};
    world.Build();
    ASSERT_TRUE(world.setUp.IsCompletedSuccessfully());
    ASSERT_TRUE(world.Map().IsPlanetViewsCreated());

    struct Expect {
        const char* id;
        bool active, lockedLook;
    };
    // The locked root and the planet sprite are alternatives, so exactly one of them is active in
    // a visible view. A hidden view's look is not checked, as it has no defined one here.
    auto check = [&](const std::vector<Expect>& expected, const char* when) {
        for (const Expect& e : expected) {
            GlobalMapPlanetView* view = world.Map().GetGlobalMapPlanetView(e.id);
            ASSERT_NE(view, nullptr) << e.id;
            EXPECT_EQ(view->GetGameObject()->ActiveSelf(), e.active) << when << ": " << e.id;
            if (!e.active) continue;
            EXPECT_EQ(view->lockedPlanetRoot->ActiveSelf(), e.lockedLook) << when << ": " << e.id;
            EXPECT_EQ(view->spriteRenderer->GetGameObject()->ActiveSelf(), !e.lockedLook) << when << ": " << e.id;
            EXPECT_EQ(view->PlanetId(), e.id);
            EXPECT_EQ(view->planetTransform->Parent(), world.Map().GetGlobalMap()->RootTransform());
        }
    };
    check({{"p_1", true, false}, {"p_2", true, true}, {"p_3", false, false}}, "at start");
    const auto p1 = world.Map().GetPlanetPosition("p_1");
    ASSERT_TRUE(p1.has_value());
    EXPECT_NEAR(p1->x, 0.f, 1e-4f);
    EXPECT_NEAR(p1->y, 10.f, 1e-4f);
    // A hidden planet gives no position although its view exists, so callers have to handle an
    // empty result even for an id that is on the map.
    EXPECT_FALSE(world.Map().GetPlanetPosition("p_3")) << "not on show";
    EXPECT_FALSE(world.Map().GetPlanetPosition("p_9")) << "not on the map";

    // No second Build and no frame run between the change and the check, so the view has to be
    // updated within the call itself.
    world.playerPlanets->AddLockedPlanet("p_3");
    check({{"p_3", true, true}}, "locked by a talent");
    world.playerPlanets->AddOpenedPlanet("p_3");
    // p_2 was locked from the start and p_3 only later; opening must replace the locked look in
    // both cases.
    world.playerPlanets->AddOpenedPlanet("p_2");
    check({{"p_2", true, false}, {"p_3", true, false}}, "opened");
    EXPECT_EQ(world.Map().GetGlobalMapPlanetView("p_1")->spriteRenderer->GetSprite(),
              engine::SpriteLibrary::Get("planets/p_1"));
}

TEST(GlobalMapService, ADestroyedPlanetsViewIsNeverSetUpAgain) {
    GlobalMapWorld world({Entry("p_1", 90, 10), Entry("p_2", 180, 10)});
    world.profile->OpenedPlanets() = {"p_1", "p_2"};
    world.Build();
    // A handle and not a plain pointer, because it can be asked after the removal whether the view
    // still exists.
    engine::Handle<GlobalMapPlanetView> removed(world.Map().GetGlobalMapPlanetView("p_2"));
    world.Map().RemovePlanetView("p_2");
    world.Map().RemovePlanetView("p_2");  // a second time: nothing left to remove
    // The handle is checked only after a frame, so the test does not require the view to be gone
    // at once.
    world.Frame();
    EXPECT_FALSE(removed) << "the view is destroyed, not pooled";

    // Captured from here on, so only messages caused by the two changes and the look-up count.
    Tests::LogCapture log;
    world.playerPlanets->AddOpenedPlanet("p_2");
    world.playerPlanets->AddLockedPlanet("p_2");
    EXPECT_EQ(world.Map().GetGlobalMapPlanetView("p_2"), nullptr);
    // The searched text has to match the logged message letter for letter, spelling included.
    EXPECT_TRUE(Logged(log, "Global map dose not have any active view for planet id = p_2"));
    EXPECT_FALSE(Logged(log, "No map data")) << "a removed planet is no content mistake";
    EXPECT_NE(world.Map().GetGlobalMapPlanetView("p_1"), nullptr);
}

TEST(GlobalMapService, TwoEntriesWithOneIdStopTheMap) {
    // The entries differ in angle and distance, so it is the shared id alone that makes them
    // clash.
    GlobalMapWorld world({Entry("p_1", 90, 10), Entry("p_1", 180, 12)});
    world.profile->OpenedPlanets() = {"p_1"};
    world.Build();
    // The fault stays in the task, and Build returns normally. Later steps must not have run,
    // which the missing camera shows.
    ASSERT_TRUE(world.setUp.IsFaulted());
    EXPECT_FALSE(world.Map().IsPlanetViewsCreated());
    EXPECT_EQ(world.Camera(), nullptr) << "nothing after the failed step";
}

TEST(GlobalMapService, TheStripTakesTheHandlerForItsIconCountAndKeepsItsWorldSize) {
    struct Case {
        int icons;
        float scale;
        int activeHandler;  // 0: none
    };
    // Counts of 1, 3 and 4 each have a matching layout. With 5 there is none, and with 0 there is
    // nothing to show, so no handler may be active in either case.
    for (const Case& c : {Case{1, 1.f, 1}, Case{3, 2.f, 3}, Case{4, 1.5f, 4}, Case{5, 2.f, 0}, Case{0, 1.f, 0}}) {
        SCOPED_TRACE(std::to_string(c.icons) + " icons");
        GlobalMapWorld world({Entry("p_1", 90, 10, c.scale, c.icons)});
        world.profile->OpenedPlanets() = {"p_1"};
        world.Build();
        GlobalMapPlanetView* view = world.Map().GetGlobalMapPlanetView("p_1");
        ASSERT_NE(view, nullptr);
        const auto& strip = *view->resourcesView;
        int active = 0;
        for (const auto& handler : strip.handlers)
            if (handler->GetGameObject()->ActiveSelf()) {
                // Checked before the assignment: a second active handler finds the count left by
                // the first one and fails.
                EXPECT_EQ(active, 0) << "one handler at most";
                active = handler->ResourcesCount();
            }
        EXPECT_EQ(active, c.activeHandler);
        EXPECT_FLOAT_EQ(view->planetRootTransform->LocalScale().x, c.scale);
        // The strip sits under the scaled planet root, so dividing by that scale cancels it: at
        // scale 2 the strip gets baseSize / 2 and is drawn at baseSize again. The lines are
        // corrected in x only and keep their own y.
        EXPECT_FLOAT_EQ(strip.resourcesRoot->LocalScale().x, strip.baseSize / c.scale);
        for (size_t i = 0; i < strip.lines.size(); ++i) {
            EXPECT_FLOAT_EQ(strip.lines[i]->Size().x, strip.startLineSizes[i].x / c.scale);
            EXPECT_FLOAT_EQ(strip.lines[i]->Size().y, strip.startLineSizes[i].y);
        }
    }
}

TEST(GlobalMapService, ARootScaleOfTwoHalvesTheStripsIconsAndLines) {
    GlobalMapWorld world({Entry("p_1", 90, 10, 2.f, 2)});
    world.profile->OpenedPlanets() = {"p_1"};
    world.Build();
    GlobalMapPlanetView* view = world.Map().GetGlobalMapPlanetView("p_1");
    auto& strip = *view->resourcesView;
    strip.baseSize = 0.5f;  // the strip's own default; the map's template draws larger icons
    // Changing baseSize has no effect by itself; the scale has to be applied again. 0.5 / 2 gives
    // the 0.25 expected below.
    view->UpdatePlanetRootScale(*view->PlanetData());
    EXPECT_FLOAT_EQ(strip.resourcesRoot->LocalScale().x, 0.25f);
    EXPECT_FLOAT_EQ(strip.lines[0]->Size().x * 2.f, strip.startLineSizes[0].x);
}

TEST(GlobalMapInitializeCommand, BuildsTheMapCamerasAndBoundsFromTheFarthestPlanet) {
    // The farthest planet is neither first nor last in the list and is not opened, so the size
    // must come from the greatest distance over all entries.
    GlobalMapWorld world({Entry("p_1", 90, 10), Entry("p_2", 180, 30), Entry("p_3", 0, 20)});
    world.profile->OpenedPlanets() = {"p_1"};
    world.Build();
    ASSERT_TRUE(world.setUp.IsCompletedSuccessfully());

    EXPECT_EQ(world.Map().GetGlobalMapSize(), (engine::Vector2{30, 30}));
    // The camera's box is wider than the map: 30 + 2 · 1 = 32 to each side of the centre.
    const auto bounds =
        world.scene.Resolve<Meta::GlobalMap::Services::IGlobalMapBoundariesService>()->GetBoundaries()->Bounds();
    EXPECT_EQ(bounds.center, (engine::Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(bounds.extents.x, 32.f) << "30 and twice the offset of 1";
    EXPECT_FLOAT_EQ(bounds.extents.y, 32.f);
    EXPECT_EQ(world.Map().GetGlobalMap()->RaycastPlane()->Size(), (engine::Vector3{30, 30, 0}));

    auto ship = world.scene.Resolve<Meta::MotherShip::Services::MotherShipService>();
    ASSERT_NE(ship->GetMotherShip(), nullptr);
    EXPECT_EQ(ship->GetMotherShip()->GetTransform()->Root()->Position(), (engine::Vector3{0, 0, 0}))
        << "the mothership at the centre";

    ASSERT_NE(world.Camera(), nullptr);
    EXPECT_FLOAT_EQ(world.Camera()->OrthographicSize(), 18.f) << "the start zoom";
    Meta::GlobalMap::View::GlobalMapUiCamera* ui = nullptr;
    ASSERT_TRUE(world.cameras->TryGetCamera(Game::Camera::CamerasType::GlobalMapUiCamera, ui));
    // Compares with the camera found in the provider, so the windows container and the provider
    // have to agree on the same object.
    EXPECT_EQ(world.windows->TargetCanvas()->WorldCamera(), ui->UICamera()) << "the windows draw with it";
}

}  // namespace
