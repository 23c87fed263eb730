/*
 * Checks the run's configuration from two sides. The RunConfigsContent tests go through the Load
 * functions and compare the loaded numbers and prefab names with each other, with the level files
 * and with the registered templates. The RunConfigsReaders tests hand small JSON texts to the Read
 * functions, to pin which input is refused and which values stand in for omitted fields. A failure
 * in the first group points at the content, one in the second at the readers.
 */
#include "Game/Input/Configs/InputConfigsReader.h"
#include "Game/MotherShip/Configs/MotherShipConfigReader.h"
#include "Game/MotherShip/View/MotherShipView.h"
#include "Game/MotherShip/View/MotherShipViewTemplate.h"
#include "Game/Planet/Data/LevelLayoutReader.h"
#include "Game/Player/Configs/PlayerCreationConfig.h"
#include "Game/Player/View/PlayerView.h"
#include "Game/Player/View/PlayerViewTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TestLoop.h"
#include "Infrastructure/Configs/ConfigError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Infrastructure::Configs::ConfigError;
using Infrastructure::Configs::ConfigNode;

TEST(RunConfigsContent, InputAsPlanned) {
    using Game::Input::Configs::InputConfigsReader;
    const auto input = InputConfigsReader::LoadInputConfig();
    EXPECT_EQ(input.inputThresholdMagnitudeMobile, 10.f);
    EXPECT_EQ(input.inputThresholdMagnitudeEditor, 100.f);
    EXPECT_FALSE(InputConfigsReader::LoadCreateJoystickConfig().JoystickView().empty());
}

// The ship leaves the mothership and must end its departure inside the level border
// (2.1 below the mothership) and clear of the planet's blocks, on every planet.
TEST(RunConfigsContent, DepartureEndsBetweenThePlanetAndTheBorder) {
    const auto ship = Game::Player::Configs::PlayerCreationConfig::Load();
    const auto mothership = Game::MotherShip::Configs::MotherShipConfigReader::Load();
    EXPECT_FALSE(mothership.MotherShipPrefab().empty());
    // The checks on the departure descriptor only matter while the departure is switched on, so
    // the test stops here if it is off.
    ASSERT_TRUE(ship.UseDepartureFromShip());
    EXPECT_EQ(ship.AnnouncementInterval(), 1.f);
    const auto& departure = ship.DepartureDescriptor();
    EXPECT_GT(departure.DepartureDuration, 0.f);
    EXPECT_GT(departure.HUDFadeDuration, 0.f);
    for (int n = 1; n <= 10; ++n) {
        const std::string id = "p_" + std::to_string(n);
        // Adds the planet id to failure messages, since the same expectations run for p_1 to p_10.
        SCOPED_TRACE(id);
        // Only the two heights are needed; the full level reader is covered by the planet tests.
        const auto level = ConfigNode::Load(Game::Planet::Data::LevelLayoutReader::LevelFile(id));
        const float maxY = level["maxY"].Float();
        // Both heights are measured from the level's maxY, so it cancels out of the border check
        // and matters only against the planet. With a mothership offset of 5, the border is maxY +
        // 2.9 and the ship has to end below maxY + 2.4.
        const float end = maxY + ship.PlayerSpawnOffset() - departure.DepartureDistance;
        const float border = maxY + mothership.MotherShipSpawnOffset() - 2.1f;
        // Half a unit is kept free on both sides, so touching the border or the outer radius
        // already fails.
        EXPECT_LT(end + 0.5f, border);
        EXPECT_GT(end - 0.5f, level["outerRadius"].Float());
    }
}

// The run scene builds the ship and the mothership from the templates these name.
TEST(RunConfigsContent, ShipAndMotherShipNameTemplatesThatBuildTheirViews) {
    engine::TestLoop loop;
    // Both templates are registered before the lookups, which have only the names from the
    // configuration to go by.
    Game::Player::View::PlayerViewTemplate::Register();
    Game::MotherShip::View::MotherShipViewTemplate::Register();
    const auto ship = engine::Resources::FindPrefab(Game::Player::Configs::PlayerCreationConfig::Load().Player());
    // Fatal, because the next line dereferences the prefab.
    ASSERT_NE(ship, nullptr);
    EXPECT_NE(engine::Object::Instantiate(*ship)->GetComponent<Game::Player::View::PlayerView>(), nullptr);
    const auto motherShip =
        engine::Resources::FindPrefab(Game::MotherShip::Configs::MotherShipConfigReader::Load().MotherShipPrefab());
    ASSERT_NE(motherShip, nullptr);
    auto* view = engine::Object::Instantiate(*motherShip)->GetComponent<Game::MotherShip::View::MotherShipView>();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->MainTransform(), nullptr);
    EXPECT_GT(view->DoorHeight(), 0.f);
}

TEST(RunConfigsReaders, RefuseBadValues) {
    using Game::Input::Configs::InputConfigsReader;
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture. They also drop the
        // reader's result, as only the error counts.
        void (*read)(const ConfigNode&);
        const char* json;
        // JSON pointer the error has to carry. A bad or unknown key is named itself, while a
        // missing required key is reported at the object that lacks it, here the root, whose
        // pointer is empty.
        const char* pointer;
    };
    const std::vector<Case> cases{
        {"zero threshold", [](const ConfigNode& n) { InputConfigsReader::ReadInputConfig(n); },
         R"({"inputThresholdMagnitudeMobile": 0})", "/inputThresholdMagnitudeMobile"},
        {"no joystick", [](const ConfigNode& n) { InputConfigsReader::ReadCreateJoystickConfig(n); },
         R"({"joystickView": ""})", "/joystickView"},
        {"threshold typo", [](const ConfigNode& n) { InputConfigsReader::ReadInputConfig(n); },
         R"({"inputThresholdMagnitude": 10})", "/inputThresholdMagnitude"},
        {"no mothership", [](const ConfigNode& n) { Game::MotherShip::Configs::MotherShipConfigReader::Read(n); },
         R"({"motherShipSpawnOffset": 5})", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.read(ConfigNode::Parse("run.json", c.json));
            // Records the failure without leaving the loop, so the remaining cases still run. An
            // exception of another type is not caught here and fails the test.
            ADD_FAILURE() << "no error";
        } catch (const ConfigError& e) {
            EXPECT_EQ(e.Pointer(), c.pointer) << e.what();
        }
    }
}

TEST(RunConfigsReaders, OmittedFieldsKeepTheAssetDefaults) {
    const auto mothership = Game::MotherShip::Configs::MotherShipConfigReader::Read(
        ConfigNode::Parse("m.json", R"({"motherShipPrefab": "prefabs/mothership"})"));
    EXPECT_EQ(mothership.MotherShipSpawnOffset(), 5.f);
    // An empty object is valid input: both thresholds are optional, though a threshold that is
    // present and zero is refused.
    const auto input = Game::Input::Configs::InputConfigsReader::ReadInputConfig(ConfigNode::Parse("i.json", "{}"));
    EXPECT_EQ(input.inputThresholdMagnitudeMobile, 10.f);
    EXPECT_EQ(input.inputThresholdMagnitudeEditor, 100.f);
}

}  // namespace
