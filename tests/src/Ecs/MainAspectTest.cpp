/*
 * Checks the main aspect's two jobs: naming the component pools and offering iterators that select
 * entities by the components they have or lack. The static assertions tie pool fields to component
 * types at compile time. The table test builds one entity per case in a fresh world and asks an
 * iterator whether it contains that entity. The last test covers the life of request entities,
 * which disappear together with their only component.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>

#include "Ecs/MainAspect.h"
#include "Game/Blocks/Ecs/Components/BlockDurabilityLevel.h"
#include "Game/Blocks/Ecs/Components/BlockId.h"
#include "Game/Blocks/Ecs/Components/BlockReference.h"
#include "Game/Blocks/Ecs/Components/CoreTag.h"
#include "Game/Cooldowns/Ecs/Components/CooldownComponent.h"
#include "Game/Damage/Ecs/Components/DamageComponent.h"
#include "Game/Gravity/Ecs/Components/Gravity.h"
#include "Game/Gravity/Ecs/Components/NoGravity.h"
#include "Game/LevelCompletion/Ecs/Components/LevelCompletedComponent.h"
#include "Game/LevelCompletion/Ecs/Components/LevelInProgressComponent.h"
#include "Game/LevelCompletion/Ecs/Components/LevelState.h"
#include "Game/Movement/Ecs/Components/PlayerRotationSpeed.h"
#include "Game/Movement/Ecs/Components/PlayerSpeedPlanet.h"
#include "Game/Movement/Ecs/Components/PlayerSpeedSpace.h"
#include "Game/Orbs/Ecs/Components/SpawnOrbRequest.h"
#include "Game/Player/Ecs/Components/PlayerAddDamageRequest.h"
#include "Game/Player/Ecs/Components/PlayerIdle.h"
#include "Game/Player/Ecs/Components/PlayerTag.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/Ecs/Components/Ready.h"
#include "platform/ecs/World.h"

namespace {

using Ecs::MainAspect;
namespace C = Ecs::Components;

// Pool fields whose names differ from their component types.
static_assert(std::is_same_v<decltype(MainAspect::Player), ecs::PoolRef<C::PlayerViewComponent>>);
static_assert(std::is_same_v<decltype(MainAspect::ReadyPlayer), ecs::PoolRef<C::Ready>>);
static_assert(std::is_same_v<decltype(MainAspect::Block), ecs::PoolRef<C::BlockReference>>);
static_assert(std::is_same_v<decltype(MainAspect::SkipCooldown), ecs::PoolRef<C::SkipCooldownTimeEvent>>);
static_assert(std::is_same_v<decltype(MainAspect::VibrationRequest), ecs::PoolRef<C::PlayVibrationRequest>>);
static_assert(
    std::is_same_v<decltype(MainAspect::CoreGameplayTutorialConfig), ecs::PoolRef<C::CoreGameplayTutorialConfigLink>>);
static_assert(std::is_same_v<decltype(MainAspect::Gravity), ecs::PoolRef<C::Gravity>>);

// Pairs an aspect with a world built on it. The aspect has to be declared first, because members
// are initialised in declaration order and the world's initialiser uses it.
struct RunWorld {
    std::shared_ptr<MainAspect> aspect = std::make_shared<MainAspect>();
    ecs::World world{aspect};
};

TEST(MainAspect, IteratorsSelectByTheirIncludeAndExcludeLists) {
    struct Case {
        const char* name;
        // Builds the case's entity and returns it, so the check concerns that entity and not
        // merely a count.
        std::function<ecs::Entity(MainAspect&)> make;
        // Returns a reference to the aspect's own iterator. The lambdas below spell out the return
        // type because a deduced one would be a copy, and the reference handed on would then
        // dangle.
        std::function<const ecs::Iterator&(MainAspect&)> it;
        bool matches;
    };
    // The smallest entity that counts as a player here: the tag and the view component. NewEntity
    // on a pool creates the entity together with that pool's component, and Add puts further
    // components on it.
    auto ship = [](MainAspect& a) {
        const ecs::Entity e = a.PlayerTag.NewEntity();
        a.Player.Add(e);
        return e;
    };
    // Gives the entity the view and the three speeds but leaves out Ready, so a case can show what
    // Ready alone changes. The tag is optional because the movement iterator is expected not to
    // ask for it.
    auto shipWithSpeeds = [](MainAspect& a, bool tagged) {
        const ecs::Entity e = a.Player.NewEntity();
        if (tagged) a.PlayerTag.Add(e);
        a.PlayerRotationSpeed.Add(e);
        a.PlayerSpeedPlanet.Add(e);
        a.PlayerSpeedSpace.Add(e);
        return e;
    };
    const Case cases[] = {
        {"a ship is a player", ship, [](MainAspect& a) -> const ecs::Iterator& { return a.PlayerIt; }, true},
        {"a ship without Ready does not move", [&](MainAspect& a) { return shipWithSpeeds(a, true); },
         [](MainAspect& a) -> const ecs::Iterator& { return a.PlayerWithSpeedIt; }, false},
        {"a ready ship moves, tag or not",
         [&](MainAspect& a) {
             // Untagged on purpose: with Ready added it must still match, whereas the tagged ship
             // of the case before, lacking Ready, must not.
             const ecs::Entity e = shipWithSpeeds(a, false);
             a.ReadyPlayer.Add(e);
             return e;
         },
         [](MainAspect& a) -> const ecs::Iterator& { return a.PlayerWithSpeedIt; }, true},
        {"gravity", [](MainAspect& a) { return a.Gravity.NewEntity(); },
         [](MainAspect& a) -> const ecs::Iterator& { return a.GravityIt; }, true},
        {"no gravity hides gravity",
         [](MainAspect& a) {
             const ecs::Entity e = a.Gravity.NewEntity();
             // The same entity as in the case before plus one component, so the changed result is
             // due to NoGravity.
             a.NoGravity.Add(e);
             return e;
         },
         [](MainAspect& a) -> const ecs::Iterator& { return a.GravityIt; }, false},
        {"a completed level is not in progress",
         [](MainAspect& a) {
             const ecs::Entity e = a.LevelState.NewEntity();
             a.LevelInProgress.Add(e);
             // Both level markers sit on one entity here, and the completed one has to win.
             a.LevelCompleted.Add(e);
             return e;
         },
         [](MainAspect& a) -> const ecs::Iterator& { return a.LevelInProgressIt; }, false},
        {"the core takes no block damage",
         [](MainAspect& a) {
             const ecs::Entity e = a.BlockId.NewEntity();
             a.Block.Add(e);
             a.Damage.Add(e);
             a.BlockDurabilityLevel.Add(e);
             // The entity carries a block's identity, reference, damage and durability as well, so
             // the core tag is the part this case is about.
             a.CoreTag.Add(e);
             return e;
         },
         [](MainAspect& a) -> const ecs::Iterator& { return a.BlockDamageIt; }, false},
        {"a spawn request waits out its cooldown",
         [](MainAspect& a) {
             const ecs::Entity e = a.SpawnOrbRequest.NewEntity();
             // The request itself is present; the cooldown next to it is what must hold it back.
             a.Cooldown.Add(e);
             return e;
         },
         [](MainAspect& a) -> const ecs::Iterator& { return a.SpawnOrbRequestIt; }, false},
        {"an idle ship",
         [&](MainAspect& a) {
             // Reuses the lambda above, which is why this case captures by reference; both live
             // until the loop has finished.
             const ecs::Entity e = ship(a);
             a.PlayerIdle.Add(e);
             return e;
         },
         [](MainAspect& a) -> const ecs::Iterator& { return a.PlayerNotIdleIt; }, false},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps entities of earlier cases from affecting the result.
        RunWorld run;
        const ecs::Entity entity = c.make(*run.aspect);
        EXPECT_EQ(c.it(*run.aspect).Contains(entity), c.matches) << c.name;
    }
}

TEST(MainAspect, ARequestAloneOnItsEntityGoesWithIt) {
    RunWorld run;
    auto& a = *run.aspect;
    const ecs::Entity request = a.PlayerAddDamageRequest.NewEntity();
    a.PlayerAddDamageRequest.NewEntity();
    ASSERT_EQ(a.PlayerAddDamageRequestIt.Count(), 2u);
    // Removes the very component the iterator selects by while the loop is walking over it. Both
    // requests must still be visited: two entities before, none alive after, since an entity that
    // loses its last component goes too.
    for (const ecs::Entity entity : a.PlayerAddDamageRequestIt) a.PlayerAddDamageRequest.Remove(entity);
    EXPECT_FALSE(run.world.IsAlive(request));
    EXPECT_EQ(run.world.AliveCount(), 0u);
    EXPECT_TRUE(a.PlayerAddDamageRequestIt.Empty());
    // An emptied iterator must also yield nothing in a loop, so the body may not be reached.
    for (const ecs::Entity entity : a.PlayerAddDamageRequestIt) FAIL() << "found " << entity;
}

}  // namespace
