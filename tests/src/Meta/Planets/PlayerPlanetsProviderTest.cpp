/*
 * Checks how the provider moves planet ids between the profile's locked, opened and completed
 * lists, and which events each move raises. The fixture empties those lists and subscribes
 * recorders to the open and lock events. Tests then write the starting state straight into the
 * profile, call the provider or a command, and compare lists and events afterwards. This works
 * because provider and profile share the same data. Further tests cover mining data, purchase
 * reports and session counts.
 */
#include "Analytics/Services/GameAnalytics.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Meta/IdleResourceMining/Data/PlanetIdleResourceMiningSaveData.h"
#include "Meta/Planets/Commands/AddOpenedPlanetCommand.h"
#include "Meta/Planets/Commands/RemoveOpenedPlanetCommand.h"
#include "Meta/Planets/Providers/PlayerPlanetsProvider.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Meta::Planets::Providers::PlayerPlanetsProvider;

struct Planets {
    ProfileTests::ProfileWorld world;
    // Initialised from world, so it has to be declared after it.
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile = world.profile;
    std::shared_ptr<PlayerPlanetsProvider> provider;
    std::shared_ptr<Analytics::Services::RecordingAnalyticsService> statistics =
        std::make_shared<Analytics::Services::RecordingAnalyticsService>();
    std::vector<std::string> opened, locked;
    // Kept for the fixture's lifetime, as dropping a subscription would end the recording. The
    // handlers capture this, so a fixture must not be copied or moved after construction.
    core::Subscription onOpen, onLock;

    Planets() {
        // Starting from empty lists makes the expected results depend on nothing but what a test
        // puts in.
        profile->OpenedPlanets().clear();
        profile->LockedPlanets().clear();
        profile->CompletedPlanetIds().clear();
        // The planet database is left default-constructed: the ids used in these tests need no
        // entry in it.
        provider = std::make_shared<PlayerPlanetsProvider>(profile,
                                                           std::make_shared<Game::Planet::Configs::PlanetsDataBase>());
        onOpen = provider->OnOpenPlanet().Subscribe([this](std::string id) { opened.push_back(id); });
        onLock = provider->OnAddLockedPlanet().Subscribe([this](std::string id) { locked.push_back(id); });
    }

    Meta::Planets::Commands::AddOpenedPlanetCommand OpenCommand() {
        // The analytics object wraps the recorder, so what the command reports can be read back
        // from statistics.
        return {provider, std::make_shared<Analytics::Services::GameAnalytics>(profile, statistics)};
    }
};

using Lists = std::vector<std::string>;

// From each state, one trigger: the lists afterwards and the events it raised.
TEST(PlayerPlanetsProvider, StateTransitionsMoveThePlanetBetweenTheListsAndRaiseTheirEvents) {
    struct Case {
        const char* name;
        Lists lockedBefore, openedBefore, completedBefore;
        char action;  // 'L' add locked, 'O' add opened, 'R' remove opened
        Lists lockedAfter, openedAfter, completedAfter;
        // Kept apart from the lists because an unchanged list can still raise an event: opening
        // p_2 again leaves {"p_2"} as it was but adds one open event.
        Lists openEvents, lockEvents;
    };
    // The action is always on p_2; p_1 stands by to show that other planets stay and that a newly
    // opened one goes to the end. Opening takes the id out of the locked list, locking an opened
    // planet moves nothing, and removing clears the id from both opened and completed without an
    // event.
    const std::vector<Case> cases = {
        {"not visible -> locked", {}, {}, {}, 'L', {"p_2"}, {}, {}, {}, {"p_2"}},
        {"not visible -> opened", {}, {}, {}, 'O', {}, {"p_2"}, {}, {"p_2"}, {}},
        {"locked -> opened, at the end", {"p_2"}, {"p_1"}, {}, 'O', {}, {"p_1", "p_2"}, {}, {"p_2"}, {}},
        {"opened again: unchanged, raised", {}, {"p_2"}, {}, 'O', {}, {"p_2"}, {}, {"p_2"}, {}},
        {"locked while opened: unchanged, raised", {}, {"p_2"}, {}, 'L', {}, {"p_2"}, {}, {}, {"p_2"}},
        {"locked twice: once", {"p_2"}, {}, {}, 'L', {"p_2"}, {}, {}, {}, {"p_2"}},
        {"opened, not completed, removed", {}, {"p_1", "p_2"}, {}, 'R', {}, {"p_1"}, {}, {}, {}},
        {"completed -> destroyed", {}, {"p_1", "p_2"}, {"p_2"}, 'R', {}, {"p_1"}, {}, {}, {}},
        {"destroyed -> locked again", {}, {"p_1"}, {}, 'L', {"p_2"}, {"p_1"}, {}, {}, {"p_2"}},
    };
    for (const auto& c : cases) {
        Planets planets;
        // Assigned through the profile and not through the provider, so the setup raises no events
        // and the recorders hold just those of the action.
        planets.profile->LockedPlanets() = c.lockedBefore;
        planets.profile->OpenedPlanets() = c.openedBefore;
        planets.profile->CompletedPlanetIds() = c.completedBefore;
        if (c.action == 'L') planets.provider->AddLockedPlanet("p_2");
        if (c.action == 'O') planets.provider->AddOpenedPlanet("p_2");
        if (c.action == 'R') planets.provider->RemoveOpenedPlanet("p_2");
        EXPECT_EQ(planets.provider->LockedPlanets(), c.lockedAfter) << c.name;
        EXPECT_EQ(planets.provider->OpenedPlanets(), c.openedAfter) << c.name;
        EXPECT_EQ(planets.profile->CompletedPlanetIds(), c.completedAfter) << c.name;
        EXPECT_EQ(planets.opened, c.openEvents) << c.name;
        EXPECT_EQ(planets.locked, c.lockEvents) << c.name;
    }
}

