/*
 * Checks how opened talents and active modules enter a run as entities, and how module playtime is
 * counted. Fake talent and module lists are wrapped in services and given to a system group, whose
 * Init creates the entities. Tests fill the lists after building the world but before Init, which
 * works because the services share the same list objects. Each level carries a damage request of a
 * distinct power of ten, so a plain sum or the order of values tells which levels arrived.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Ecs/MainAspect.h"
#include "Game/Modules/Ecs/Systems/IncreaseActiveModulesPlaytime.h"
#include "Game/Modules/Ecs/Systems/SetupEcsActiveModulesInitSystem.h"
#include "Game/Modules/Services/ActiveModulesEcsData.h"
#include "Game/Player/Ecs/Components/PlayerAddDamageRequest.h"
#include "Game/Talents/Ecs/Systems/SetupEcsOpenedTalentsInitSystem.h"
#include "Game/Talents/Services/OpenedTalentsEcsData.h"
#include "platform/ecs/SystemGroup.h"
#include "platform/ecs/World.h"
#include "tests/src/Ecs/RunWorldFakes.h"
#include "tests/support/LogCapture.h"

namespace {

using RunWorldTest::Components;

// Level n of this talent or module adds a damage request of 10^n, so the sum shows
// exactly which levels came in.
std::shared_ptr<const Ecs::BaseEcsComponentsData> DamageLevel(int n) {
    // Multiplying integers keeps the number exact and free of a decimal point when it is put into
    // the JSON text.
    int value = 1;
    for (int i = 0; i < n; ++i) value *= 10;
    return Components(R"([{"type": "PlayerAddDamageRequest", "value": {"Value": )" + std::to_string(value) + "}}]");
}

// Members are built in declaration order, and the order matters: the world needs the aspect, and
// the group needs the world. The constructor only registers services and systems; nothing is
// created until a test calls group.Init.
struct RunWorld {
    std::shared_ptr<RunWorldTest::FakeTalents> talents = std::make_shared<RunWorldTest::FakeTalents>();
    std::shared_ptr<RunWorldTest::FakeModules> modules = std::make_shared<RunWorldTest::FakeModules>();
    std::shared_ptr<Ecs::MainAspect> aspect = std::make_shared<Ecs::MainAspect>();
    ecs::World world{aspect};
    ecs::SystemGroup group{world, "Update Systems"};

    RunWorld() {
        group.AddService(std::make_shared<Game::Talents::Services::OpenedTalentsEcsData>(talents));
        group.AddService(std::make_shared<Game::Modules::Services::ActiveModulesEcsData>(modules));
        // Talents are registered ahead of modules, and their entities come out in that order too.
        group.Add<Game::Talents::Ecs::Systems::SetupEcsOpenedTalentsInitSystem>();
        group.Add<Game::Modules::Ecs::Systems::SetupEcsActiveModulesInitSystem>();
    }
    float DamageSum() const {
        float sum = 0;
        for (const ecs::Entity entity : aspect->PlayerAddDamageRequestIt) {
            // Each authored component gets an entity of its own, so two requests of the same type
            // never overwrite each other.
            EXPECT_EQ(world.ComponentCount(entity), 1u) << "one entity per authored value";
            sum += aspect->PlayerAddDamageRequest.Get(entity).Value;
        }
        return sum;
    }
};

// Builds an item whose opened level may differ from the number of levels it has data for. A
// negative number in defined gives a null level, one without any components.
Ecs::LeveledEcsComponents Leveled(const char* id, int level, std::vector<int> defined) {
    Ecs::LeveledEcsComponents item{id, level, {}};
    for (const int n : defined) item.Levels.push_back(n < 0 ? nullptr : DamageLevel(n));
    return item;
}

TEST(TalentsAndModulesInRun, OpenedLevelsBecomeEntities) {
    struct Case {
        const char* name;
        int level;
        std::vector<int> defined;  // per level: its exponent, or -1 for a level without components
        float damage;
        bool errorLogged;
    };
    // The level is an inclusive index. Level 2 over exponents 0 to 3 gives 1 + 10 + 100 = 111 and
    // leaves out 1000, while a gap at level 1 gives 1 + 100 = 101. Level -1 opens nothing. Level 4
    // with data for two levels still adds 1 + 10 = 11, but logs an error.
    const Case cases[] = {
        {"a level-2 talent contributes levels 0, 1 and 2", 2, {0, 1, 2, 3}, 111, false},
        {"level 0", 0, {0, 1, 2}, 1, false},
        {"a level without components is skipped", 2, {0, -1, 2}, 101, false},
        {"no level opened", -1, {0, 1}, 0, false},
        {"levels past the data are reported, the rest still counts", 4, {0, 1}, 11, true},
    };
    // Talents and modules go through different services and systems but must obey the same rules,
    // so both run the same table.
    for (const bool asModule : {false, true}) {
        for (const Case& c : cases) {
            const std::string name = std::string(asModule ? "module: " : "talent: ") + c.name;
            RunWorld run;
            auto item = Leveled("item", c.level, c.defined);
            if (asModule)
                run.modules->modules.push_back(item);
            else
                run.talents->talents.push_back(item);
            // Capturing starts before Init, because the error is logged while the entities are
            // being created.
            Tests::LogCapture log("CoreLogs");
            run.group.Init();
            EXPECT_EQ(run.DamageSum(), c.damage) << name;
            EXPECT_EQ(!log.LevelledLines().empty(), c.errorLogged) << name;
        }
    }
}

TEST(TalentsAndModulesInRun, TalentsThenModulesInTheirOrder) {
    RunWorld run;
    // Talent a gives 1, talent b gives 10 and 100 from its levels 0 and 1, and the module gives
    // 1000. The values are compared as a sequence, so a change of order fails even though the sum
    // would be the same.
    run.talents->talents = {Leveled("a", 0, {0}), Leveled("b", 1, {1, 2})};
    run.modules->modules = {Leveled("m", 0, {3})};
    run.group.Init();
    std::vector<float> values;
    for (const ecs::Entity entity : run.aspect->PlayerAddDamageRequestIt)
        values.push_back(run.aspect->PlayerAddDamageRequest.Get(entity).Value);
    EXPECT_EQ(values, (std::vector<float>{1, 10, 100, 1000}));
}

TEST(TalentsAndModulesInRun, NothingOpenedAddsNothing) {
    RunWorld run;
    run.group.Init();
    // Counts all live entities, not only damage requests, so an empty placeholder entity would
    // fail too.
    EXPECT_EQ(run.world.AliveCount(), 0u);
}

TEST(TalentsAndModulesInRun, ModulePlaytimeCountsWholeSecondsOfFrames) {
    auto modules = std::make_shared<RunWorldTest::FakeModules>();
    Game::Modules::Services::ActiveModulesEcsData data(modules);
    Game::Modules::Ecs::Systems::IncreaseActiveModulesPlaytime playtime(data);
    struct Step {
        float delta;
        int total;
    };
    // Reaching the second counts one; a frame that crosses it drops the rest of the frame.
    const Step steps[] = {{0.25f, 0}, {0.5f, 0}, {0.25f, 1}, {0.75f, 1}, {0.5f, 2}, {3.f, 3}, {0.5f, 3}, {0.5f, 4}};
    int frame = 0;
    for (const Step& step : steps) {
        playtime.Advance(step.delta);
        EXPECT_EQ(modules->playtime, step.total) << "after frame " << frame;
        ++frame;
    }
}

}  // namespace
