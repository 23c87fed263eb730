/*
 * Tests how a new profile receives its start planets, talents, modules and currency, and how
 * repeated or partly lost profiles avoid receiving them twice. Seeding ties a ProfileWorld to a
 * wallet, the authored planet database, a start config and a fake catalog, and Initialize on its
 * controller does the work under test. Build stands for entering another scene over the same
 * profile, Restart for another run of the game. Grants are then read back from the profile, the
 * wallet and the catalog's list of added modules.
 */
#include "Game/Planet/Configs/PlanetsDataBaseReader.h"
#include "Infrastructure/UserProfile/InitializePlayerDataController.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/StartData/Configs/MetaStartDataConfig.h"
#include "tests/support/LogCapture.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Game::Planet::Configs::PlanetsDataBase;
using Infrastructure::UserProfile::InitializePlayerDataController;
using Meta::Currency::Data::GameResourceType;
using Meta::Data::Providers::PlayerCurrencyProvider;
using Meta::Modules::Data::WalletUpdateData;
using Meta::StartData::Configs::MetaStartDataConfig;
using ::testing::HasSubstr;

// Talents and modules that exist, and the modules granted, in order.
class FakeCatalog : public Infrastructure::UserProfile::IStartItemsCatalog {
public:
    // Leaves out "base_talent", although FullStart lists it and it is granted without being
    // refused as unknown.
    std::vector<std::string> talents = {"drill_1", "fuel_1"};
    // Holds how many levels a module has, while AddModule receives a level index counted from 0. A
    // module with 5 levels is therefore granted at 4, and one with 3 levels at 2.
    std::map<std::string, int32_t> moduleLevels = {{"module_laser", 5}, {"module_tank", 3}};
    std::vector<std::tuple<std::string, int32_t, std::string, bool>> added;
    bool failOnAdd = false;

    bool HasTalent(const std::string& id) const override {
        return std::find(talents.begin(), talents.end(), id) != talents.end();
    }
    // An empty result means that the module is unknown, which is how the controller can tell a bad
    // id before granting anything.
    std::optional<int32_t> GetModuleLevelsCount(const std::string& id) const override {
        auto it = moduleLevels.find(id);
        if (it == moduleLevels.end()) return std::nullopt;
        return it->second;
    }
    // Throws before recording, so `added` holds only the grants that went through.
    void AddModule(const std::string& id, int32_t level, const std::string& method, bool raise) override {
        if (failOnAdd) throw std::runtime_error("modules service failed");
        added.emplace_back(id, level, method, raise);
    }
};

WalletUpdateData Currency(GameResourceType type, double value) {
    WalletUpdateData d;
    d.resourceType = type;
    d.value = value;
    return d;
}

// A profile with its wallet and a controller over the authored planets.
struct Seeding {
    // Without the catalog the controller gets an empty list, so no one can confirm a talent or
    // module id. The fake is still created, because NothingGranted reads it in either case.
    explicit Seeding(MetaStartDataConfig config, bool withCatalog = true) {
        catalog = std::make_shared<FakeCatalog>();
        startData = std::make_shared<MetaStartDataConfig>(std::move(config));
        planets = std::make_shared<PlanetsDataBase>(Game::Planet::Configs::PlanetsDataBaseReader::Load());
        catalogs = withCatalog ? std::vector<std::shared_ptr<Infrastructure::UserProfile::IStartItemsCatalog>>{catalog}
                               : std::vector<std::shared_ptr<Infrastructure::UserProfile::IStartItemsCatalog>>{};
        Build();
    }
    // The wallet and controller are built over the current profile, so this must run again
    // whenever the profile is replaced. The catalog is kept, so `added` goes on growing across
    // scenes and restarts.
    void Build() {
        wallet = std::make_shared<PlayerCurrencyProvider>(world.profile);
        controller =
            std::make_shared<InitializePlayerDataController>(world.profile, planets, startData, catalogs, wallet);
    }
    // Pass false after deleting a save file: the final save would otherwise write the lost record
    // back from memory.
    void Restart(bool save = true) {
        world.Restart(save);
        Build();
    }
    // Looks at each kind of grant as well as the initialized mark, so a refusal that comes halfway
    // through the seeding is noticed too.
    bool NothingGranted() {
        auto& p = *world.profile;
        return !p.DataInitialized() && !p.PlanetIdToLoad() && p.OpenedPlanets().empty() && p.GetTalentCount() == 0 &&
               catalog->added.empty() && wallet->GetHardCount() == 0 && wallet->GetCoinsCount() == 0;
    }

