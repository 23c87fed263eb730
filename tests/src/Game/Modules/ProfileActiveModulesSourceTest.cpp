/*
 * Puts one known and one unknown module into a profile's active slots and follows them through the
 * source into the run's module data, then checks that session and playtime counts come back to the
 * profile's own module object.
 */
#include "Game/Modules/Services/ProfileActiveModulesSource.h"

#include "Game/Modules/Services/ActiveModulesEcsData.h"
#include "tests/src/Meta/Modules/ModulesWorld.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace ModulesTests;

TEST(ProfileActiveModulesSource, HandsTheRunTheActiveModulesLevelsAndSkipsUnknownTypes) {
    ModulesWorld w;
    w.modules->SyncSlotsCount();
    const auto drill = w.Add("drill", 1);
    w.modules->SwitchActiveModules(0, drill);
    // Written straight into slot 1, past the service, with an id the database lacks.
    w.Profile().ActiveModules().at(1) = std::make_shared<ModuleData>("gone", 0, 1);
    auto source = std::make_shared<Game::Modules::Services::ProfileActiveModulesSource>(w.modules);

    Tests::LogCapture log;
    const auto modules = source->GetActiveModules();
    ASSERT_EQ(modules.size(), 1u);
    EXPECT_EQ(modules[0].Id, "drill");
    EXPECT_EQ(modules[0].Level, 1);
    EXPECT_EQ(modules[0].Levels.size(), 4u);
    EXPECT_THAT(log.Errors(), ::testing::Contains(::testing::HasSubstr("\"gone\" is not in the database")));

    Game::Modules::Services::ActiveModulesEcsData run(source);
    // The level is a zero-based index and lower levels count too, so level 1 of four yields two
    // entries.
    EXPECT_EQ(run.GetActiveEcsModulesData().size(), 2u) << "the drill's levels 0 and 1";
    run.IncreaseActiveModulesSession();
    run.IncreaseActiveModulesPlaytime();
    EXPECT_EQ(drill->sessions, 1);
    EXPECT_EQ(drill->playtime, 1);
}

}  // namespace
