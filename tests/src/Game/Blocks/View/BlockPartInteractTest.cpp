/*
 * Drives BlockPart::Interact with weapons, a drill and a plain object, and checks what a contact
 * leaves behind: the hit marks on the block's entity, the recorded contact point, and the hitter's
 * remaining damage count and life. The fixture's world supplies the blocks and the aspect, and its
 * helpers build orbs and rockets on that same aspect, so a mark can be read back through the
 * world. Four tests call Interact directly; the last one steps the physics until a contact arrives
 * by itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../BlockTestWorld.h"
#include "Game/Blocks/Ecs/Components/BlockReference.h"
#include "Game/Blocks/View/ColliderOwners.h"
#include "Game/Damage/Ecs/Components/HitByModule.h"
#include "Game/Damage/Ecs/Components/HitByPlayer.h"
#include "Game/Health/Ecs/Components/HealthComponent.h"
#include "Game/LaserRay/View/LaserRayView.h"
#include "Game/Orbs/View/OrbView.h"
#include "Game/Rockets/View/RocketView.h"
#include "Game/Weapons/View/WeaponView.h"
#include "Game/Player/View/PlayerDrillContainer.h"
#include "tests/support/FrameLoop.h"

namespace {

using Game::Blocks::View::BlockPart;
using Game::LaserRay::View::LaserRayView;
using Game::Orbs::View::OrbView;
using Game::Rockets::View::RocketView;

// GoogleTest builds a new fixture for each test, so marks and entities do not carry over. Members
// are built in declaration order and destroyed in reverse: the frame loop exists before the world
// and outlives it.
class BlockPartInteractTest : public ::testing::Test {
public:
    Tests::FrameLoop loop;
    BlockTests::BlockTestWorld run;

    // The aspect and an entity of the orb's own are in place before Setup runs. The count goes in
    // as damageBlockCount and is read back later through DamageBlockCount().
    OrbView* Orb(int count) {
        auto* orb = engine::GameObject::Create("Orb")->AddComponent<OrbView>();
        orb->SetupAspect(run.aspect);
        orb->SetupEntity(run.world->NewEntity());
        Game::Orbs::View::SetupOrbData data;
        data.damageBlockCount = count;
        orb->Setup(data);
        return orb;
    }
    RocketView* Rocket(int count, engine::Vector2 at = {}, float radius = 0.f) {
        auto* rocket = engine::GameObject::Create("Rocket")->AddComponent<RocketView>();
        rocket->SetupAspect(run.aspect);
        rocket->SetupEntity(run.world->NewEntity());
        Game::Rockets::View::SetupRocketData data;
        // Start and target coincide, so the flight has no length and the test knows where the
        // rocket is.
        data.startPoint = data.target = {at.x, at.y, 0.f};
        data.damageBlockCount = count;
        // With the default radius of 0 the blast charges the struck block alone, which the cases
        // with budget left over rely on.
        data.explosionRadius = radius;
        rocket->Setup(data);
        return rocket;
    }
};

struct HitCase {
    std::string name;
    // A function rather than an object, so a row's hitter is created only when its turn comes, on
    // the running test's own aspect.
    std::function<engine::GameObject*(BlockPartInteractTest&)> hitter;
    bool byPlayer;
    bool byModule;
    // When false, the block's contact point must stay what it was before the hit.
    bool contactRecorded;
    int countAfter;  // the hitter's damage count afterwards (-1: has none)
    // Compared only for orbs and rockets; for the other hitters the value is not read.
    bool hitterDestroyed;
};

TEST_F(BlockPartInteractTest, EachHitterMarksTheBlockByItsRules) {
    // The rows pin small differences. An orb with 1 left drops to 0 and ends on that contact; a
    // spent orb ends without marking the block, while a spent rocket stays alive. A rocket marks
    // the block but leaves its contact point alone. The drill is the one hitter here that sets the
    // player's mark instead of the module's.
    std::vector<HitCase> cases = {
        {"orb with 2 left", [](auto& t) { return t.Orb(2)->GetGameObject(); }, false, true, true, 1, false},
        {"orb with its last", [](auto& t) { return t.Orb(1)->GetGameObject(); }, false, true, true, 0, true},
        {"spent orb", [](auto& t) { return t.Orb(0)->GetGameObject(); }, false, false, false, 0, true},
        // A negative budget never runs out: the orb passes without damage and lives on.
        {"orb with a negative budget", [](auto& t) { return t.Orb(-1)->GetGameObject(); }, false, false, false, -1,
         false},
        {"rocket with its last", [](auto& t) { return t.Rocket(1)->GetGameObject(); }, false, true, false, 0, true},
        {"spent rocket", [](auto& t) { return t.Rocket(0)->GetGameObject(); }, false, false, false, 0, false},
        {"laser ray",
         [](auto&) { return engine::GameObject::Create("Laser")->AddComponent<LaserRayView>()->GetGameObject(); },
         false, true, true, -1, false},
        {"anything else", [](auto&) { return engine::GameObject::Create("Rock"); }, false, false, false, -1, false},
        {"ship's drill",
         [](auto&) {
             return engine::GameObject::Create("Drill")
                 ->AddComponent<Game::Player::View::PlayerDrillContainer>()
                 ->GetGameObject();
         },
         true, false, true, -1, false},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        BlockPart* block = run.Block({5.f, 5.f});
        // Read from the block rather than assumed, because rows that record nothing are compared
        // with this value.
        const engine::Vector3 before = block->ContactPoint();
        engine::GameObject* hitter = c.hitter(*this);

        // The point differs from the block's own position (5, 5), so a recorded contact cannot be
        // confused with it.
        block->Interact(*hitter, {1.5f, -2.f});

        EXPECT_EQ(run.HitByPlayer(*block), c.byPlayer);
        EXPECT_EQ(run.HitByModule(*block), c.byModule);
        const engine::Vector3 contact = block->ContactPoint();
        if (c.contactRecorded) {
            // Exact comparison works here: 1.5 and -2 have exact float values, and the contact is
            // expected back unchanged, with z filled in as 0.
            EXPECT_EQ(contact.x, 1.5f);
            EXPECT_EQ(contact.y, -2.f);
            EXPECT_EQ(contact.z, 0.f);
        } else {
            EXPECT_EQ(contact.x, before.x);
            EXPECT_EQ(contact.y, before.y);
        }
        // The laser, the drill and the plain object have neither component, so both blocks of
        // count checks are skipped for them. An ended view is still read here: IsAlive() is false
        // while its count remains available.
        if (auto* orb = hitter->GetComponent<OrbView>()) {
            EXPECT_EQ(orb->DamageBlockCount(), c.countAfter);
            EXPECT_EQ(!orb->IsAlive(), c.hitterDestroyed);
        }
        if (auto* rocket = hitter->GetComponent<RocketView>()) {
            EXPECT_EQ(rocket->DamageBlockCount(), c.countAfter);
            EXPECT_EQ(!rocket->IsAlive(), c.hitterDestroyed);
        }
    }
}

TEST_F(BlockPartInteractTest, RocketSpendsItsCountOnTheNearestBlocksAroundTheHit) {
    BlockPart* hit = run.Block({0.f, 0.f}, "hit");
    // Created out of distance order, so that spending the count in creation order would mark "far"
    // and fail. The distances from the hit are 0.6, 0.2, 0.4 and 0.5, all within the radius of 1;
    // "outside" at 3 is beyond it.
    std::vector<BlockPart*> around = {run.Block({0.6f, 0.f}, "far"), run.Block({0.2f, 0.f}, "nearest"),
                                      run.Block({0.f, 0.4f}, "second"), run.Block({-0.5f, 0.f}, "third")};
    BlockPart* outside = run.Block({3.f, 0.f}, "outside");
    RocketView* rocket = Rocket(3, {0.f, 0.f}, 1.f);

    hit->Interact(*rocket->GetGameObject(), {0.f, 0.f});

    // The count of 3 goes to the struck block first, then to the neighbours at 0.2 and 0.4. Those
    // at 0.5 and 0.6 are in reach but find the count used up.
    EXPECT_TRUE(run.HitByModule(*hit));
    EXPECT_TRUE(run.HitByModule(*around[1]));
    EXPECT_TRUE(run.HitByModule(*around[2]));
    EXPECT_FALSE(run.HitByModule(*around[3]));
    EXPECT_FALSE(run.HitByModule(*around[0]));
    EXPECT_FALSE(run.HitByModule(*outside));
    EXPECT_EQ(rocket->DamageBlockCount(), 0);
    EXPECT_FALSE(rocket->IsAlive());
    // Its entity went with it.
    EXPECT_EQ(run.aspect->HitByModule->Size(), 3u);
}

TEST_F(BlockPartInteractTest, AWeaponThatEndedIsNotTouchedByTheStepsLaterContacts) {
    // One physics step buffers contacts with several blocks; the first one ends the
    // weapon, and the later ones must neither damage nor spend anything.
    struct Case {
        const char* name;
        std::function<engine::GameObject*(BlockPartInteractTest&)> weapon;
        // Chooses how the weapon ends: by a real Interact with the first block, or by calling
        // DestroyWithVfx() directly.
        bool endedByTheFirstBlock;  // else it is ended from outside (level completion)
        int countAfter;
    };
    // The counts show why the weapon ended. The rocket pays 1 of 3 for the struck block and ends
    // with 2 left, so a count above zero does not mean it may still hit. The orb ends because 1 -
    // 1 = 0. The two ended from outside keep their full count of 2.
    const std::vector<Case> cases = {
        {"rocket with budget left after its blast", [](auto& t) { return t.Rocket(3)->GetGameObject(); }, true, 2},
        {"orb on its last block", [](auto& t) { return t.Orb(1)->GetGameObject(); }, true, 0},
        {"orb ended by the level's end", [](auto& t) { return t.Orb(2)->GetGameObject(); }, false, 2},
        {"rocket ended by the level's end", [](auto& t) { return t.Rocket(2)->GetGameObject(); }, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The blocks are 20 apart, so hitting the first does not involve the second. Neither sits
        // at x = 3, which lets the later check recognise a recorded contact by that value.
        BlockPart* first = run.Block({10.f, 0.f});
        BlockPart* second = run.Block({-10.f, 0.f});
        engine::GameObject* weapon = c.weapon(*this);
        // Fetched through the base class, so the same checks serve rockets and orbs.
        auto* view = weapon->GetComponent<Game::Weapons::View::WeaponView>();
        ASSERT_NE(view, nullptr);
        if (c.endedByTheFirstBlock) {
            first->Interact(*weapon, {});
            EXPECT_TRUE(run.HitByModule(*first));
        } else {
            view->DestroyWithVfx();
        }
        // Stops the test if the weapon is still alive, since the second contact would then prove
        // nothing.
        ASSERT_FALSE(view->IsAlive());

        second->Interact(*weapon, {3.f, 3.f});

        EXPECT_FALSE(run.HitByModule(*second));
        EXPECT_NE(second->ContactPoint().x, 3.f);
        EXPECT_EQ(view->DamageBlockCount(), c.countAfter);
    }
}

// The same laser meets four blocks that can no longer take a hit. It has no count to run out, so a
// missing mark must come from the block's state. The case that drops the world has to stay last,
// because the others need it.
TEST_F(BlockPartInteractTest, HitsOnDeadReleasedOrRecycledBlocksAreIgnored) {
    auto* laser = engine::GameObject::Create("Laser")->AddComponent<LaserRayView>();
    Game::Blocks::Configs::BlockConfig config;

    BlockPart* dead = run.Block();
    dead->Kill(config);
    dead->Interact(*laser->GetGameObject(), {});
    EXPECT_FALSE(run.HitByModule(*dead));

    // The entity was deleted with its block and a new entity took its index.
    BlockPart* recycled = run.Block();
    const ecs::Entity old = recycled->Entity();
    run.world->DelEntity(old);
    const ecs::Entity reused = run.world->NewEntity();
    // The block still holds the old entity value, and the new entity compares equal to it.
    // Comparing the two values therefore cannot reveal the reuse, which is what makes this case
    // worth testing.
    ASSERT_EQ(reused, old);
    // Gives the new entity health, so the hit is not ignored merely because that component is
    // absent.
    run.aspect->Health.Add(reused);
    recycled->Interact(*laser->GetGameObject(), {});
    EXPECT_FALSE(run.aspect->HitByModule.Has(reused));

    BlockPart* pooled = run.Block();
    // Read before the reset, so the released entity can still be checked afterwards.
    const ecs::Entity entity = pooled->Entity();
    pooled->ResetForPool();
    pooled->Interact(*laser->GetGameObject(), {});
    EXPECT_FALSE(run.aspect->HitByModule.Has(entity));

    // The run world is gone; blocks outlive it in the pool.
    BlockPart* orphan = run.Block();
    run.world.reset();
    run.aspect.reset();
    // No world is left to read a mark from; the case passes if the call returns.
    orphan->Interact(*laser->GetGameObject(), {});
}

TEST_F(BlockPartInteractTest, APhysicsContactNamesTheBlockThatWasHit) {
    std::vector<BlockPart*> row;
    Game::Blocks::Configs::BlockConfig config;
    // Seven blocks centred 0.34 apart, with i running from -3 to 3. Index 4 is therefore i = 1,
    // the block at x = 0.34 that the ray is aimed at.
    for (int i = -3; i <= 3; ++i) row.push_back(run.Block({0.34f * static_cast<float>(i), 0.f}));
    for (BlockPart* block : row) {
        block->SetupSizeOnCreation(0.34f, 0.34f, config);  // 0.306: gaps between blocks
        EXPECT_TRUE(block->Collider().IsScenery());
        EXPECT_EQ(block->Collider().Layer(), BlockPart::ColliderLayer);
        EXPECT_EQ(block->Collider().Role(), BlockPart::BlockColliderRole);
        // Going from block to collider and back must give the same block, or a contact would be
        // credited to a neighbour.
        EXPECT_EQ(BlockPart::FromCollider(block->Collider()), block);
    }

    engine::GameObject* ray = engine::GameObject::Create("Laser");
    ray->AddComponent<LaserRayView>();
    engine::Rigidbody2DDef def;
    def.position = {0.34f, 0.6f};
    // Without gravity the set velocity alone moves the ray straight down.
    def.gravityScale = 0.f;
    engine::Rigidbody2D body = run.physics.CreateBody(def);
    // A circle of radius 0.05 at x = 0.34 spans 0.29 to 0.39, well inside the target block's 0.187
    // to 0.493, so the neighbours are not touched.
    const engine::Collider2D trigger = run.physics.CreateCollider(body, engine::Collider2DDef::Circle(0.05f));
    // The trigger is created directly in the physics world, so it has to be registered to lead
    // back to the object that carries the LaserRayView. The result is kept until the end of the
    // test.
    auto owner = Game::Blocks::View::ColliderOwners::Register(trigger, ray);
    body.SetLinearVelocity({0.f, -5.f});

    // Stops at the first hit; the limit of 30 steps turns a contact that never comes into a failed
    // check instead of an endless loop. The circle has about 0.4 units to fall at 5 units per
    // second.
    for (int i = 0; i < 30 && !run.HitByModule(*row[4]); ++i) run.physics.Step();

    EXPECT_TRUE(run.HitByModule(*row[4]));
    for (size_t i = 0; i < row.size(); ++i) {
        if (i != 4) {
            EXPECT_FALSE(run.HitByModule(*row[i])) << i;
        }
    }
    // The tolerance is a little more than the circle's radius of 0.05, and far less than the 0.34
    // to the next block.
    EXPECT_NEAR(row[4]->ContactPoint().x, 0.34f, 0.06f);
}

}  // namespace
