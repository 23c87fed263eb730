/*
 * Sets up a working modules service for tests, with a small module database, a one-node talent
 * tree and a command service that knows a single command. The world builds the service over the
 * profile, wallet, quests and analytics of a nested talents world, so a change made through the
 * service can be read back from those shared objects. Counters follow the service's update and
 * merge events from the end of construction on. The builder functions at the top can also be used
 * to make other databases to pass in.
 */
#pragma once

#include "Analytics/Commands/ModuleDeployEvent.h"
#include "Analytics/Commands/ModuleDestroyEvent.h"
#include "Analytics/Commands/ModuleGetEvent.h"
#include "Analytics/Commands/ModuleMergeEvent.h"
#include "Analytics/Commands/ModuleRemoveEvent.h"
#include "Meta/Modules/Configs/ModulesDatabase.h"
#include "Meta/Modules/Configs/RollModuleDatabase.h"
#include "Meta/Modules/Services/ModulesService.h"
#include "Meta/Shop/Commands/ShowShopWindowForcedCommand.h"
#include "tests/src/Meta/Talents/TalentsWorld.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ModulesTests {

using Meta::Modules::Configs::ModuleDataConfig;
using Meta::Modules::Configs::ModuleLevelData;
using Meta::Modules::Data::ModuleCategory;
using Meta::Modules::Data::ModuleData;
using Meta::Modules::Data::ModuleList;
using Meta::Modules::Data::RollModuleType;

// EcsComponents is filled only when component text is given, so ModuleLevel(true) is a merge level
// that keeps the default components.
inline ModuleLevelData ModuleLevel(bool forMerge, const std::string& components = "") {
    ModuleLevelData level;
    level.isLevelForMerge = forMerge;
    if (!components.empty()) level.EcsComponents = TalentsTests::Components(components);
    return level;
}

// A level's number is its position in the vector, counted from 0. The merge flags of "drill" are
// false, true, false, true, so level 2 is not for merging and level 3 is.
inline std::shared_ptr<ModuleDataConfig> Type(std::string id, ModuleCategory category,
                                              std::vector<ModuleLevelData> levels) {
    auto type = std::make_shared<ModuleDataConfig>();
    type->ID = std::move(id);
    type->category = category;
    type->talentData = std::move(levels);
    return type;
}

/// Counts the forced shop openings; every other command is unknown here.
class ShopCommands final : public Infrastructure::Commands::ICommandsService {
public:
    using ICommandsService::GetAsyncCommand;
    using ICommandsService::GetCommand;
    // Code under test that asks for a synchronous command gets null, whatever the type.
    std::shared_ptr<Infrastructure::Commands::ICommand> GetCommand(
        const Infrastructure::Commands::CommandType<Infrastructure::Commands::ICommand>&) override {
        return nullptr;
    }
    std::shared_ptr<Infrastructure::Commands::IAsyncCommand> GetAsyncCommand(
        const Infrastructure::Commands::CommandType<Infrastructure::Commands::IAsyncCommand>& type) override {
        // The type must match exactly. The count goes up when the command is requested, before it
        // is executed, so a request that is never run counts as well.
        if (type.type != typeid(Meta::Shop::Commands::ShowShopWindowForcedCommand)) return nullptr;
        ++shopOpenings;
        return std::make_shared<Meta::Shop::Commands::ShowShopWindowForcedCommand>();
    }
    int shopOpenings = 0;
};

/// "drill" (Damage, 4 levels: level 2 not reached by merging, level 3 is), "tank"
/// (Fuel, 3 levels) and "engine" (Speed, 1 level); slots for all four categories;
/// break payouts 100, 300, 1000 coins; rolls of 50 and 450 Hard.
inline std::shared_ptr<Meta::Modules::Configs::ModulesDatabase> Database() {
    // Each call builds a new database, so a test may change the one it gets without affecting
    // another world.
    auto database = std::make_shared<Meta::Modules::Configs::ModulesDatabase>();
    // Capacity has a slot but no module type below, which leaves one category that can't be filled
    // from this database.
    database->modulesCategories = {ModuleCategory::Damage, ModuleCategory::Fuel, ModuleCategory::Capacity,
                                   ModuleCategory::Speed};
    database->rollModulePrice = {};
    database->rollModulePrice.resourceType = Meta::Currency::Data::GameResourceType::Hard;
    database->rollModulePrice.value = 50;
    database->rollOneData = {RollModuleType::BaseRoll, 1};
    database->rollX10ModulesPrice.resourceType = Meta::Currency::Data::GameResourceType::Hard;
    // Ten rolls together cost 450, against 10 x 50 = 500 when bought one by one, so a test can
    // tell from the wallet which price was charged.
    database->rollX10ModulesPrice.value = 450;
    database->rollX10Data = {RollModuleType::RollX10, 10};
    // The order matters, since the payouts are told apart only by their position: 100 at index 0,
    // 300 at index 1 and 1000 at index 2.
    for (double coins : {100.0, 300.0, 1000.0}) {
        Meta::Modules::Data::WalletUpdateData payout;
        payout.value = coins;
        database->breakModuleData.push_back(payout);
    }
    // Only the first two levels of "drill" and the first level of "tank" carry components; the
    // other levels have none of their own.
    database->items = {
        Type("drill", ModuleCategory::Damage,
             {ModuleLevel(false, R"([{"type": "PlayerAddDamageRequest", "value": {"Value": 5}}])"),
              ModuleLevel(true, R"([{"type": "PlayerMultiplyDamage", "value": {"Value": 0.5}}])"), ModuleLevel(false),
              ModuleLevel(true)}),
        Type("tank", ModuleCategory::Fuel,
             {ModuleLevel(false, R"([{"type": "AddFuelRequest", "value": {"Value": 10}}])"), ModuleLevel(true),
              ModuleLevel(true)}),
        Type("engine", ModuleCategory::Speed, {ModuleLevel(false)}),
    };
    return database;
}