    ProfileTests::ProfileWorld world;
    std::shared_ptr<FakeCatalog> catalog;
    std::shared_ptr<MetaStartDataConfig> startData;
    std::shared_ptr<PlanetsDataBase> planets;
    std::vector<std::shared_ptr<Infrastructure::UserProfile::IStartItemsCatalog>> catalogs;
    std::shared_ptr<PlayerCurrencyProvider> wallet;
    std::shared_ptr<InitializePlayerDataController> controller;
};

// Start data with the awkward entries on purpose: one talent listed twice, the base talent listed
// although a new profile gets it anyway, Hard split into 50 and 25, and a negative amount. The
// start planets leave out "p_1", so the selected planet can be told from the opened ones.
MetaStartDataConfig FullStart() {
    return MetaStartDataConfig(
        {"p_2", "p_3"}, {"drill_1", "drill_1", "base_talent"}, {"module_laser", "module_tank"},
        {Currency(GameResourceType::Hard, 50), Currency(GameResourceType::Coins, 30),
         Currency(GameResourceType::Hard, 25), Currency(GameResourceType::BattlePassPoints, -5)});
}

TEST(InitializePlayerDataController, AFirstStartSeedsTheProfileFromTheStartData) {
    Seeding s(FullStart());
    s.world.now = 1767003600;
    Tests::LogCapture log;
    s.controller->Initialize();
    auto& profile = *s.world.profile;
    EXPECT_TRUE(profile.DataInitialized());
    EXPECT_EQ(profile.InstallTime(), 1767003600);
    EXPECT_EQ(profile.PlanetIdToLoad(), std::optional<std::string>("p_1"))
        << "the database's first, not a start planet";
    EXPECT_EQ(profile.OpenedPlanets(), (std::vector<std::string>{"p_2", "p_3"}));
    EXPECT_TRUE(profile.LevelFinishIsSent());
    // The base talent comes first although the config lists it last, so it is granted ahead of the
    // list. Its own entry then raises it from index 0 to 1, just as the second "drill_1" does for
    // that talent.
    EXPECT_EQ(profile.GetOpenedTalents(), (std::vector<std::string>{"base_talent", "drill_1"}));
    EXPECT_EQ(profile.GetTalentLevelIndex("base_talent"), 1) << "listed again, one level up";
    EXPECT_EQ(profile.GetTalentLevelIndex("drill_1"), 1) << "listed twice";
    using Added = std::tuple<std::string, int32_t, std::string, bool>;
    EXPECT_EQ(s.catalog->added,
              (std::vector<Added>{{"module_laser", 4, "start", true}, {"module_tank", 2, "start", true}}))
        << "each at its highest level";
    EXPECT_EQ(s.wallet->GetHardCount(), 75) << "entries of one currency add up";
    EXPECT_EQ(s.wallet->GetCoinsCount(), 30);
    EXPECT_EQ(s.wallet->GetBattlePassPointsCount(), 0) << "a negative start amount is refused by the wallet";
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{
                  "BaseLogs: [BASE LOG] Please, Initialize your custom data structures before building game!"}));
}

