#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Game/Planet/Data/LevelLayoutReader.h"
#include "Game/Planet/Services/LevelPrefetchService.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "tests/support/SceneTestDoubles.h"
#include "platform/core/Clock.h"
#include "platform/engine/FrameClockSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Game::Planet::Data::LevelLayoutReader;
using Game::Planet::Services::LevelPrefetchService;
using Infrastructure::Scenes;

// The reading runs on a worker: polled, with a bound far above any read.
bool OpensForTheRun(const LevelPrefetchService& service) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!service.IsOpenFor(Scenes::Game)) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(LevelPrefetchService, APlanetChosenIsReadAsideAndHoldsOnlyTheRunsSceneUntilRead) {
    auto profile =
        std::make_shared<Infrastructure::UserProfile::ExtendedUserProfile>(Tests::FreshData(), [] { return 0; });
    LevelPrefetchService service(profile, nullptr);
    service.Initialize();  // no planet chosen yet and no database: nothing to wait for
    ASSERT_TRUE(OpensForTheRun(service));

    // One level is kept at a time, so after the first planet the largest is read anew.
    profile->SetPlanetIdToLoad("p_1");
    ASSERT_TRUE(OpensForTheRun(service));
    profile->SetPlanetIdToLoad("p_10");
    EXPECT_FALSE(service.IsOpenFor(Scenes::Game)) << "the run waits for its level";
    EXPECT_TRUE(service.IsOpenFor(Scenes::Lobby));
    EXPECT_TRUE(service.IsOpenFor(Scenes::Loading));
    ASSERT_TRUE(OpensForTheRun(service));
    EXPECT_EQ(LevelLayoutReader::LoadLevel("p_10").planetId, "p_10");
}

// A first launch seeds its planet while the run's scene activates: that planet, the
// database's first, is read from the start on, so the seeding finds it read.
TEST(LevelPrefetchService, BeforeAnyChoiceThePlanetAFirstLaunchStartsOnIsRead) {
    auto profile =
        std::make_shared<Infrastructure::UserProfile::ExtendedUserProfile>(Tests::FreshData(), [] { return 0; });
    const auto planet = [](const char* id) {
        auto config = std::make_shared<Game::Planet::Configs::PlanetConfig>();
        config->id = id;
        return std::shared_ptr<const Game::Planet::Configs::PlanetConfig>(config);
    };
    LevelPrefetchService service(
        profile, std::make_shared<Game::Planet::Configs::PlanetsDataBase>(std::vector{planet("p_10"), planet("p_1")}));
    // Another level kept, so that the start planet is read anew.
    LevelPrefetchService first(profile,
                               std::make_shared<Game::Planet::Configs::PlanetsDataBase>(std::vector{planet("p_1")}));
    first.Initialize();
    ASSERT_TRUE(OpensForTheRun(first));
    service.Initialize();
    EXPECT_FALSE(service.IsOpenFor(Scenes::Game)) << "the start planet is being read";
    ASSERT_TRUE(OpensForTheRun(service));
    profile->SetPlanetIdToLoad("p_10");  // the seeding: read already
    EXPECT_TRUE(service.IsOpenFor(Scenes::Game));
    EXPECT_EQ(LevelLayoutReader::LoadLevel("p_10").planetId, "p_10");
}

// Headless, the clock is the frame count: the read joins the first frame that asks, however
// long it takes, so the run's scene opens at the same frame in every run.
TEST(LevelPrefetchService, WhereTimeIsTheFrameCountTheRunsSceneOpensAtTheFirstAskWithItsLevelRead) {
    core::Clock::SetSource(std::make_shared<engine::FrameClockSource>());
    struct MachineClocksAfter {
        ~MachineClocksAfter() { core::Clock::SetSource(nullptr); }
    } restore;
    auto profile =
        std::make_shared<Infrastructure::UserProfile::ExtendedUserProfile>(Tests::FreshData(), [] { return 0; });
    LevelPrefetchService service(profile, nullptr);
    service.Initialize();
    profile->SetPlanetIdToLoad("p_1");
    ASSERT_TRUE(service.IsOpenFor(Scenes::Game));
    // Another level kept, so that this one is read anew.
    profile->SetPlanetIdToLoad("p_10");
    EXPECT_TRUE(service.IsOpenFor(Scenes::Game)) << "the first ask waits for the read";
    EXPECT_FALSE(LevelLayoutReader::IsPrefetching());
    EXPECT_EQ(LevelLayoutReader::LoadLevel("p_10").planetId, "p_10");
}

}  // namespace
