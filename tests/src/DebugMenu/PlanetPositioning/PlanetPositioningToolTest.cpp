/*
 * Tests the tool that turns planet views placed by hand into map records and back. Gathering
 * measures each view against the mothership and makes a record of it, repositioning moves the
 * views onto the rounded places, saving writes the records to the map's config, and rebuilding
 * creates new views from the records. The records returned by ResultData are the shared state
 * between these steps, so the tests fill or clear them to start at the step they want. The tool
 * reports through the log, which is captured where the messages matter.
 */
#include "DebugMenu/PlanetPositioning/PlanetPositioningTool.h"

#include "Game/Items/Configs/ItemsDatabase.h"
#include "Game/Items/Configs/ItemsDatabaseReader.h"
#include "Meta/GlobalMap/Configs/GlobalMapPlanetsDataConfig.h"
#include "Meta/GlobalMap/View/GlobalMapTemplates.h"
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningDatabase.h"
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningDatabaseReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using DebugMenu::PlanetPositioning::PlanetPositioningTool;
using Meta::GlobalMap::Data::GlobalMapPlanetData;
using Meta::GlobalMap::View::GlobalMapPlanetView;

TEST(PlanetPositioningTool, MeasuresAnglesAndDistancesFromTheCentre) {
    struct Case {
        engine::Vector3 planet, center;
        int angle;
        float distance;
    };
    // Angles are whole degrees from 0 up to 359, counted from the x axis: (0, -2) lies at -90 and
    // becomes 270, and (1, -0.01) lies at about -0.57 and becomes 359. Distances round a half to
    // the even number, so 2.5 gives 2 and 3.5 gives 4. A planet right on the centre gives 0 for
    // both.
    const std::vector<Case> cases{
        {{3, 4, 0}, {0, 0, 0}, 53, 5},   {{0, -2, 0}, {0, 0, 0}, 270, 2},
        {{-1, 0, 0}, {0, 0, 0}, 180, 1}, {{2.5f, 0, 0}, {0, 0, 0}, 0, 2},
        {{3.5f, 0, 0}, {0, 0, 0}, 0, 4}, {{0, 0, 0}, {0, 0, 0}, 0, 0},
        {{5, 7, 2}, {2, 3, 2}, 53, 5},   {{1, -0.01f, 0}, {0, 0, 0}, 359, 1},
        {{0, 0, 3}, {0, 0, 0}, 0, 3},  // the distance is taken in three dimensions
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlanetPositioningTool::AngleOf(c.planet, c.center), c.angle) << c.planet.x << "," << c.planet.y;
        EXPECT_EQ(PlanetPositioningTool::DistanceOf(c.planet, c.center), c.distance) << c.planet.x << "," << c.planet.y;
    }
}

// A tool with the mothership at `center` and the shipped databases.
class PlanetPositioning : public ::testing::Test {
protected:
    PlanetPositioning() {
        // The templates have to be registered before FindPrefab below asks for the planet view by
        // its path.
        Meta::GlobalMap::View::GlobalMapTemplates::Register();
        auto* go = engine::GameObject::Create("PlanetPositioningTool");
        tool = go->AddComponent<PlanetPositioningTool>();
        auto* ship = engine::GameObject::Create("MotherShip");
        tool->motherShipRoot = ship->GetTransform();
        // The tool's own transform serves as the root here; the rebuilding test puts a separate
        // object in its place.
        tool->root = go->GetTransform();
        tool->config = std::make_shared<DebugMenu::PlanetPositioning::PlanetPositioningToolConfig>();
        tool->config->_planetPositioningPlanetPrefab =
            engine::Resources::FindPrefab(Meta::GlobalMap::View::GlobalMapTemplates::PlanetViewPath);
        // Starts without planets, so what a test finds in it was put there by saving.
        tool->globalMapConfig = std::make_shared<Meta::GlobalMap::Configs::GlobalMapPlanetsDataConfig>();
        tool->idleResourceMiningDatabase =
            std::make_shared<Meta::IdleResourceMining::Configs::IdleResourceMiningDatabase>(
                Meta::IdleResourceMining::Configs::IdleResourceMiningDatabaseReader::Load());
        tool->itemsDatabase =
            std::make_shared<Game::Items::Configs::ItemsDatabase>(Game::Items::Configs::ItemsDatabaseReader::Load());
    }