TEST(PlayerPlanetsProvider, RemovingDropsIdleMiningOnlyOfACompletedPlanet) {
    using Mining = Meta::IdleResourceMining::Data::PlanetIdleResourceMiningSaveData;
    Planets planets;
    planets.profile->OpenedPlanets() = {"p_1", "p_2"};
    planets.profile->CompletedPlanetIds() = {"p_2"};
    planets.profile->PlanetMiningDatas().push_back(std::make_shared<Mining>("p_1", 1));
    planets.profile->PlanetMiningDatas().push_back(std::make_shared<Mining>("p_2", 2));
    // A second entry for the same planet, because removal has to drop all of its entries and not
    // merely the first match.
    planets.profile->PlanetMiningDatas().push_back(std::make_shared<Mining>("p_2", 3));

    Meta::Planets::Commands::RemoveOpenedPlanetCommand remove(planets.provider);
    // p_1 is opened but not completed, so removing it leaves the mining entries alone; p_2 is
    // completed and loses both of its own.
    remove.Execute("p_1");
    EXPECT_EQ(planets.profile->PlanetMiningDatas().size(), 3u) << "an opened planet keeps its mining";
    remove.Execute("p_2");
    // An ASSERT, because the next line reads index 0.
    ASSERT_EQ(planets.profile->PlanetMiningDatas().size(), 1u);
    EXPECT_EQ(planets.profile->PlanetMiningDatas()[0]->PlanetId(), "p_1");
    EXPECT_TRUE(planets.opened.empty()) << "removing raises nothing";
}

TEST(PlayerPlanetsProvider, OpeningThroughTheCommandReportsEveryPurchase) {
    Planets planets;
    planets.profile->LockedPlanets() = {"p_3"};
    auto open = planets.OpenCommand();
    open.Execute("p_3");
    // p_3 is already open by now. The list keeps a single entry, yet the open event and the
    // analytics report are both raised a second time.
    open.Execute("p_3");
    EXPECT_EQ(planets.provider->OpenedPlanets(), Lists{"p_3"});
    EXPECT_EQ(planets.opened, (Lists{"p_3", "p_3"}));
    EXPECT_EQ(planets.statistics->Names(), (Lists{"planet_purchase", "planet_purchase"}));
    EXPECT_EQ(planets.statistics->Events()[0].Parameters["id"], "p_3");
}

TEST(PlayerPlanetsProvider, SessionCountOfAPlanetNeverPlayedIsZero) {
    Planets planets;
    // Reading a counter that does not exist gives 0, and the first increase brings it to 1.
    EXPECT_EQ(planets.provider->GetPlanetSessionCount("p_9"), 0);
    planets.profile->IncreasePlanetSessionCount("p_9");
    EXPECT_EQ(planets.provider->GetPlanetSessionCount("p_9"), 1);
}

}  // namespace
