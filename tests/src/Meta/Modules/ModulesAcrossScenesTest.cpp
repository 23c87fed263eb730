/*
 * Runs the composed game through scene loads and follows modules from a completed planet into the
 * profile, from the lobby into the next run, and into the lobby's modules window. Each test loads
 * a scene first and then resolves what it needs from that scene's container. The profile carries
 * records from one scene to the next, so a module equipped in the lobby is looked for again after
 * the game scene loads.
 */
#include "Ecs/MainAspect.h"
#include "Ecs/MainAspectProvider.h"
#include "Game/LevelCompletion/Controllers/CompleteLevelController.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Modules/Services/ModulesDuplicateProvider.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Modules/Presenters/ModulesWindowPresenter.h"
#include "Meta/Modules/Services/ModulesService.h"
#include "platform/engine/Application.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Infrastructure::Scenes;
using Infrastructure::Composition::ProjectContext;
using Meta::Modules::Services::ModulesService;

// The composed game on a save folder of the test's own.
class ModulesAcrossScenes : public ::testing::Test {
protected:
    // The old path is kept before the body replaces it, and the new path is set before Compose(),
    // so whatever composing reads or writes under the persistent path lands in the temporary
    // folder.
    ModulesAcrossScenes() : _previous(engine::Application::PersistentDataPath()) {
        engine::Application::SetPersistentDataPath(_dir.Path().string());
        project.Compose();
    }
    // Disposal comes first, while the path still points at the temporary folder; restoring the
    // path earlier would send late writes to the real one.
    ~ModulesAcrossScenes() override {
        project.Dispose();
        engine::Application::SetPersistentDataPath(_previous);
    }

    Ecs::MainAspect& Aspect() {
        return *project.SceneContainer(Scenes::Game)->Resolve<Ecs::MainAspectProvider>()->GetMainAspect();
    }

    Tests::FrameLoop loop;
    // Declared before the project: members are destroyed in reverse order, so the folder outlives
    // the project that uses it.
    Tests::TempDir _dir;
    std::string _previous;
    ProjectContext project{[](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
                           Infrastructure::Composition::GameScenes()};
};

TEST_F(ModulesAcrossScenes, APlanetsRollReachesTheProfile) {
    ASSERT_TRUE(project.LoadScene(Scenes::Game));
    di::Container& run = *project.SceneContainer(Scenes::Game);
    auto profile = run.Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
    ASSERT_TRUE(profile->AllModules().empty());
    run.Resolve<Game::LevelCompletion::Controllers::CompleteLevelController>()->CompleteCurrentPlanet();
    ASSERT_EQ(profile->AllModules().size(), 1u) << "the first planet's one common roll";
    EXPECT_EQ(profile->AllModules()[0]->level, 0);
    EXPECT_NE(run.Resolve<ModulesService>()->GetModule(profile->AllModules()[0]->ID), nullptr);
}

TEST_F(ModulesAcrossScenes, AModuleEquippedInTheLobbyArmsTheNextRun) {
    ASSERT_TRUE(project.LoadScene(Scenes::Game));
    // The zero is the baseline that lets the later count of 1 be put down to the equipped module.
    EXPECT_EQ(Aspect().LaserRayParametersContainerIt.Count(), 0u) << "no laser without a laser module or talent";
    project.UnloadScene(Scenes::Game);

    ASSERT_TRUE(project.LoadScene(Scenes::Lobby));
    di::Container& lobby = *project.SceneContainer(Scenes::Lobby);
    auto modules = lobby.Resolve<ModulesService>();
    // Creates the slots. Without it the at(1) below would throw, because at() does not insert a
    // missing key.
    modules->SyncSlotsCount();
    // Level 4 is the last of the five levels, counted from 0.
    modules->AddModule("module_laser", 4, "debug", true);
    auto profile = lobby.Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
    const auto laser = profile->AllModules().back();
    modules->TryAddActiveModuleToFreeSlot(laser);
    // A type that a later version of the content dropped.
    profile->ActiveModules().at(1) = std::make_shared<Meta::Modules::Data::ModuleData>("module_gone", 0, 1);
    project.UnloadScene(Scenes::Lobby);

    // The capture starts before the scene loads, since the unknown module is reported during
    // loading.
    Tests::LogCapture log;
    ASSERT_TRUE(project.LoadScene(Scenes::Game));
    EXPECT_EQ(Aspect().LaserRayParametersContainerIt.Count(), 1u);
    // This is the pointer taken in the lobby, so the run counted its session on the very same
    // record.
    EXPECT_EQ(laser->sessions, 1);
    EXPECT_THAT(log.Errors(), ::testing::Contains(::testing::HasSubstr("\"module_gone\" is not in the database")));
}

TEST_F(ModulesAcrossScenes, TheLobbyOpensTheModulesWindowAsItsModulesFeature) {
    ASSERT_TRUE(project.LoadScene(Scenes::Lobby));
    auto lobby = project.SceneContainer(Scenes::Lobby)->Resolve<Meta::Lobby::Services::LobbyService>();
    ASSERT_TRUE(lobby->HasFeatureWindow(Meta::LockButton::FeatureType::Modules));
    auto opening = lobby->ShowFeatureWindow(Meta::LockButton::FeatureType::Modules);
    loop.StepUntil([&] { return opening.IsCompleted(); }, 600);
    ASSERT_TRUE(opening.IsCompleted());
    opening.GetResult();
    EXPECT_NE(dynamic_cast<Meta::Modules::Presenters::ModulesWindowPresenter*>(lobby->LastPresenter()), nullptr);
}

}  // namespace
