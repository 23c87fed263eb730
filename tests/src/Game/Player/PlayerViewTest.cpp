/*
 * Exercises the player's ship view and its parts one at a time: body sprite, physics forces, drill
 * container, drill frames, glow and hover. The objects are put together by hand in a
 * ShipTestWorld, so a test sets just the fields it needs. Behaviour that depends on time is driven
 * by stepping the world's frame loop, and the results are read from the components after the
 * steps. Several tests rely on order, such as recording forces before clearing them or setting a
 * component's fields before enabling it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Game/Player/Ecs/Components/DroneLevel.h"
#include "Game/Player/Ecs/Systems/SetupPlayerDroneLevelSystem.h"
#include "Game/Player/View/DrillAnimation.h"
#include "platform/engine/SpriteLibrary.h"
#include "tests/src/Game/Player/ShipTestWorld.h"

namespace {

using Game::Player::View::DrillAnimation;
using Game::Player::View::DrillGlow;
using Game::Player::View::IdleAnimation;
using Game::Player::View::PlayerDrillContainer;
using Game::Player::View::PlayerView;
using ShipTest::ShipTestWorld;

// Three distinct frames from the drill's sprite description.
const std::vector<std::shared_ptr<engine::Sprite>>& Sprites() { return engine::SpriteLibrary::Frames("drill"); }

// Adds a ship with a body renderer and the three drill frames as its level sprites. The optional
// entity pointer receives the ship's entity for tests that add components to it.
PlayerView* ShipWithBodySprites(ShipTestWorld& w, ecs::Entity* entity = nullptr) {
    PlayerView* ship = w.AddShip(entity);
    ship->bodyRenderer = ship->GetGameObject()->AddComponent<engine::SpriteRenderer>();
    ship->playerSprites = Sprites();
    return ship;
}

TEST(PlayerView, DroneLevelPicksTheBodySpriteClampedIntoTheList) {
    // The table below assumes exactly three sprites, so another count ends the test here and not
    // in misleading mismatches.
    ASSERT_EQ(Sprites().size(), 3u);
    struct Case {
        int level;
        std::size_t sprite;
    };
    // Levels are clamped to the valid indices 0 to 2: -5 gives sprite 0, while 3 and 1000 both
    // give sprite 2.
    const Case cases[] = {{-5, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 2}, {1000, 2}};
    for (const Case& c : cases) {
        // A new world per case keeps the ship and the level of one case out of the next.
        ShipTestWorld w;
        ecs::Entity entity = ecs::NullEntity;
        PlayerView* ship = ShipWithBodySprites(w, &entity);
        w.Aspect().DroneLevel.Add(entity).Value = c.level;
        Game::Player::Ecs::Systems::SetupPlayerDroneLevelSystem{w.Aspect()}.Init();
        EXPECT_EQ(ship->bodyRenderer->GetSprite(), Sprites()[c.sprite]) << "level " << c.level;
    }
}

TEST(PlayerView, NoSpritesOrNoDroneLevelLeaveTheShipDrawable) {
    ShipTestWorld w;
    PlayerView* bare = w.AddShip();
    bare->bodyRenderer = bare->GetGameObject()->AddComponent<engine::SpriteRenderer>();
    // With an empty sprite list there is no index to clamp to, so the call must leave the renderer
    // without a sprite.
    bare->SetPlayerLevel(2);
    EXPECT_EQ(bare->bodyRenderer->GetSprite(), nullptr);

    PlayerView* noLevel = ShipWithBodySprites(w);
    Game::Player::Ecs::Systems::SetupPlayerDroneLevelSystem{w.Aspect()}.Init();
    EXPECT_EQ(noLevel->bodyRenderer->GetSprite(), Sprites()[0]) << "no DroneLevel counts as level 0";
}

TEST(PlayerView, ForcesAreClearedRecordedAndRestoredTogether) {
    ShipTestWorld w;
    PlayerView* ship = w.AddShip();
    ship->rb.SetLinearVelocity({1.f, 2.f});
    ship->rb.SetAngularVelocity(30.f);
    ship->rb.AddForce({4.f, 0.f});
    // Recording has to come before clearing, since the values to restore would otherwise already
    // be zero.
    ship->RecordForces();
    ship->ClearForces();
    EXPECT_EQ(ship->rb.TotalForce(), engine::Vector2::Zero());
    EXPECT_EQ(ship->rb.LinearVelocity(), engine::Vector2::Zero());
    EXPECT_FLOAT_EQ(ship->rb.AngularVelocity(), 0.f);
    ship->RestoreForces();
    // The pending force, the linear velocity and the angular velocity must all return; losing one
    // of them would change the ship's motion after a pause.
    EXPECT_EQ(ship->rb.TotalForce(), (engine::Vector2{4.f, 0.f}));
    EXPECT_EQ(ship->rb.LinearVelocity(), (engine::Vector2{1.f, 2.f}));
    EXPECT_FLOAT_EQ(ship->rb.AngularVelocity(), 30.f);

    ship->NoPhysic(true);
    EXPECT_FALSE(ship->rb.Simulated());
    ship->NoPhysic(false);
    EXPECT_TRUE(ship->rb.Simulated());
}

TEST(PlayerView, BounceAndIdleSwitchTheirParts) {
    ShipTestWorld w;
    PlayerView* ship = w.AddShip();
    ship->animator = ship->GetGameObject()->AddComponent<engine::Animator>();
    ship->idleAnimation = ship->GetGameObject()->AddComponent<IdleAnimation>();
    ship->PlayDrillBounceAnimation();
    EXPECT_TRUE(ship->animator->GetBool("Play"));
    ship->StopDrillBounceAnimation();
    EXPECT_FALSE(ship->animator->GetBool("Play"));
    ship->Idle(false);
    EXPECT_FALSE(ship->idleAnimation->Enabled());
    ship->Idle(true);
    EXPECT_TRUE(ship->idleAnimation->Enabled());
}

TEST(PlayerView, TheDrillLearnsTheRunWorldAndTheShipsEntity) {
    ShipTestWorld w;
    auto* drill = engine::GameObject::Create("drill")->AddComponent<PlayerDrillContainer>();
    auto* go = engine::GameObject::Create("ship");
    auto* ship = go->AddComponent<PlayerView>();
    // The container is assigned before the two setters are called, because the ship passes the
    // aspect and the entity on to it.
    ship->playerDrillContainer = drill;
    ship->SetAspect(w.aspect);
    ship->SetEntity(42);
    EXPECT_EQ(drill->Aspect(), w.aspect);
    EXPECT_EQ(drill->PlayerEntity(), 42);
}

TEST(PlayerDrillContainer, SitsAtItsHoldPointAfterEveryFrame) {
    ShipTestWorld w;
    auto* ship = engine::GameObject::Create("ship");
    auto* drillObject = engine::GameObject::Create("drill");
    drillObject->GetTransform()->SetParent(ship->GetTransform(), false);
    auto* drill = drillObject->AddComponent<PlayerDrillContainer>();
    drill->rb = w.physics.CreateBody({});
    // Moves the drill away from its parent's origin and turns it, so that the step below has both
    // an offset and a rotation to undo.
    drillObject->GetTransform()->SetLocalPosition({0.3f, -0.2f, 0.f});
    drillObject->GetTransform()->SetLocalEulerAngles({0.f, 0.f, 20.f});
    w.loop.Step();
    EXPECT_EQ(drillObject->GetTransform()->LocalPosition(), engine::Vector3::Zero());
    EXPECT_EQ(drillObject->GetTransform()->LocalRotation(), engine::Quaternion::Identity());

    drill->DisableRb();
    // Switching the body off for the drill means making it kinematic; it is not removed, and
    // enabling makes it dynamic again.
    EXPECT_EQ(drill->rb.Type(), engine::BodyType2D::Kinematic);
    drill->EnableRb();
    EXPECT_EQ(drill->rb.Type(), engine::BodyType2D::Dynamic);
}

TEST(DrillAnimation, StepsOneFrameAtEachTickOfItsRate) {
    ShipTestWorld w;
    auto* go = engine::GameObject::Create("drill");
    auto* animation = go->AddComponent<DrillAnimation>();
    animation->targetSprite = go->AddComponent<engine::SpriteRenderer>();
    animation->frames = Sprites();
    // Both rates are exact in binary floating point, so the sum of the steps meets the tick
    // without a rounding error that could shift the expected indices by one.
    animation->fps = 16.f;  // four engine frames of 1/64 s per drill frame, exactly
    std::vector<int> indices;
    for (int i = 0; i < 13; ++i) {
        w.loop.Step(1, 1.f / 64.f);
        indices.push_back(animation->Index());
    }
    // One drill frame lasts 1/16 s, which is four steps of 1/64 s. The index therefore advances on
    // steps 4, 8 and 12, and the third advance wraps from 2 to 0.
    EXPECT_EQ(indices, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 0, 0}));
    EXPECT_EQ(animation->targetSprite->GetSprite(), Sprites()[0]);
}

TEST(DrillAnimation, NoFramesOrNoRateDoNothing) {
    ShipTestWorld w;
    auto* go = engine::GameObject::Create("drill");
    auto* empty = go->AddComponent<DrillAnimation>();
    auto* stopped = go->AddComponent<DrillAnimation>();
    stopped->frames = Sprites();
    // A rate of 0 has no frame duration (1 / 0), so the animation must stand still even though it
    // has frames.
    stopped->fps = 0.f;
    w.loop.Step(30);
    EXPECT_EQ(empty->Index(), 0);
    EXPECT_EQ(stopped->Index(), 0);
}

// A ship world with one glow whose material the test can read directly.
struct GlowShip : ShipTestWorld {
    DrillGlow* glow = nullptr;
    // A copy of the default sprite material, so that the intensity written by the glow does not
    // reach the default one that other renderers use.
    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>(*engine::Material::DefaultSprite());

    GlowShip() {
        auto* go = engine::GameObject::Create("glow");
        auto* renderer = go->AddComponent<engine::SpriteRenderer>();
        renderer->SetSharedMaterial(material);
        // The object is inactive while the component is added and its renderer assigned, so the
        // glow does not wake with an empty renderer.
        go->SetActive(false);  // dressed before it wakes, as a template is
        glow = go->AddComponent<DrillGlow>();
        glow->glowRenderer = renderer;
        go->SetActive(true);
    }
    float Intensity() const { return material->GetFloat(DrillGlow::IntensityProperty); }
};

TEST(DrillGlow, TenContactsASecondHeatTowardFullThenItHoldsBeforeCooling) {
    GlowShip w;
    for (int i = 0; i < 120; ++i) {
        // A contact on every sixth frame gives 20 contacts in the 120 frames, at i = 0, 6 and so
        // on up to 114.
        if (i % 6 == 0) w.glow->MakeAction(true);
        w.loop.Step();
    }
    EXPECT_GT(w.Intensity(), 0.9f);
    // The value in the material and the one the component reports must agree, because the material
    // is what gets drawn.
    EXPECT_FLOAT_EQ(w.Intensity(), w.glow->CurrentIntensity());

    w.glow->MakeAction(false);
    // Taken right after the contact and before any further frame, as the mark that the cooled
    // value must fall below.
    const float held = w.Intensity();
    w.loop.Step(27);  // under cooldownTime: still heating toward the fading rate
    EXPECT_GT(w.Intensity(), 0.3f);
    // Together with the 27 frames before, this is well past the hold, so the intensity has had
    // time to fall almost to zero.
    w.loop.Step(60);
    EXPECT_LT(w.Intensity(), 0.01f) << "after the hold it cools";
    EXPECT_LT(w.Intensity(), held);
}

TEST(DrillGlow, AContactStopsTheCoolingAndUnaffectedContactsNeverHeat) {
    GlowShip w;
    w.glow->MakeAction(false);
    w.loop.Step(30);
    // The glow starts at zero and a contact without effect adds no heat, so after 30 frames the
    // value is still zero while the cooling state is already set.
    EXPECT_FLOAT_EQ(w.Intensity(), 0.f);
    EXPECT_TRUE(w.glow->IsCoolingDown());
    w.glow->MakeAction(true);
    EXPECT_FALSE(w.glow->IsCoolingDown());
    // Heat shows in the material after a frame step, so one step is needed before the intensity is
    // compared.
    w.loop.Step();
    EXPECT_GT(w.Intensity(), 0.f);
}

TEST(DrillGlow, ContactsFromTheShipReachTheGlow) {
    GlowShip w;
    PlayerView* ship = w.AddShip();
    // The ship forwards its contacts to the glow assigned here. The cooling state is used as the
    // sign of arrival because it changes without a frame step.
    ship->drillGlow = w.glow;
    ship->ContactAction(false);
    EXPECT_TRUE(w.glow->IsCoolingDown());
    ship->ContactAction(true);
    EXPECT_FALSE(w.glow->IsCoolingDown());
}

TEST(IdleAnimation, HoversAroundWhereItStarted) {
    ShipTestWorld w;
    auto* body = engine::GameObject::Create("body");
    body->GetTransform()->SetPosition({2.f, 3.f, 0.f});
    auto* idle = body->AddComponent<IdleAnimation>();
    // The component is switched off until its target and lerp value are set, so that enabling it
    // starts the hover with both in place.
    idle->SetEnabled(false);
    idle->target = body->GetTransform();
    // An interpolation factor of 1 lands on the goal in full, so the height measured below does
    // not lag behind the hover curve.
    idle->lerpValue = 1.f;
    idle->SetEnabled(true);
    // Both start values lie outside the possible range on the wrong side, so the first frame
    // replaces them.
    float lowest = 10.f, highest = -10.f;
    for (int i = 0; i < 120; ++i) {
        w.loop.Step();
        const engine::Vector3 p = body->GetTransform()->Position();
        EXPECT_FLOAT_EQ(p.x, 2.f);
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
    }
    // The hover reaches 0.25 to either side of the starting height 3, and the 120 frames have to
    // be long enough to pass both extremes. The x position must not move at all.
    EXPECT_NEAR(highest, 3.25f, 0.01f);
    EXPECT_NEAR(lowest, 2.75f, 0.01f);
}

}  // namespace
