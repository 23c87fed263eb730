/*
 * Checks which drill and trail looks stay active on a ship once the replace systems have run over
 * the collected components. Each table case builds its own world with one drill object and one
 * trail object per entry of kLooks, adds the case's components and runs both systems' Init. The
 * active objects are then translated back into id and stage pairs and compared with one expected
 * list, as drills and trails follow the same choice.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Game/Looks/Ecs/Components/ReplaceDrill.h"
#include "Game/Looks/Ecs/Components/ReplaceTrail.h"
#include "Game/Player/Ecs/Systems/ReplaceDrillSystem.h"
#include "Game/Player/Ecs/Systems/ReplaceTrailSystem.h"
#include "tests/src/Game/Player/ShipTestWorld.h"

namespace {

using Game::Player::View::PlayerDrillContainer;
using Game::Player::View::PlayerDrillVisualization;
using Game::Player::View::PlayerTrailsContainer;
using Game::Player::View::PlayerTrailVisualization;
using Look = std::pair<std::string, int>;

// The looks the ship's template carries.
const std::vector<Look> kLooks = {{"base", 0}, {"base", 1}, {"gold", 1}, {"gold", 2}, {"laser", 3}};

struct LooksShip : ShipTest::ShipTestWorld {
    Game::Player::View::PlayerView* ship = AddShip();
    // Both lists are filled in kLooks order, and Shown depends on that: position i here is the
    // look kLooks[i].
    std::vector<engine::GameObject*> drillObjects, trailObjects;

    LooksShip() {
        auto* drills = engine::GameObject::Create("drills")->AddComponent<PlayerDrillContainer>();
        auto* trails = engine::GameObject::Create("trails")->AddComponent<PlayerTrailsContainer>();
        for (const auto& [id, stage] : kLooks) {
            auto* drill = engine::GameObject::Create(id)->AddComponent<PlayerDrillVisualization>();
            drill->ID = id;
            drill->stage = stage;
            drills->drills.push_back(drill);
            drillObjects.push_back(drill->GetGameObject());
            auto* trail = engine::GameObject::Create(id)->AddComponent<PlayerTrailVisualization>();
            trail->ID = id;
            trail->stage = stage;
            trails->trails.push_back(trail);
            trailObjects.push_back(trail->GetGameObject());
        }
        ship->playerDrillContainer = drills;
        ship->playerTrailsContainer = trails;
    }

    // Maps active objects back to looks by position, so the result comes out in kLooks order and
    // is empty when no object is active.
    static std::vector<Look> Shown(const std::vector<engine::GameObject*>& objects) {
        std::vector<Look> shown;
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i]->ActiveSelf()) shown.push_back(kLooks[i]);
        return shown;
    }
};

TEST(ReplaceLooks, DrillAndTrailTable) {
    struct Case {
        const char* name;
        std::vector<Look> components;
        std::vector<Look> shown;
    };
    // Id and stage are chosen separately: the id comes from the last component, the stage is the
    // highest seen, starting at 0. Base 1 then gold 0 gives gold 1, which exists in kLooks; gold 2
    // then base 1 gives base 2, which does not, so nothing is shown.
    const Case cases[] = {
        {"no components: base, stage 0", {}, {{"base", 0}}},
        {"one component", {{"gold", 1}}, {{"gold", 1}}},
        {"highest stage with the last id, which may show nothing", {{"gold", 2}, {"base", 1}}, {}},
        {"highest stage with the last id", {{"base", 1}, {"gold", 0}}, {{"gold", 1}}},
        {"a lower stage never lowers it", {{"gold", 2}, {"gold", 0}}, {{"gold", 2}}},
        {"a stage below 0 leaves 0", {{"base", -1}}, {{"base", 0}}},
    };
    for (const Case& c : cases) {
        // The components outlive Init, so a world shared between cases would carry one case's
        // values into the next.
        LooksShip w;
        auto& a = w.Aspect();
        // Talents put each value on an entity of its own.
        for (const auto& [id, stage] : c.components) {
            ecs::Entity e = ecs::NullEntity;
            auto& drill = a.ReplaceDrill.NewEntity(e);
            drill.DrillID = id;
            drill.stage = stage;
            auto& trail = a.ReplaceTrail.NewEntity(e);
            trail.trailID = id;
            trail.stage = stage;
        }
        Game::Player::Ecs::Systems::ReplaceDrillSystem{a}.Init();
        Game::Player::Ecs::Systems::ReplaceTrailSystem{a}.Init();

        EXPECT_EQ(LooksShip::Shown(w.drillObjects), c.shown) << c.name;
        EXPECT_EQ(LooksShip::Shown(w.trailObjects), c.shown) << c.name;
        EXPECT_EQ(a.ReplaceDrillIt.Count(), c.components.size()) << c.name << ": the components stay";
    }
}

}  // namespace