TEST(InitializePlayerDataController, ASeededProfileIsLeftAloneInLaterScenesAndRuns) {
    Seeding s(FullStart());
    s.controller->Initialize();
    // Gives a new controller over the same profile, so what stops a second seeding must come from
    // the profile and not from the old controller's memory.
    s.Build();  // the next scene's controller
    {
        Tests::LogCapture log;
        s.controller->Initialize();
        s.controller->Initialize();
        EXPECT_TRUE(log.Lines().empty());
    }
    // This time the profile is read back from disk, which shows that the mark and the grants were
    // saved together.
    s.Restart();
    Tests::LogCapture log;
    s.controller->Initialize();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(s.wallet->GetHardCount(), 75);
    EXPECT_EQ(s.world.profile->GetTalentLevelIndex("base_talent"), 1);
    EXPECT_EQ(s.catalog->added.size(), 2u);
}

// In the first three rows valid ids or currency accompany the unknown id. A controller that
// granted as it checked would already have opened "p_1" or added "module_laser" when it met the
// bad entry, and NothingGranted would fail.
TEST(InitializePlayerDataController, StartDataNamingAnUnknownIdIsRefusedBeforeAnythingIsGranted) {
    struct Case {
        const char* name;
        MetaStartDataConfig config;
        bool withCatalog;
        const char* logged;
    };
    // The last two rows use ids the fake catalog knows but pass no catalog: an id that can't be
    // confirmed counts as unknown.
    const std::vector<Case> cases = {
        {"planet", MetaStartDataConfig({"p_1", "p_404"}, {}, {}, {Currency(GameResourceType::Hard, 50)}), true,
         "unknown start planet \"p_404\""},
        {"talent", MetaStartDataConfig({"p_1"}, {"drill_1", "no_such_talent"}, {}, {}), true,
         "unknown start talent \"no_such_talent\""},
        {"module", MetaStartDataConfig({"p_1"}, {}, {"module_laser", "module_ghost"}, {}), true,
         "unknown start module \"module_ghost\""},
        {"talent nobody can check", MetaStartDataConfig({"p_1"}, {"drill_1"}, {}, {}), false,
         "unknown start talent \"drill_1\""},
        {"module nobody can check", MetaStartDataConfig({"p_1"}, {}, {"module_laser"}, {}), false,
         "unknown start module \"module_laser\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Seeding s(c.config, c.withCatalog);
        Tests::LogCapture log;
        s.controller->Initialize();
        EXPECT_TRUE(s.NothingGranted());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_THAT(log.Lines()[0], HasSubstr("Start data refused, nothing granted"));
        EXPECT_THAT(log.Lines()[0], HasSubstr(c.logged));
    }
}

TEST(InitializePlayerDataController, AnEmptyPlanetDatabaseLeavesNothingToSelectSoNothingIsGranted) {
    Seeding s(MetaStartDataConfig({}, {}, {}, {Currency(GameResourceType::Hard, 50)}));
    s.planets = std::make_shared<PlanetsDataBase>();
    // The controller was built with the authored planets, so swapping the pointer takes effect
    // only after a rebuild.
    s.Build();
    Tests::LogCapture log;
    s.controller->Initialize();
    EXPECT_TRUE(s.NothingGranted());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0], HasSubstr("no planet to select"));
}

TEST(InitializePlayerDataController, ALostPlayerRecordIsMarkedAgainWithoutGrantingTwice) {
    Seeding s(FullStart());
    s.controller->Initialize();
    s.world.container->Save();
    // Removes one record of a saved profile. The others still hold the grants, and from them the
    // controller must see that seeding has already happened.
    std::filesystem::remove(s.world.SaveFolder() / "PlayerData.sav");
    s.Restart(false);
    ASSERT_FALSE(s.world.profile->DataInitialized()) << "the player record starts anew";
    Tests::LogCapture log;
    s.controller->Initialize();
    EXPECT_TRUE(s.world.profile->DataInitialized());
    EXPECT_EQ(s.wallet->GetHardCount(), 75);
    EXPECT_EQ(s.world.profile->GetTalentLevelIndex("drill_1"), 1);
    EXPECT_EQ(s.catalog->added.size(), 2u);
    EXPECT_EQ(s.world.profile->OpenedPlanets(), (std::vector<std::string>{"p_2", "p_3"}));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0], HasSubstr("not granted again"));
}