    // Adds a planet view below the tool, as if placed by hand. Its data holds zeros between the id
    // and the scale, so a distance or angle in a record can only have been measured from the
    // position.
    GlobalMapPlanetView* AddView(const std::string& id, engine::Vector3 position, float rootScale) {
        auto* go = engine::Object::Instantiate(*tool->config->Prefab(), tool->GetGameObject()->GetTransform());
        auto* view = go->GetComponent<GlobalMapPlanetView>();
        view->InitializePlanetData(GlobalMapPlanetData(id, 0, 0.f, rootScale, {}));
        // The position belongs to planetTransform, the part that repositioning moves later, and
        // not to the view's own object.
        view->planetTransform->SetPosition(position);
        return view;
    }

    Tests::FrameLoop loop;
    // Not owned: the component belongs to the game object created in the constructor.
    PlanetPositioningTool* tool = nullptr;
};

TEST_F(PlanetPositioning, GatheringRecordsEachPlanetOnceAndMovesTheViewsOntoTheirPlaces) {
    tool->motherShipRoot->SetPosition({1, 1, 0});
    auto* first = AddView("p_1", {4, 5.2f, 0.5f}, 1.5f);
    AddView("p_2", {1, -1.4f, 0}, 2.f);
    // A second view with an id already used. It must be logged and skipped, leaving the place and
    // scale of the first.
    AddView("p_1", {9, 9, 0}, 1.f);
    Tests::LogCapture log("engine");
    tool->SavePlanetPositioningData();

    const auto& records = tool->ResultData();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].PlanetId(), "p_1");
    // From (1, 1, 0) to (4, 5.2, 0.5) the offset is (3, 4.2, 0.5), whose length of about 5.19
    // rounds to 5.
    EXPECT_EQ(records[0].DistanceFromCenter(), 5.f);
    EXPECT_EQ(records[0].Angle(), 54) << "atan2(4.2, 3) is 54.46 degrees";
    EXPECT_EQ(records[0].PlanetRootScale(), 1.5f);
    EXPECT_EQ(records[0].PlanetView(), first);
    EXPECT_EQ(records[1].PlanetId(), "p_2");
    // The offset of p_2 is (0, -2.4, 0), straight down, so the angle is 270 and the distance 2.
    EXPECT_EQ(records[1].Angle(), 270);
    // The shipped idle mining of p_1 names its items; their icons come in that order.
    std::vector<std::string> icons;
    for (const auto& icon : records[0].ResourceSprites()) icons.push_back(icon->Name());
    std::vector<std::string> expected;
    for (const auto& share : tool->idleResourceMiningDatabase->GetPlanetData("p_1")->itemsPercentages)
        expected.push_back("sprites/" + tool->itemsDatabase->GetItem(share.itemId)->Icon());
    // Without this, two empty lists would pass the comparison below.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(icons, expected);

    // The places are measured from the mothership but laid out around the map's centre, z kept.
    const engine::Vector3 moved = first->planetTransform->Position();
    // About (2.94, 4.05). Had the mothership's (1, 1) been added back, it would be (3.94, 5.05).
    EXPECT_NEAR(moved.x, 5 * std::cos(54 * 3.14159265 / 180), 1e-4);
    EXPECT_NEAR(moved.y, 5 * std::sin(54 * 3.14159265 / 180), 1e-4);
    EXPECT_EQ(moved.z, 0.5f);
    EXPECT_EQ(first->planetRootTransform->LocalScale().z, 1.5f);

    const auto has = [&log](const std::string& line) {
        return std::any_of(log.Lines().begin(), log.Lines().end(),
                           [&line](const std::string& l) { return l.find(line) != std::string::npos; });
    };
    EXPECT_TRUE(has("Planet with ID: p_1 already exists in the list"));
    EXPECT_TRUE(has("Planet ID: p_1, Distance: 5, Angle: 54"));
    EXPECT_TRUE(has("Gathered 2 planets"));
    // The cosine of 270 degrees comes out as a tiny negative number instead of zero, hence the
    // minus in "-0.00".
    EXPECT_TRUE(has("Repositioned Planet ID: p_2 to Position: (-0.00, -2.00, 0.00)"));

    // Saving replaces the map's list with the records, in their order.
    ASSERT_EQ(tool->globalMapConfig->planetsData.size(), 2u);
    EXPECT_EQ(tool->globalMapConfig->planetsData[1].id, "p_2");
    EXPECT_EQ(tool->globalMapConfig->planetsData[1].distanceFromCenter, 2.f);
    EXPECT_EQ(tool->globalMapConfig->planetsData[0].resourceIcons.size(), expected.size());
}