/// A modules service over its own profile, talents, wallet and quests, with the
/// statistics recorded, the quest reports and the updates counted.
struct ModulesWorld {
    // The default arguments are evaluated anew for each construction, so worlds made without
    // arguments share no database, rolls or talent tree. A test that needs other data passes its
    // own and can keep the pointer to change it later.
    explicit ModulesWorld(std::shared_ptr<Meta::Modules::Configs::ModulesDatabase> database_ = Database(),
                          std::shared_ptr<Meta::Modules::Configs::RollModuleDatabase> rolls_ =
                              std::make_shared<Meta::Modules::Configs::RollModuleDatabase>(),
                          std::shared_ptr<TalentsTests::TalentTreeData> tree = TalentsTree())
        : database(std::move(database_)), rolls(std::move(rolls_)), talents(std::move(tree)) {
        // Both are references into the talents world, so the service and the five analytics
        // commands work on the same profile and the same event record that the helpers below read.
        auto& profile = talents.world.profile;
        auto& analytics = talents.analytics;
        modules = std::make_shared<Meta::Modules::Services::ModulesService>(
            commands, profile, database, rolls, talents.talents, talents.wallet, talents.quests,
            std::make_shared<Analytics::Commands::ModuleGetEvent>(profile, analytics),
            std::make_shared<Analytics::Commands::ModuleMergeEvent>(profile, analytics),
            std::make_shared<Analytics::Commands::ModuleDestroyEvent>(profile, analytics),
            std::make_shared<Analytics::Commands::ModuleRemoveEvent>(profile, analytics),
            std::make_shared<Analytics::Commands::ModuleDeployEvent>(profile, analytics));
        // These callbacks hold this, so the world has to stay at the address where it was built.
        // They are attached last, and anything the service raises while it is being constructed is
        // not counted.
        updatesListener = modules->ModulesUpdated().Subscribe([this] { ++updates; });
        mergesListener = modules->ModulesMerged().Subscribe([this] { ++merges; });
    }

    // Static because it serves as a default argument, before any world exists. The tree is a
    // single starting node with one level, and the talent list is set up only after that node is
    // in place.
    static std::shared_ptr<TalentsTests::TalentTreeData> TalentsTree() {
        auto tree = std::make_shared<TalentsTests::TalentTreeData>();
        tree->startNode = TalentsTests::Node("base_talent", {TalentsTests::Level(0)}, {}, true);
        tree->startFocusNode = tree->startNode;
        tree->SetupAllTalentsList();
        return tree;
    }

    Infrastructure::UserProfile::ExtendedUserProfile& Profile() { return *talents.world.profile; }
    ModuleList& Inventory() { return Profile().AllModules(); }
    // Returns whatever module is last in the inventory after the call, and null only when the
    // inventory is empty. It relies on new modules being appended, so a caller that expects the
    // add to be refused should compare the inventory size instead.
    std::shared_ptr<ModuleData> Add(const std::string& id, int level) {
        modules->AddModule(id, level, "debug", false);
        return Inventory().empty() ? nullptr : Inventory().back();
    }
    std::vector<std::string> EventNames() const { return talents.analytics->Names(); }
    // Searches from the newest event backwards, so with several events of one name the latest is
    // returned.
    const Analytics::Data::AnalyticsEvent& LastEvent(const std::string& name) const {
        const auto& events = talents.analytics->Events();
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->Name == name) return *it;
        // Throwing ends the test with the missing name in the message, where a reference could not
        // express "not found".
        throw std::out_of_range("no event " + name);
    }

    std::shared_ptr<Meta::Modules::Configs::ModulesDatabase> database;
    std::shared_ptr<Meta::Modules::Configs::RollModuleDatabase> rolls;
    // Holds the profile, analytics, talents, wallet and quests that the service is built on. It is
    // declared before the service, so it is ready first and destroyed later.
    TalentsTests::TalentsWorld talents;
    std::shared_ptr<ShopCommands> commands = std::make_shared<ShopCommands>();
    std::shared_ptr<Meta::Modules::Services::ModulesService> modules;
    int updates = 0;
    int merges = 0;
    // The subscriptions are declared after the counters and the service, so they are destroyed
    // first and no callback can outlive the numbers it increments.
    core::Subscription updatesListener;
    core::Subscription mergesListener;
};

}  // namespace ModulesTests
