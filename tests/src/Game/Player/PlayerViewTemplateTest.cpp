/*
 * Instantiates the player's ship from its registered template and checks that the result is ready
 * for use. The first test goes through the ship's transforms, sprites and glow, and the second
 * runs ReplaceDrillSystem on the drills inside the template. Both create a ShipTestWorld before
 * the ship, which supplies the frame loop and the ECS aspect.
 */
#include <gtest/gtest.h>

#include "Game/Looks/Ecs/Components/ReplaceDrill.h"
#include "Game/Player/Ecs/Components/PlayerTag.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/Ecs/Systems/ReplaceDrillSystem.h"
#include "Game/Player/View/PlayerViewTemplate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "tests/src/Game/Player/ShipTestWorld.h"

namespace {

using Game::Player::View::PlayerView;
using Game::Player::View::PlayerViewTemplate;

// Registration comes first because the prefab is then loaded by the template's path. The caller
// checks the returned view for null.
PlayerView* Instantiate() {
    PlayerViewTemplate::Register();
    const auto prefab = engine::Resources::Load<engine::Prefab>(PlayerViewTemplate::Path);
    EXPECT_NE(prefab, nullptr);
    return engine::Object::Instantiate(*prefab)->GetComponent<PlayerView>();
}

TEST(PlayerViewTemplate, EveryPartIsWiredAndDrawnFromTheShipSprites) {
    ShipTest::ShipTestWorld w;
    PlayerView* ship = Instantiate();
    ASSERT_NE(ship, nullptr);
    for (engine::Transform* point :
         {ship->MainRoot(), ship->RotationRoot(), ship->CameraTarget(), ship->RocketLaunchPoint(), ship->LaserPoint()})
        EXPECT_NE(point, nullptr);
    ASSERT_EQ(ship->playerSprites.size(), 6u);
    // A sprite can be present and still be a placeholder, so a null check would not show that the
    // artwork was found.
    for (const auto& sprite : ship->playerSprites) EXPECT_FALSE(engine::SpriteLibrary::IsPlaceholder(*sprite));
    ship->SetPlayerLevel(3);
    EXPECT_EQ(ship->bodyRenderer->GetSprite(), ship->playerSprites[3]);
    EXPECT_FALSE(ship->idleAnimation->Enabled()) << "the hover waits for the tutorial";

    ASSERT_TRUE(ship->drillGlow);
    // The material is held by reference from before the contact, so the intensity read below comes
    // from the material the renderer shares.
    const auto& glowMaterial = ship->drillGlow->glowRenderer->SharedMaterial();
    EXPECT_NE(glowMaterial, engine::Material::DefaultSprite()) << "the glow has a material of its own";
    ship->ContactAction(true);
    // A contact does not have to show in the material at once; the glow gets a few frames to heat
    // up and write its intensity.
    w.loop.Step(5);
    EXPECT_GT(glowMaterial->GetFloat(Game::Player::View::DrillGlow::IntensityProperty), 0.f);
}

TEST(PlayerViewTemplate, TheDrillTalentsGoldDrillReplacesTheBaseOne) {
    ShipTest::ShipTestWorld w;
    PlayerView* ship = Instantiate();
    const ecs::Entity entity = w.Aspect().PlayerTag.NewEntity();
    w.Aspect().Player.Add(entity).View = ship;
    // Lists the ids of the active drills in container order. Comparing the whole list also catches
    // two drills shown at the same time.
    auto visible = [&] {
        std::vector<std::string> shown;
        for (const auto& drill : ship->playerDrillContainer->drills)
            if (drill->GetGameObject()->ActiveSelf()) shown.push_back(drill->ID);
        return shown;
    };

    // With no ReplaceDrill component in the world, the system has to fall back to the base drill.
    Game::Player::Ecs::Systems::ReplaceDrillSystem{w.Aspect()}.Init();
    EXPECT_EQ(visible(), (std::vector<std::string>{"base"}));

    ecs::Entity talent = ecs::NullEntity;
    // The request sits on an entity of its own, apart from the ship's. NewEntity fills in that
    // entity and returns the component by reference, so the fields below are written in place.
    auto& gold = w.Aspect().ReplaceDrill.NewEntity(talent);
    gold.DrillID = "gold";
    gold.stage = 1;
    // The system does its work in Init, so a second run is needed to pick up the request, and it
    // must also hide the base drill shown before.
    Game::Player::Ecs::Systems::ReplaceDrillSystem{w.Aspect()}.Init();
    EXPECT_EQ(visible(), (std::vector<std::string>{"gold"}));
}

}  // namespace