TEST_F(PlanetPositioning, NothingToGatherKeepsTheOldRecordsAndSavesNothing) {
    AddView("p_3", {0, 4, 0}, 1.f);
    tool->GatherPlanetDataInternal();
    ASSERT_EQ(tool->ResultData().size(), 1u);
    // Loops over a copy, because destroying a child changes the list of children. The destruction
    // is immediate, so the next gathering finds none without a frame in between.
    for (auto* child : std::vector<engine::Transform*>(tool->GetGameObject()->GetTransform()->Children()))
        engine::Object::DestroyImmediate(child->GetGameObject());

    Tests::LogCapture log("engine");
    tool->GatherPlanetDataInternal();
    EXPECT_EQ(tool->ResultData().size(), 1u);
    // The record of p_3 is still there but its view has been destroyed, which must end in a log
    // line and not in a use of the dead view.
    tool->RepositionPlanetsByData();
    // Cleared by hand, since gathering kept the record. Saving now meets an empty list and has to
    // leave the config alone.
    tool->ResultData().clear();
    tool->SavePlanetPositioningDataInternal();
    EXPECT_TRUE(tool->globalMapConfig->planetsData.empty());
    EXPECT_NE(std::find_if(log.Lines().begin(), log.Lines().end(),
                           [](const std::string& l) { return l.find("No planets found") != std::string::npos; }),
              log.Lines().end());
    EXPECT_NE(std::find_if(log.Lines().begin(), log.Lines().end(),
                           [](const std::string& l) {
                               return l.find("Planet view for ID p_3 is missing") != std::string::npos;
                           }),
              log.Lines().end());
    EXPECT_NE(
        std::find_if(log.Lines().begin(), log.Lines().end(),
                     [](const std::string& l) { return l.find("No planets found to save") != std::string::npos; }),
        log.Lines().end());
}

TEST_F(PlanetPositioning, RebuildingMakesUnlockedViewsFromTheRecordsUnderTheRoot) {
    auto* rootGo = engine::GameObject::Create("Root");
    tool->root = rootGo->GetTransform();
    // Two children left from before. They must be gone right after the rebuild, with no frame
    // stepped, or the count below would be 4.
    engine::GameObject::Create("Old")->GetTransform()->SetParent(tool->root.Get());
    engine::GameObject::Create("Older")->GetTransform()->SetParent(tool->root.Get());
    // The records start with a null view; rebuilding has to create the views and store them in the
    // records.
    tool->ResultData().emplace_back("p_2", 10.f, 90, nullptr, 2.f, std::vector<std::shared_ptr<engine::Sprite>>{});
    tool->ResultData().emplace_back("p_4", 3.f, 180, nullptr, 1.f, std::vector<std::shared_ptr<engine::Sprite>>{});
    tool->CreatePlanetsFromData();

    ASSERT_EQ(tool->root->ChildCount(), 2);
    for (size_t i = 0; i < 2; ++i) {
        auto* view = tool->ResultData()[i].PlanetView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetGameObject()->GetTransform()->Parent(), tool->root.Get());
        EXPECT_EQ(view->PlanetId(), tool->ResultData()[i].PlanetId());
        EXPECT_FALSE(view->lockedPlanetRoot->ActiveSelf()) << "shown unlocked";
    }
    const auto p2 = tool->ResultData()[0].PlanetView()->planetTransform->Position();
    // Distance 10 at 90 degrees is (0, 10). The cosine is not exactly zero in floating point,
    // hence the tolerance.
    EXPECT_NEAR(p2.x, 0.f, 1e-5);
    EXPECT_NEAR(p2.y, 10.f, 1e-5);
    EXPECT_EQ(tool->ResultData()[0].PlanetView()->planetRootTransform->LocalScale().x, 2.f);

    tool->ResultData().clear();
    tool->CreatePlanetsFromData();
    EXPECT_EQ(tool->root->ChildCount(), 0) << "an empty record list clears the root";
}

}  // namespace