// Deletes one record at a time after a full seeding. The controller must grant again what that
// record held and leave the rest, so nearly all expected values are the same in each row.
TEST(InitializePlayerDataController, ALostRecordGetsItsOwnStartDataBackAndNothingElse) {
    struct Case {
        const char* file;
        // The total over both runs: the first adds 2 modules, and only the loss of MetaData.sav
        // makes the second add the same 2 again, giving 4.
        std::size_t modulesGranted;
    };
    for (const Case c : {Case{"PlayerData.sav", 2}, Case{"MetaData.sav", 4}, Case{"UserInventory.sav", 2}}) {
        SCOPED_TRACE(c.file);
        Seeding s(FullStart());
        s.world.now = 1000;
        s.controller->Initialize();
        s.world.container->Save();
        std::filesystem::remove(s.world.SaveFolder() / c.file);
        // A different time for the second run shows whether the install time was written anew:
        // 2000 if its record was lost, 1000 if it survived.
        s.world.now = 2000;
        s.Restart(false);
        s.controller->Initialize();

        auto& profile = *s.world.profile;
        EXPECT_TRUE(profile.DataInitialized());
        EXPECT_EQ(profile.InstallTime(), std::string(c.file) == "PlayerData.sav" ? 2000 : 1000);
        EXPECT_EQ(profile.PlanetIdToLoad(), std::optional<std::string>("p_1")) << "a planet to play";
        EXPECT_EQ(profile.OpenedPlanets(), (std::vector<std::string>{"p_2", "p_3"}));
        EXPECT_EQ(profile.GetOpenedTalents(), (std::vector<std::string>{"base_talent", "drill_1"}));
        EXPECT_EQ(profile.GetTalentLevelIndex("base_talent"), 1) << "not granted twice";
        EXPECT_EQ(profile.GetTalentLevelIndex("drill_1"), 1);
        // Covers both directions: with the inventory lost the 75 has to be granted again, and with
        // another record lost it must not grow to 150.
        EXPECT_EQ(s.wallet->GetHardCount(), 75) << "not granted twice";
        EXPECT_EQ(s.wallet->GetCoinsCount(), 30);
        EXPECT_EQ(s.catalog->added.size(), c.modulesGranted) << "the modules live in MetaData";

        // Put back once: the next scene grants nothing more.
        s.Build();
        s.controller->Initialize();
        EXPECT_EQ(s.wallet->GetHardCount(), 75);
        EXPECT_EQ(s.catalog->added.size(), c.modulesGranted);
    }
}

// A failing module grant leaves the seeding half done. The exception reaches the caller and the
// profile stays unmarked, so the next Initialize takes it up again and has to skip what was
// already given.
TEST(InitializePlayerDataController, ASeedingCutShortIsNotMarkedAndNotGrantedAgain) {
    Seeding s(FullStart());
    s.catalog->failOnAdd = true;
    EXPECT_THROW(s.controller->Initialize(), std::runtime_error);
    EXPECT_FALSE(s.world.profile->DataInitialized()) << "not every grant went through";

    s.catalog->failOnAdd = false;
    // Same controller and same profile, with no restart between: the retry works from what the
    // profile holds at this moment.
    s.controller->Initialize();
    EXPECT_TRUE(s.world.profile->DataInitialized());
    // Index 1 is the full grant, the base talent plus its entry in the list; repeating either
    // would raise it to 2 or more.
    EXPECT_EQ(s.world.profile->GetTalentLevelIndex("base_talent"), 1) << "what was granted is not granted again";
}

}  // namespace
