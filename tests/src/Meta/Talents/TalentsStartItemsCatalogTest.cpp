#include "Meta/Talents/Services/TalentsStartItemsCatalog.h"

#include "Game/Planet/Configs/PlanetsDataBaseReader.h"
#include "Infrastructure/UserProfile/InitializePlayerDataController.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/StartData/Configs/MetaStartDataConfig.h"
#include "Meta/Talents/Configs/TalentTreeDataReader.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Infrastructure::UserProfile::IStartItemsCatalog;
using Meta::StartData::Configs::MetaStartDataConfig;

// A modules side that knows one module.
class ModulesSide final : public IStartItemsCatalog {
public:
    bool HasTalent(const std::string&) const override { return false; }
    std::optional<int32_t> GetModuleLevelsCount(const std::string& id) const override {
        // Five levels mean indices 0 to 4, which is why the start below adds the drill at level 4.
        // An unknown id gives nullopt, not a count of zero.
        return id == "module_drill" ? std::optional<int32_t>(5) : std::nullopt;
    }
    void AddModule(const std::string& id, int32_t level, const std::string&, bool) override {
        added.push_back(id + " " + std::to_string(level));
    }
    std::vector<std::string> added;
};

// Wires the controller to a fresh profile but does not run it, so a test can attach a log capture
// before calling Initialize. The world is declared first and so destroyed last, after the wallet
// and the controller that were given its profile.
struct Start {
    explicit Start(MetaStartDataConfig config) {
        auto tree = std::make_shared<Meta::Talents::Configs::TalentTreeData>(
            Meta::Talents::Configs::TalentTreeDataReader::Load());
        wallet = std::make_shared<Meta::Data::Providers::PlayerCurrencyProvider>(world.profile);
        controller = std::make_shared<Infrastructure::UserProfile::InitializePlayerDataController>(
            world.profile,
            std::make_shared<Game::Planet::Configs::PlanetsDataBase>(
                Game::Planet::Configs::PlanetsDataBaseReader::Load()),
            std::make_shared<MetaStartDataConfig>(std::move(config)),
            std::vector<std::shared_ptr<IStartItemsCatalog>>{
                std::make_shared<Meta::Talents::Services::TalentsStartItemsCatalog>(tree), modules},
            wallet);
    }
    ProfileTests::ProfileWorld world;
    std::shared_ptr<ModulesSide> modules = std::make_shared<ModulesSide>();
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet;
    std::shared_ptr<Infrastructure::UserProfile::InitializePlayerDataController> controller;
};

TEST(TalentsStartItemsCatalog, AStartTalentOfTheTreeIsAcceptedAndGrantedBesideTheModulesSide) {
    Start s(MetaStartDataConfig({"p_1"}, {"fuel_talent"}, {"module_drill"}, {}));
    s.controller->Initialize();
    // The base talent is granted although the configuration lists only the fuel talent, and it
    // comes first.
    EXPECT_EQ(s.world.profile->GetOpenedTalents(), (std::vector<std::string>{"base_talent", "fuel_talent"}));
    EXPECT_EQ(s.world.profile->GetTalentLevelIndex("fuel_talent"), 0);
    EXPECT_EQ(s.modules->added, (std::vector<std::string>{"module_drill 4"})) << "the side that knows it adds it";
}

TEST(TalentsStartItemsCatalog, ATalentOutsideTheTreeRefusesTheStart) {
    Start s(MetaStartDataConfig({"p_1"}, {"fuel_talent", "ghost_talent"}, {}, {}));
    Tests::LogCapture log;
    s.controller->Initialize();
    // The valid fuel talent is not granted either: one unknown id stops the start before any
    // talent is written.
    EXPECT_EQ(s.world.profile->GetTalentCount(), 0);
    EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::HasSubstr("unknown start talent \"ghost_talent\"")));
}

TEST(TalentsStartItemsCatalog, KnowsTheTreeAndNoModule) {
    auto tree =
        std::make_shared<Meta::Talents::Configs::TalentTreeData>(Meta::Talents::Configs::TalentTreeDataReader::Load());
    Meta::Talents::Services::TalentsStartItemsCatalog catalog(tree);
    EXPECT_TRUE(catalog.HasTalent("base_talent"));
    EXPECT_TRUE(catalog.HasTalent("planetology_talent"));
    EXPECT_FALSE(catalog.HasTalent("module_drill"));
    // A module is answered with nullopt, so the talents side does not claim items that belong to
    // another catalog.
    EXPECT_EQ(catalog.GetModuleLevelsCount("module_drill"), std::nullopt);
}

}  // namespace
