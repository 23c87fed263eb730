// The ship flying at its top speed into the thinnest block a planet is built of: it never
// comes out on the other side, and head on its drill hits the block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Blocks/Configs/BlockConfig.h"
#include "Game/Input/Ecs/Systems/SetupInputSystem.h"
#include "Game/Planet/View/PlanetCreator.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/Ecs/Systems/PlayerCreateSystem.h"
#include "Game/Player/View/PlayerView.h"
#include "platform/physics2d/Physics2D.h"
#include "tests/src/Game/Blocks/BlockTestWorld.h"
#include "tests/src/Game/Player/ShipRunTestWorld.h"

namespace {

using engine::Vector2;
using Game::Blocks::View::BlockPart;

struct ShipAndBlock : ShipRunTest::ShipRunTestWorld {
    Game::Player::View::PlayerView* ship = nullptr;
    BlockPart* block = nullptr;

    // The ship as the run makes it, and one block of the planets' size `ahead` of its centre.
    explicit ShipAndBlock(Vector2 ahead) {
        AddBarePlanet();
        Game::Input::Ecs::Systems::SetupInputSystem{Aspect()}.Init();
        group.Add<Game::Player::Ecs::Systems::PlayerCreateSystem>();
        group.Init();
        ship = Aspect().Player.Get(*Aspect().PlayerIt.First()).View.Get();
        block = AddBlock(ahead);
    }
    BlockPart* AddBlock(Vector2 ahead) {
        const Vector2 at = ship->RigidBody().Position() + ahead;
        engine::GameObject* root = engine::GameObject::Create("Block");
        BlockPart* part = BlockTests::BuildBlock(*root);
        root->GetTransform()->SetPosition({at.x, at.y, 0.f});
        part->AttachCollider(*physics->Physics());
        part->SetupSizeOnCreation(1.f, Game::Planet::View::PlanetCreator{}.blockDesiredSize,
                                  Game::Blocks::Configs::BlockConfig{});
        part->Initialize(aspect, nullptr);
        part->SetEntity(world.NewEntity());
        return part;
    }
    Vector2 BlockAt() const {
        const engine::Vector3 at = block->PartTransform()->Position();
        return {at.x, at.y};
    }
};

TEST(ShipAtTopSpeed, NeverPassesThroughTheThinnestBlock) {
    struct Approach {
        std::string name;
        Vector2 direction;  // the ship looks up: its drill leads upwards
        bool drillFirst;
    };
    const std::vector<Approach> approaches = {
        {"drill first", {0.f, 1.f}, true}, {"tail first", {0.f, -1.f}, false}, {"side first", {1.f, 0.f}, false}};
    // The planet speed of a fully trained ship with the strongest pull (about 13), the
    // most a physics step lets anything move (2 per 0.02 s) and a knockback far beyond it.
    for (const float speed : {13.f, 100.f, 400.f})
        for (const Approach& a : approaches) {
            ShipAndBlock run(a.direction * 3.f);
            ASSERT_NE(run.ship, nullptr);
            const float side = run.block->Collider().Def().size.x;
            EXPECT_FLOAT_EQ(side, 0.34f * 0.9f) << "the planets' block collider";
            engine::Rigidbody2D body = run.ship->RigidBody();
            body.SetLinearVelocity(a.direction * speed);
            for (int i = 0; i < 50; ++i) run.physics->Physics()->Step(engine::Physics2D::kFixedDeltaTime);
            const Vector2 past = body.Position() - run.BlockAt();
            const std::string what = a.name + " at " + std::to_string(speed);
            EXPECT_LT(past.x * a.direction.x + past.y * a.direction.y, -side * 0.5f)
                << what << ": the ship's centre stays short of the block";
            if (a.drillFirst) EXPECT_TRUE(run.aspect->HitByPlayer.Has(run.block->Entity())) << what;
        }
}

// A row of blocks with two broken side by side: the ship goes down the shaft its drill
// cut. (A hull as wide as the drawn ship stuck on the blocks either side and took a shaft
// three blocks wide.) Its mass stays what knockback is tuned for.
TEST(ShipAtTopSpeed, GoesThroughAShaftTwoBlocksWide) {
    const float pitch = Game::Planet::View::PlanetCreator{}.blockDesiredSize;
    ShipAndBlock run({-1.5f * pitch, 2.f});
    BlockPart* right = run.AddBlock({1.5f * pitch, 2.f});
    engine::Rigidbody2D body = run.ship->RigidBody();
    EXPECT_NEAR(body.Mass(), Game::Player::Ecs::Systems::PlayerCreateSystem::ShipMass, 1e-4f);
    const float start = body.Position().y;
    body.SetLinearVelocity({0.f, 4.f});  // the ship's planet speed, drill first
    for (int i = 0; i < 100; ++i) run.physics->Physics()->Step(engine::Physics2D::kFixedDeltaTime);
    EXPECT_GT(body.Position().y, start + 3.f) << "past the row";
    EXPECT_FALSE(run.aspect->HitByPlayer.Has(run.block->Entity()));
    EXPECT_FALSE(run.aspect->HitByPlayer.Has(right->Entity()));
}

}  // namespace
